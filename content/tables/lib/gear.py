"""The hero's equipment and chips, as their item names describe them."""

from collections import namedtuple

from tablekit import members

SLOTS = ["SHIELD", "HELMET", "CHEST", "WEAPON", "CORE", "SHOES"]
GRADES = range(1, 11)
# Common equipment has no options.
RARITIES_WITH_OPTIONS = range(2, 6)

# The number is the grade of a piece of equipment, and the effect of a chip.
Gear = namedtuple("Gear", "id name slot rarity number")


def equipment():
    return _gear("EQ")


def chips():
    return _gear("CHIP")


def option_tiers():
    """Every (rarity, grade) whose pieces have options."""
    return [(rarity, grade) for rarity in RARITIES_WITH_OPTIONS for grade in GRADES]


def _gear(family):
    for name, item_id in members("eItem").items():
        words = name.split("_")
        if len(words) == 4 and words[0] == family and words[1] in SLOTS:
            yield Gear(item_id, name, words[1], int(words[2]), int(words[3]))
