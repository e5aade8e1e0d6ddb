"""Every random box: its item, its name and its odds. The item rows, the chest rows and the texts all follow this."""

from collections import namedtuple

from gear import SLOTS, chips
from tablekit import members

# `groups` is a list of (weight, items): a draw picks a group by weight, and then one of its items.
# An `alike` box is drawn once for a whole stack.
Box = namedtuple("Box", "item name rarity icon path groups alike", defaults=[False])

ITEMS = members("eItem")
RARITY = dict(enumerate(["Common", "Great", "Rare", "Epic", "Legendary", "Mythic"], 1))
TIERS = range(1, 11)
# The rarity of each skin by its id, and what the player calls the category.
SKINS = {
    "CHARACTER": ("Pilot", [5, 5, 6, 7]),
    "WEAPON": ("Weapon", [5, 5, 6, 7]),
    "CORE": ("Core", [5, 5, 6, 7]),
    "DOME": ("Dome", [5, 5, 5, 6, 6, 7]),
}
SHARD_ODDS = {5: 72, 6: 22, 7: 6}


def chip_odds(per_mille):
    """From the common chips upward."""
    return [(weight, [f"RANDOM_CHIP_{rarity}"]) for rarity, weight in enumerate(per_mille, 1) if weight > 0]


def gear_of(rarity, grade):
    return [f"EQ_{slot}_{rarity}_{grade}" for slot in SLOTS]


def material_boxes():
    cards = [(1, [f"TOWERCARD_TOWER{n}" for n in range(1, 12)])]
    blueprints = [(1, [f"EQ_LEVEL_SCROLL_{slot}" for slot in SLOTS])]
    yield Box("RANDOM_TOWER", "Random Tower Card", 3, "RANDOM_TOWER", "PATROL|STAGE_NORMAL", cards)
    yield Box("RANDOM_TOWER_EQUAL", "Tower Card Set", 3, "RANDOM_TOWER", "STAGE_NORMAL", cards, alike=True)
    yield Box("RANDOM_EQUIPMENT_SCROLL", "Random Blueprint", 2, "RANDOM_EQUIPMENT_SCROLL", "DUNGEON", blueprints)


def chip_boxes():
    yield Box("RANDOM_GACHA_1", "Supply Pod", 3, "RANDOM_GACHA_1", "CHIP_GACHA", chip_odds([450, 400, 135, 15]))
    yield Box("RANDOM_GACHA_2", "Stellar Vault", 5, "RANDOM_GACHA_2", "CHIP_GACHA", chip_odds([0, 380, 480, 120, 18, 2]))

    for rarity, word in RARITY.items():
        by_slot = [(1, [c.name for c in chips() if (c.rarity, c.slot) == (rarity, slot)]) for slot in SLOTS]
        yield Box(f"RANDOM_CHIP_{rarity}", f"{word} Chip Case", rarity, "RANDOM_CHIP", "CHIP_GACHA", by_slot)

    sources = [("STAGE_NORMAL", "Salvaged", 0, "STAGE_NORMAL"), ("DUNGEON_GEAR", "Vault", 2, "DUNGEON"),
               ("STAGE_ELITE", "Elite", 3, "STAGE_ELITE")]
    for source, word, head_start, path in sources:
        for tier in TIERS:
            luck = tier + head_start
            better = [200 + 30 * luck, 15 * (luck - 1), max(0, 4 * (luck - 4)), max(0, luck - 8)]
            yield Box(f"RANDOM_CHIP_{source}_{tier}", f"{word} Chip Case {tier}", 1 + (luck + 2) // 4, "RANDOM_CHIP",
                      path, chip_odds([1000 - sum(better), *better]))


def equipment_boxes():
    for grade in TIERS:
        for rarity in range(1, 6):
            yield Box(f"RANDOM_EQUIPMENT_{rarity}_{grade}", f"{RARITY[rarity]} Gear Crate {grade}", rarity,
                      "RANDOM_EQUIPMENT", "DUNGEON", [(1, gear_of(rarity, grade))])
        for rarity in range(2, 5):
            yield Box(f"RANDOM_EQUIPMENT_BUNDLE_{rarity}_{grade}", f"{RARITY[rarity]}+ Gear Crate {grade}", rarity,
                      "RANDOM_EQUIPMENT", "DUNGEON", [(85, gear_of(rarity, grade)), (15, gear_of(rarity + 1, grade))])


def shard_boxes():
    for category, (word, rarities) in SKINS.items():
        groups = [(weight, [f"{category}_SKIN_PIECE_{n}" for n, own in enumerate(rarities, 1) if own == rarity])
                  for rarity, weight in SHARD_ODDS.items()]
        item = f"RANDOM_{category}_SKIN"
        yield Box(f"{item}_1", f"Random {word} Shard", 5, item, "ASTRAL_VOW", groups)


def boxes():
    return [*material_boxes(), *chip_boxes(), *equipment_boxes(), *shard_boxes()]
