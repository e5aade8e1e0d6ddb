"""The words of the random boxes' names in French."""

from boxes import boxes
from tablekit import write

# A chip case's source and a shard's category are whole phrases here, where English puts a word into the name.
WORDS = {
    "random_tower": "Carte de tour aléatoire",
    "tower_set": "Lot de cartes de tour",
    "random_blueprint": "Plan aléatoire",
    "supply_pod": "Capsule de ravitaillement",
    "stellar_vault": "Coffre stellaire",
    "rarity": dict(enumerate(["commune", "supérieure", "rare", "épique", "légendaire", "mythique"], 1)),
    "chip_case": "Caisse de puces {rarity}",
    "source": {
        "STAGE_NORMAL": "Caisse de puces de récupération",
        "DUNGEON_GEAR": "Caisse de puces du coffre",
        "STAGE_ELITE": "Caisse de puces d'élite",
    },
    "source_chip_case": "{source} {tier}",
    "gear_crate": "Caisse d'équipement {rarity} {tier}",
    "better_gear_crate": "Caisse d'équipement {rarity}+ {tier}",
    "category": {
        "CHARACTER": "Éclat de pilote aléatoire",
        "WEAPON": "Éclat d'arme aléatoire",
        "CORE": "Éclat de noyau aléatoire",
        "DOME": "Éclat de dôme aléatoire",
    },
    "random_shard": "{category}",
}

write({"key": f"ItemName_{box.item}", "fr": box.name} for box in boxes(WORDS))
