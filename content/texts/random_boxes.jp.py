"""The words of the random boxes' names in Japanese."""

from boxes import boxes
from tablekit import write

WORDS = {
    "random_tower": "ランダムタワーカード",
    "tower_set": "タワーカードセット",
    "random_blueprint": "ランダム設計図",
    "supply_pod": "補給ポッド",
    "stellar_vault": "星光の金庫",
    "rarity": dict(enumerate(["コモン", "グレート", "レア", "エピック", "レジェンド", "ミシック"], 1)),
    "chip_case": "{rarity}チップケース",
    "source": {"STAGE_NORMAL": "回収品", "DUNGEON_GEAR": "金庫", "STAGE_ELITE": "エリート"},
    "source_chip_case": "{source}チップケース{tier}",
    "gear_crate": "{rarity}装備箱{tier}",
    "better_gear_crate": "{rarity}+装備箱{tier}",
    "category": {"CHARACTER": "パイロット", "WEAPON": "武器", "CORE": "コア", "DOME": "ドーム"},
    "random_shard": "ランダム{category}ピース",
}

write({"key": f"ItemName_{box.item}", "jp": box.name} for box in boxes(WORDS))
