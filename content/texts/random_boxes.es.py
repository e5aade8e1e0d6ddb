"""The words of the random boxes' names in Spanish."""

from boxes import boxes
from tablekit import write

# A chip case's source and a shard's category are whole phrases here, where English puts a word into the name.
WORDS = {
    "random_tower": "Carta de torre aleatoria",
    "tower_set": "Lote de cartas de torre",
    "random_blueprint": "Plano aleatorio",
    "supply_pod": "Cápsula de Suministros",
    "stellar_vault": "Cámara Estelar",
    "rarity": dict(enumerate(["común", "superior", "rara", "épica", "legendaria", "mítica"], 1)),
    "chip_case": "Caja de chips {rarity}",
    "source": {
        "STAGE_NORMAL": "Caja de chips recuperados",
        "DUNGEON_GEAR": "Caja de chips de la cámara",
        "STAGE_ELITE": "Caja de chips élite",
    },
    "source_chip_case": "{source} {tier}",
    "gear_crate": "Caja de equipo {rarity} {tier}",
    "better_gear_crate": "Caja de equipo {rarity}+ {tier}",
    "category": {
        "CHARACTER": "Fragmento de piloto aleatorio",
        "WEAPON": "Fragmento de arma aleatorio",
        "CORE": "Fragmento de núcleo aleatorio",
        "DOME": "Fragmento de cúpula aleatorio",
    },
    "random_shard": "{category}",
}

write({"key": f"ItemName_{box.item}", "es": box.name} for box in boxes(WORDS))
