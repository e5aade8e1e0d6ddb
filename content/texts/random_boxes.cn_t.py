"""The words of the random boxes' names in Traditional Chinese."""

from boxes import boxes
from tablekit import write

WORDS = {
    "random_tower": "隨機砲塔卡",
    "tower_set": "砲塔卡組",
    "random_blueprint": "隨機藍圖",
    "supply_pod": "補給艙",
    "stellar_vault": "星輝寶庫",
    "rarity": dict(enumerate(["普通", "優良", "稀有", "史詩", "傳說", "神話"], 1)),
    "chip_case": "{rarity}晶片盒",
    "source": {"STAGE_NORMAL": "回收", "DUNGEON_GEAR": "寶庫", "STAGE_ELITE": "菁英"},
    "source_chip_case": "{source}晶片盒{tier}",
    "gear_crate": "{rarity}裝備箱{tier}",
    "better_gear_crate": "{rarity}+裝備箱{tier}",
    "category": {"CHARACTER": "駕駛員", "WEAPON": "武器", "CORE": "核心", "DOME": "防護罩"},
    "random_shard": "隨機{category}碎片",
}

write({"key": f"ItemName_{box.item}", "cn_t": box.name} for box in boxes(WORDS))
