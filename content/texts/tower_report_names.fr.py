"""The battle report's tower names in French, by the id of the tower's row."""

import csv
from pathlib import Path

import tablekit

CONTENT = Path(tablekit.__file__).parents[2]


def rows(path):
    with open(CONTENT / path, encoding="utf-8") as file:
        return list(csv.DictReader(line for line in file if not line.startswith("#")))


names = {text["key"]: text["fr"] for text in rows("texts/towers.fr.csv")}
tablekit.write(
    {"key": f"TTowerInfo_{tower['id']}", "fr": names[tower["name"]]}
    for tower in rows("tables/TTower.csv")
    if tower["name"] in names
)
