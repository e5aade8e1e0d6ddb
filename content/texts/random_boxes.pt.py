"""The names of the random boxes in Brazilian Portuguese, from the same boxes as the English ones."""

import re

from boxes import boxes
from tablekit import write

NAMES = {
    "RANDOM_TOWER": "Carta de Torre Aleatória",
    "RANDOM_TOWER_EQUAL": "Conjunto de Cartas de Torre",
    "RANDOM_EQUIPMENT_SCROLL": "Projeto Aleatório",
    "RANDOM_GACHA_1": "Cápsula de Suprimentos",
    "RANDOM_GACHA_2": "Cofre Estelar",
}
RARITY = dict(enumerate(["Comum", "Incomum", "Rara", "Épica", "Lendária", "Mítica"], 1))
# The chip cases that stages and dungeons drop, by the source in their item.
SOURCES = {
    "STAGE_NORMAL": "Caixa de Chips Recuperados {tier}",
    "DUNGEON_GEAR": "Caixa de Chips do Cofre {tier}",
    "STAGE_ELITE": "Caixa de Chips de Elite {tier}",
}
SHARDS = {
    "CHARACTER": "Fragmento Aleatório de Piloto",
    "WEAPON": "Fragmento Aleatório de Arma",
    "CORE": "Fragmento Aleatório de Núcleo",
    "DOME": "Fragmento Aleatório de Cúpula",
}


def name(item):
    if item in NAMES:
        return NAMES[item]
    if found := re.fullmatch(r"RANDOM_CHIP_(\d+)", item):
        return "Caixa de Chips {rarity}".format(rarity=RARITY[int(found[1])])
    if found := re.fullmatch(r"RANDOM_CHIP_(\w+)_(\d+)", item):
        return SOURCES.get(found[1], "").format(tier=found[2])
    if found := re.fullmatch(r"RANDOM_EQUIPMENT_(BUNDLE_)?(\d+)_(\d+)", item):
        form = "Caixa de Equipamento {rarity}+ {grade}" if found[1] else "Caixa de Equipamento {rarity} {grade}"
        return form.format(rarity=RARITY[int(found[2])], grade=found[3])
    if found := re.fullmatch(r"RANDOM_(\w+)_SKIN_1", item):
        return SHARDS.get(found[1])
    return None


write({"key": f"ItemName_{box.item}", "pt": name(box.item)} for box in boxes() if name(box.item))
