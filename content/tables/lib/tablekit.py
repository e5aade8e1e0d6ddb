"""What the scripts that write tables, stages and texts share. See docs/content.md."""

import csv
import os
import sys

_GAME = os.path.join(os.path.dirname(__file__), "..", "..", "..", "src", "game")
_HEADERS = {"eItem": "gamedata/item_id.h", "eStat": "battle/stats/stat_id.h"}


def write(rows):
    """Prints rows, each a dict from column to value, as CSV. A row may leave columns out."""
    rows = list(rows)
    writer = csv.DictWriter(sys.stdout, dict.fromkeys(column for row in rows for column in row), lineterminator="\n")
    writer.writeheader()
    writer.writerows({column: _cell(value) for column, value in row.items()} for row in rows)


def members(enum):
    """The members of eItem or eStat, as a dict from name to number, in the order of their declaration."""
    with open(os.path.join(_GAME, _HEADERS[enum]), encoding="utf-8") as header:
        code = "".join(line.partition("//")[0] for line in header)
    numbers, number = {}, -1
    for member in code.partition(f"QS_ENUM({enum},")[2].partition(")")[0].split(","):
        name, _, given = member.partition("=")
        number = int(given) if given else number + 1
        numbers[name.strip()] = number
    return numbers


def nice(value, digits=2):
    """Rounds to a whole number with few significant digits, as prices are written: 1234 gives 1200."""
    whole = round(value)
    return round(whole, min(0, digits - len(str(whole))))


def _cell(value):
    if isinstance(value, (list, tuple)):
        return "|".join(_cell(item) for item in value)
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float):
        return f"{value:.4f}".rstrip("0").rstrip(".")
    return str(value)
