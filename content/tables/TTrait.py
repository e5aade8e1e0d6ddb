"""The trait ladder: attack, dome health and criticals in turn, and a perk on every fifth level."""

from tablekit import nice, write

MAX_LEVEL = 60

# Stat, value at the foot of the ladder, and growth per level.
STEPS = [("ATK", 5, 0.5), ("HP", 60, 6), ("ATK", 5, 0.5), ("CRI_DMG_RATE", 3, 0.05)]
PERKS = [
    ("CRI_RATE", 2),
    ("BOSS_DMG_PCT", 10),
    ("ATK_RATE", 5),
    ("CD_SPEED_RATE", 3),
    ("FIRST2MIN_DMG_RATE", 10),
    ("BREAKTHROUGH_DROP_RATE", 20),
]

# Levels that unlock one of the hero's cards in place of their stat: the card's id and its icon.
CARDS = {
    8: (1000118, "StunRounds"),
    13: (1000117, "ArmourBreaker"),
    23: (1000120, "SolarRounds"),
    33: (1000121, "ColdSnap"),
    43: (1000122, "PhaseRounds"),
}


def trait(level):
    round_number, step = divmod(level - 1, len(STEPS) + 1)
    if step < len(STEPS):
        stat, first, growth = STEPS[step]
        value = round(first + growth * (level - 1))
    else:
        stat, value = PERKS[round_number % len(PERKS)]
    row = {
        "index": level,
        "level": level,
        "stat": stat,
        "value": value,
        "cost_gold": nice(200 * level**1.45),
        "cost_trait_stone": 1 + level // 3,
        "icon": f"Icon_Trait_{stat}",
    }
    if level in CARDS:
        card, icon = CARDS[level]
        row.update(stat="NONE", value=0, card_id=card, icon=f"Icon_Card_{icon}")
    return row


write(trait(level) for level in range(1, MAX_LEVEL + 1))
