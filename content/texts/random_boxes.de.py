"""The names of the random boxes in German, from the same boxes as the English ones."""

import re

from boxes import boxes
from tablekit import write

NAMES = {
    "RANDOM_TOWER": "Zufällige Turmkarte",
    "RANDOM_TOWER_EQUAL": "Turmkarten-Set",
    "RANDOM_EQUIPMENT_SCROLL": "Zufälliger Bauplan",
    "RANDOM_GACHA_1": "Versorgungskapsel",
    "RANDOM_GACHA_2": "Sternentresor",
}
RARITY = dict(enumerate(["Gewöhnliche", "Gute", "Seltene", "Epische", "Legendäre", "Mythische"], 1))
# The chip cases that stages and dungeons drop, by the source in their item.
SOURCES = {
    "STAGE_NORMAL": "Geborgene Chipkiste {tier}",
    "DUNGEON_GEAR": "Tresor-Chipkiste {tier}",
    "STAGE_ELITE": "Elite-Chipkiste {tier}",
}
SHARDS = {
    "CHARACTER": "Zufälliger Piloten-Splitter",
    "WEAPON": "Zufälliger Waffen-Splitter",
    "CORE": "Zufälliger Kern-Splitter",
    "DOME": "Zufälliger Kuppel-Splitter",
}


def name(item):
    if item in NAMES:
        return NAMES[item]
    if found := re.fullmatch(r"RANDOM_CHIP_(\d+)", item):
        return "{rarity} Chipkiste".format(rarity=RARITY[int(found[1])])
    if found := re.fullmatch(r"RANDOM_CHIP_(\w+)_(\d+)", item):
        return SOURCES.get(found[1], "").format(tier=found[2])
    if found := re.fullmatch(r"RANDOM_EQUIPMENT_(BUNDLE_)?(\d+)_(\d+)", item):
        form = "{rarity}+ Ausrüstungskiste {grade}" if found[1] else "{rarity} Ausrüstungskiste {grade}"
        return form.format(rarity=RARITY[int(found[2])], grade=found[3])
    if found := re.fullmatch(r"RANDOM_(\w+)_SKIN_1", item):
        return SHARDS.get(found[1])
    return None


write({"key": f"ItemName_{box.item}", "de": name(box.item)} for box in boxes() if name(box.item))
