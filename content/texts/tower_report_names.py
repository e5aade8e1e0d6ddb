"""The battle report asks for a tower's name by the id of its row."""

import csv
from pathlib import Path

import tablekit

CONTENT = Path(tablekit.__file__).parents[2]


def rows(path):
    with open(CONTENT / path, encoding="utf-8") as file:
        return list(csv.DictReader(line for line in file if not line.startswith("#")))


names = {text["key"]: text["en"] for text in rows("texts/towers.csv")}
tablekit.write({"key": f"TTowerInfo_{tower['id']}", "en": names[tower["name"]]} for tower in rows("tables/TTower.csv"))
