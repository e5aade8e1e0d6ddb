"""The levels of a slot, from 0. A row holds the attack at its level, and the price of leaving it."""

from tablekit import nice, write

MAX_LEVEL = 60

write(
    {
        "level": level,
        "gold": nice(150 * (level + 1) ** 1.4),
        "scroll": 1 + level // 2,
        "atk_value": round(level + level**2 / 60),
    }
    for level in range(MAX_LEVEL + 1)
)
