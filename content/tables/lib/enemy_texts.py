"""The names, descriptions and traits of the enemies in any language. An elite twin has a name of its own, and shares
the description and the trait of its kind, as in English."""

from bestiary import DRILL, ELITES, KINDS, SPECIAL_ELITES
from tablekit import write

TWIN_OFFSET = 1000


def write_enemy_texts(language, kinds, singles):
    """Prints the column `language`. `kinds` gives (name, twin's name, description, trait) by the uid of each regular
    kind, and `singles` (name, description, trait) by the uid of the drill and of each elite that has no twin."""
    rows = []
    for kind in KINDS:
        name, twin, desc, trait = kinds[kind.uid]
        rows += [(kind.uid, name, desc, trait), (kind.uid + TWIN_OFFSET, twin, desc, trait)]
    for kind in [DRILL, *SPECIAL_ELITES]:
        rows.append((kind.uid, *singles[kind.uid]))
    assert len(rows) == len(KINDS) + len(ELITES) + 1 + len(SPECIAL_ELITES)
    write(
        {"key": f"Enemy_{part}_{uid}", language: text}
        for uid, *texts in rows
        for part, text in zip(("Name", "Desc", "Trait"), texts)
    )
