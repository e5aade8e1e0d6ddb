"""The names of the random boxes in French, from the same boxes as the English ones."""

import re

from boxes import boxes
from tablekit import write

NAMES = {
    "RANDOM_TOWER": "Carte de tour aléatoire",
    "RANDOM_TOWER_EQUAL": "Lot de cartes de tour",
    "RANDOM_EQUIPMENT_SCROLL": "Plan aléatoire",
    "RANDOM_GACHA_1": "Capsule de ravitaillement",
    "RANDOM_GACHA_2": "Coffre stellaire",
}
RARITY = dict(enumerate(["commune", "supérieure", "rare", "épique", "légendaire", "mythique"], 1))
# The chip cases that stages and dungeons drop, by the source in their item.
SOURCES = {
    "STAGE_NORMAL": "Caisse de puces de récupération {tier}",
    "DUNGEON_GEAR": "Caisse de puces du coffre {tier}",
    "STAGE_ELITE": "Caisse de puces d'élite {tier}",
}
SHARDS = {
    "CHARACTER": "Éclat de pilote aléatoire",
    "WEAPON": "Éclat d'arme aléatoire",
    "CORE": "Éclat de noyau aléatoire",
    "DOME": "Éclat de dôme aléatoire",
}


def name(item):
    if item in NAMES:
        return NAMES[item]
    if found := re.fullmatch(r"RANDOM_CHIP_(\d+)", item):
        return "Caisse de puces {rarity}".format(rarity=RARITY[int(found[1])])
    if found := re.fullmatch(r"RANDOM_CHIP_(\w+)_(\d+)", item):
        return SOURCES.get(found[1], "").format(tier=found[2])
    if found := re.fullmatch(r"RANDOM_EQUIPMENT_(BUNDLE_)?(\d+)_(\d+)", item):
        form = "Caisse d'équipement {rarity}+ {grade}" if found[1] else "Caisse d'équipement {rarity} {grade}"
        return form.format(rarity=RARITY[int(found[2])], grade=found[3])
    if found := re.fullmatch(r"RANDOM_(\w+)_SKIN_1", item):
        return SHARDS.get(found[1])
    return None


write({"key": f"ItemName_{box.item}", "fr": name(box.item)} for box in boxes() if name(box.item))
