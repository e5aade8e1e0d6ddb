"""The words of the random boxes' names in German."""

from boxes import boxes
from tablekit import write

# A chip case's source and a shard's category are whole phrases here, where English puts a word into the name.
WORDS = {
    "random_tower": "Zufällige Turmkarte",
    "tower_set": "Turmkarten-Set",
    "random_blueprint": "Zufälliger Bauplan",
    "supply_pod": "Versorgungskapsel",
    "stellar_vault": "Sternentresor",
    "rarity": dict(enumerate(["Gewöhnliche", "Gute", "Seltene", "Epische", "Legendäre", "Mythische"], 1)),
    "chip_case": "{rarity} Chipkiste",
    "source": {
        "STAGE_NORMAL": "Geborgene Chipkiste",
        "DUNGEON_GEAR": "Tresor-Chipkiste",
        "STAGE_ELITE": "Elite-Chipkiste",
    },
    "source_chip_case": "{source} {tier}",
    "gear_crate": "{rarity} Ausrüstungskiste {tier}",
    "better_gear_crate": "{rarity}+ Ausrüstungskiste {tier}",
    "category": {
        "CHARACTER": "Zufälliger Piloten-Splitter",
        "WEAPON": "Zufälliger Waffen-Splitter",
        "CORE": "Zufälliger Kern-Splitter",
        "DOME": "Zufälliger Kuppel-Splitter",
    },
    "random_shard": "{category}",
}

write({"key": f"ItemName_{box.item}", "de": box.name} for box in boxes(WORDS))
