"""The battle report asks for a tower's name by the id of its row, in every language that names the towers."""

import csv
from pathlib import Path

import tablekit

CONTENT = Path(tablekit.__file__).parents[2]


def rows(path):
    with open(path, encoding="utf-8") as file:
        return list(csv.DictReader(line for line in file if not line.startswith("#")))


# towers.csv holds the English names, and towers.LANGUAGE.csv beside it each translation.
names = {}
for path in sorted((CONTENT / "texts").glob("towers*.csv")):
    for text in rows(path):
        for language, name in text.items():
            if language != "key" and name:
                names[text["key"], language] = name

languages = sorted({language for _, language in names}, key=lambda language: language != "en")
tablekit.write(
    {"key": f"TTowerInfo_{tower['id']}"}
    | {language: names[tower["name"], language] for language in languages if (tower["name"], language) in names}
    for tower in rows(CONTENT / "tables/TTower.csv")
)
