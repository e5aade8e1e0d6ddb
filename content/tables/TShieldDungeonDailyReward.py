"""The daily reward rises with every second floor that is cleared."""

from campaign import stages
from tablekit import write

write(
    {
        "require_floor": floor,
        "reward_type": ["DOME_LEVEL_STONE", "DOME_SKILL_STONE", "GOLD"],
        "reward_value": [10 + 4 * floor, 2 + floor, 400 + 200 * floor],
        "display_flag": [1, 1, 1],
    }
    for floor in stages("SHIELD_DUNGEON")[:-1:2]
)
