"""The battle report's tower names in Brazilian Portuguese, by the id of the tower's row."""

import csv
from pathlib import Path

import tablekit

CONTENT = Path(tablekit.__file__).parents[2]


def rows(path):
    with open(CONTENT / path, encoding="utf-8") as file:
        return list(csv.DictReader(line for line in file if not line.startswith("#")))


names = {text["key"]: text["pt"] for text in rows("texts/towers.pt.csv")}
tablekit.write(
    {"key": f"TTowerInfo_{tower['id']}", "pt": names[tower["name"]]}
    for tower in rows("tables/TTower.csv")
    if tower["name"] in names
)
