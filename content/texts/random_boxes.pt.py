"""The words of the random boxes' names in Portuguese."""

from boxes import boxes
from tablekit import write

# A chip case's source and a shard's category are whole phrases here, where English puts a word into the name.
WORDS = {
    "random_tower": "Carta de Torre Aleatória",
    "tower_set": "Conjunto de Cartas de Torre",
    "random_blueprint": "Projeto Aleatório",
    "supply_pod": "Cápsula de Suprimentos",
    "stellar_vault": "Cofre Estelar",
    "rarity": dict(enumerate(["Comum", "Incomum", "Rara", "Épica", "Lendária", "Mítica"], 1)),
    "chip_case": "Caixa de Chips {rarity}",
    "source": {
        "STAGE_NORMAL": "Caixa de Chips Recuperados",
        "DUNGEON_GEAR": "Caixa de Chips do Cofre",
        "STAGE_ELITE": "Caixa de Chips de Elite",
    },
    "source_chip_case": "{source} {tier}",
    "gear_crate": "Caixa de Equipamento {rarity} {tier}",
    "better_gear_crate": "Caixa de Equipamento {rarity}+ {tier}",
    "category": {
        "CHARACTER": "Fragmento Aleatório de Piloto",
        "WEAPON": "Fragmento Aleatório de Arma",
        "CORE": "Fragmento Aleatório de Núcleo",
        "DOME": "Fragmento Aleatório de Cúpula",
    },
    "random_shard": "{category}",
}

write({"key": f"ItemName_{box.item}", "pt": box.name} for box in boxes(WORDS))
