"""One reward for each floor, and a keystone for every second. Saves remember the claimed ones by their Id."""

from campaign import stages
from tablekit import write

TROPHIES = {3: ("DOME_SKIN_PIECE_1", 10), 9: ("PROFILE_FRAME_4", 1), 15: ("DOME_SKIN_PIECE_2", 10)}


def reward(floor):
    has_keystone = floor % 2 == 0
    item, count = TROPHIES.get(floor) or (("DOME_PROMOTION_STONE", 1 + floor // 6) if has_keystone else ("GEM", 50))
    return {
        "Id": f"floor_{floor}",
        "RequiredClearStage": floor,
        "ItemId": item,
        "ItemCount": count,
        "Order": floor,
        "IsSpecial": has_keystone or floor in TROPHIES,
    }


write(reward(floor) for floor in stages("SHIELD_DUNGEON")[:-1])
