"""The words of the random boxes' names in Russian."""

from boxes import boxes
from tablekit import write

WORDS = {
    "random_tower": "Случайная карта башни",
    "tower_set": "Набор карт башен",
    "random_blueprint": "Случайный чертёж",
    "supply_pod": "Капсула снабжения",
    "stellar_vault": "Звёздное хранилище",
    "rarity": dict(enumerate(["Обычный", "Хороший", "Редкий", "Эпический", "Легендарный", "Мифический"], 1)),
    "chip_case": "{rarity} кейс чипов",
    "source": {"STAGE_NORMAL": "Трофейный", "DUNGEON_GEAR": "Складской", "STAGE_ELITE": "Элитный"},
    "source_chip_case": "{source} кейс чипов {tier}",
    "gear_crate": "{rarity} ящик снаряжения {tier}",
    "better_gear_crate": "{rarity}+ ящик снаряжения {tier}",
    "category": {"CHARACTER": "пилота", "WEAPON": "оружия", "CORE": "ядра", "DOME": "купола"},
    "random_shard": "Случайный фрагмент {category}",
}

write({"key": f"ItemName_{box.item}", "ru": box.name} for box in boxes(WORDS))
