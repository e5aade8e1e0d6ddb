"""The dome's levels. A row holds the totals at its level, and the price of reaching it."""

from tablekit import nice, write

MAX_LEVEL = 50
BREAKTHROUGH = 10


def promotion(level):
    breakthroughs, rest = divmod(level, BREAKTHROUGH)
    is_breakthrough = rest == 0
    return {
        "id": level,
        "levelType": int(is_breakthrough),
        "statType": ["HP", "ATK"],
        "statValue": [25 * level + level**2 + 100 * breakthroughs, 2 * level + 8 * breakthroughs],
        "costType": "DOME_PROMOTION_STONE" if is_breakthrough else "DOME_LEVEL_STONE",
        "costValue": 2 * breakthroughs if is_breakthrough else nice(5 + 5 * level**1.15),
    }


write(promotion(level) for level in range(1, MAX_LEVEL + 1))
