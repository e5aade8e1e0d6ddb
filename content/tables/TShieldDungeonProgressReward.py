"""One reward for each floor, and a keystone for every second. Saves remember the claimed ones by their Id."""

from campaign import stages
from tablekit import write


def reward(floor):
    is_special = floor % 2 == 0
    return {
        "Id": f"floor_{floor}",
        "RequiredClearStage": floor,
        "ItemId": "DOME_PROMOTION_STONE" if is_special else "GEM",
        "ItemCount": 1 + floor // 6 if is_special else 50,
        "Order": floor,
        "IsSpecial": is_special,
    }


write(reward(floor) for floor in stages("SHIELD_DUNGEON")[:-1])
