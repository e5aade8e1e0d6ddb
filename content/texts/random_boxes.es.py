"""The names of the random boxes in Spanish, from the same boxes as the English ones."""

import re

from boxes import boxes
from tablekit import write

NAMES = {
    "RANDOM_TOWER": "Carta de torre aleatoria",
    "RANDOM_TOWER_EQUAL": "Lote de cartas de torre",
    "RANDOM_EQUIPMENT_SCROLL": "Plano aleatorio",
    "RANDOM_GACHA_1": "Cápsula de Suministros",
    "RANDOM_GACHA_2": "Cámara Estelar",
}
RARITY = dict(enumerate(["común", "superior", "rara", "épica", "legendaria", "mítica"], 1))
# The chip cases that stages and dungeons drop, by the source in their item.
SOURCES = {
    "STAGE_NORMAL": "Caja de chips recuperados {tier}",
    "DUNGEON_GEAR": "Caja de chips de la cámara {tier}",
    "STAGE_ELITE": "Caja de chips élite {tier}",
}
SHARDS = {
    "CHARACTER": "Fragmento de piloto aleatorio",
    "WEAPON": "Fragmento de arma aleatorio",
    "CORE": "Fragmento de núcleo aleatorio",
    "DOME": "Fragmento de cúpula aleatorio",
}


def name(item):
    if item in NAMES:
        return NAMES[item]
    if found := re.fullmatch(r"RANDOM_CHIP_(\d+)", item):
        return "Caja de chips {rarity}".format(rarity=RARITY[int(found[1])])
    if found := re.fullmatch(r"RANDOM_CHIP_(\w+)_(\d+)", item):
        return SOURCES.get(found[1], "").format(tier=found[2])
    if found := re.fullmatch(r"RANDOM_EQUIPMENT_(BUNDLE_)?(\d+)_(\d+)", item):
        form = "Caja de equipo {rarity}+ {grade}" if found[1] else "Caja de equipo {rarity} {grade}"
        return form.format(rarity=RARITY[int(found[2])], grade=found[3])
    if found := re.fullmatch(r"RANDOM_(\w+)_SKIN_1", item):
        return SHARDS.get(found[1])
    return None


write({"key": f"ItemName_{box.item}", "es": name(box.item)} for box in boxes() if name(box.item))
