"""The words of the random boxes' names in Korean."""

from boxes import boxes
from tablekit import write

WORDS = {
    "random_tower": "무작위 타워 카드",
    "tower_set": "타워 카드 세트",
    "random_blueprint": "무작위 설계도",
    "supply_pod": "보급 캡슐",
    "stellar_vault": "별빛 금고",
    "rarity": dict(enumerate(["일반", "고급", "희귀", "에픽", "전설", "신화"], 1)),
    "chip_case": "{rarity} 칩 케이스",
    "source": {"STAGE_NORMAL": "회수한", "DUNGEON_GEAR": "금고", "STAGE_ELITE": "엘리트"},
    "source_chip_case": "{source} 칩 케이스 {tier}",
    "gear_crate": "{rarity} 장비 상자 {tier}",
    "better_gear_crate": "{rarity}+ 장비 상자 {tier}",
    "category": {"CHARACTER": "파일럿", "WEAPON": "무기", "CORE": "코어", "DOME": "돔"},
    "random_shard": "무작위 {category} 조각",
}

write({"key": f"ItemName_{box.item}", "kr": box.name} for box in boxes(WORDS))
