"""Every random box: its item, its name and its odds. The item rows, the chest rows and the texts all follow this."""

from collections import namedtuple

from gear import SLOTS, chips
from tablekit import members

# `groups` is a list of (weight, items): a draw picks a group by weight, and then one of its items.
# An `alike` box is drawn once for a whole stack.
Box = namedtuple("Box", "item name rarity icon path groups alike", defaults=[False])

ITEMS = members("eItem")
TIERS = range(1, 11)
RARITIES = range(1, 7)
# The rarity of each skin by its id.
SKINS = {
    "CHARACTER": [5, 5, 6, 7],
    "WEAPON": [5, 5, 6, 7],
    "CORE": [5, 5, 6, 7],
    "DOME": [5, 5, 5, 6, 6, 7],
}
SHARD_ODDS = {5: 72, 6: 22, 7: 6}

# The words that the names of the boxes are made of. A translation gives the same keys in its own language.
ENGLISH = {
    "random_tower": "Random Tower Card",
    "tower_set": "Tower Card Set",
    "random_blueprint": "Random Blueprint",
    "supply_pod": "Supply Pod",
    "stellar_vault": "Stellar Vault",
    "rarity": dict(enumerate(["Common", "Great", "Rare", "Epic", "Legendary", "Mythic"], 1)),
    "chip_case": "{rarity} Chip Case",
    "source": {"STAGE_NORMAL": "Salvaged", "DUNGEON_GEAR": "Vault", "STAGE_ELITE": "Elite"},
    "source_chip_case": "{source} Chip Case {tier}",
    "gear_crate": "{rarity} Gear Crate {tier}",
    "better_gear_crate": "{rarity}+ Gear Crate {tier}",
    "category": {"CHARACTER": "Pilot", "WEAPON": "Weapon", "CORE": "Core", "DOME": "Dome"},
    "random_shard": "Random {category} Shard",
}


def chip_odds(per_mille):
    """From the common chips upward."""
    return [(weight, [f"RANDOM_CHIP_{rarity}"]) for rarity, weight in enumerate(per_mille, 1) if weight > 0]


def gear_of(rarity, grade):
    return [f"EQ_{slot}_{rarity}_{grade}" for slot in SLOTS]


def material_boxes(words):
    cards = [(1, [f"TOWERCARD_TOWER{n}" for n in range(1, 12)])]
    blueprints = [(1, [f"EQ_LEVEL_SCROLL_{slot}" for slot in SLOTS])]
    yield Box("RANDOM_TOWER", words["random_tower"], 3, "RANDOM_TOWER", "PATROL|STAGE_NORMAL", cards)
    yield Box("RANDOM_TOWER_EQUAL", words["tower_set"], 3, "RANDOM_TOWER", "STAGE_NORMAL", cards, alike=True)
    yield Box("RANDOM_EQUIPMENT_SCROLL", words["random_blueprint"], 2, "RANDOM_EQUIPMENT_SCROLL", "DUNGEON", blueprints)


def chip_boxes(words):
    yield Box("RANDOM_GACHA_1", words["supply_pod"], 3, "RANDOM_GACHA_1", "CHIP_GACHA", chip_odds([450, 400, 135, 15]))
    yield Box("RANDOM_GACHA_2", words["stellar_vault"], 5, "RANDOM_GACHA_2", "CHIP_GACHA", chip_odds([0, 380, 480, 120, 18, 2]))

    for rarity in RARITIES:
        by_slot = [(1, [c.name for c in chips() if (c.rarity, c.slot) == (rarity, slot)]) for slot in SLOTS]
        name = words["chip_case"].format(rarity=words["rarity"][rarity])
        yield Box(f"RANDOM_CHIP_{rarity}", name, rarity, "RANDOM_CHIP", "CHIP_GACHA", by_slot)

    sources = [("STAGE_NORMAL", 0, "STAGE_NORMAL"), ("DUNGEON_GEAR", 2, "DUNGEON"), ("STAGE_ELITE", 3, "STAGE_ELITE")]
    for source, head_start, path in sources:
        for tier in TIERS:
            luck = tier + head_start
            better = [200 + 30 * luck, 15 * (luck - 1), max(0, 4 * (luck - 4)), max(0, luck - 8)]
            name = words["source_chip_case"].format(source=words["source"][source], tier=tier)
            yield Box(f"RANDOM_CHIP_{source}_{tier}", name, 1 + (luck + 2) // 4, "RANDOM_CHIP",
                      path, chip_odds([1000 - sum(better), *better]))


def equipment_boxes(words):
    for grade in TIERS:
        for rarity in range(1, 6):
            name = words["gear_crate"].format(rarity=words["rarity"][rarity], tier=grade)
            yield Box(f"RANDOM_EQUIPMENT_{rarity}_{grade}", name, rarity,
                      "RANDOM_EQUIPMENT", "DUNGEON", [(1, gear_of(rarity, grade))])
        for rarity in range(2, 5):
            name = words["better_gear_crate"].format(rarity=words["rarity"][rarity], tier=grade)
            yield Box(f"RANDOM_EQUIPMENT_BUNDLE_{rarity}_{grade}", name, rarity,
                      "RANDOM_EQUIPMENT", "DUNGEON", [(85, gear_of(rarity, grade)), (15, gear_of(rarity + 1, grade))])


def shard_boxes(words):
    for category, rarities in SKINS.items():
        groups = [(weight, [f"{category}_SKIN_PIECE_{n}" for n, own in enumerate(rarities, 1) if own == rarity])
                  for rarity, weight in SHARD_ODDS.items()]
        item = f"RANDOM_{category}_SKIN"
        name = words["random_shard"].format(category=words["category"][category])
        yield Box(f"{item}_1", name, 5, item, "ASTRAL_VOW", groups)


def boxes(words=ENGLISH):
    """Named in the language of `words`, which has the keys of ENGLISH."""
    return [*material_boxes(words), *chip_boxes(words), *equipment_boxes(words), *shard_boxes(words)]
