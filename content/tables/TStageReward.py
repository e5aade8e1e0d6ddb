"""What each stage pays. A tier is five stages, and picks the boxes of chips and equipment."""

from campaign import stages
from tablekit import nice, write

LAST_TIER = 10


def tier(stage):
    return min(LAST_TIER, 1 + (stage - 1) // 5)


def normal(stage):
    return {
        "gold": nice(600 + 250 * stage**1.1),
        "exp": 90 + 20 * stage,
        "random_tower": 5 + stage,
        "trait_stone": 2 + stage // 3,
        "random_equipment_scroll": 2 + stage // 2,
        "chip_reward": f"RANDOM_CHIP_STAGE_NORMAL_{tier(stage)}",
        "chip_count": 1 if stage >= 3 else 0,
        "equipment_reward": f"RANDOM_EQUIPMENT_1_{tier(stage)}",
        "equipment_count": 1 if stage >= 2 else 0,
        # The patrol pays by the newest normal stage, per hour.
        "patrol_gold": nice(120 + 30 * stage),
        "patrol_tower_scroll": 1 + stage // 10,
        "patrol_trait_stone": min(1, 0.2 + 0.01 * stage),
        "patrol_chip_id": f"RANDOM_CHIP_STAGE_NORMAL_{tier(stage)}",
        "patrol_chip_chance": 0.1,
    }


def elite(stage):
    return {
        "gold": nice(1200 + 450 * stage**1.1),
        "exp": 140 + 30 * stage,
        "random_tower": 8 + stage,
        "trait_stone": 3 + stage // 2,
        "chip_reward": f"RANDOM_CHIP_STAGE_ELITE_{tier(stage)}",
        "chip_count": 2,
        "stage_clear_reward_type": "CHIP_REFINE",
        "stage_clear_reward_value": tier(stage),
    }


def equipment_dungeon(stage):
    return {
        "gold": nice(400 + 150 * stage),
        "random_equipment_scroll": 6 + 2 * stage,
        "chip_reward": f"RANDOM_CHIP_DUNGEON_GEAR_{tier(stage)}",
        "chip_count": 1,
        "equipment_reward": f"RANDOM_EQUIPMENT_BUNDLE_2_{min(LAST_TIER, (stage + 1) // 2)}",
        "equipment_count": 2,
        "stage_clear_reward_type": "EQ_ENCHANT_STONE",
        "stage_clear_reward_value": 8 + 2 * stage,
    }


def shield_dungeon(stage):
    # The first part is paid for a loss and by a sweep too. The battle pays the second for every win, and only the
    # last floor can be won twice.
    return {
        "stage_reward_type": ["DOME_LEVEL_STONE", "GOLD"],
        "stage_reward_value": [8 + 3 * stage, 300 + 100 * stage],
        "stage_clear_reward_type": "DOME_SKILL_STONE",
        "stage_clear_reward_value": 4 + stage,
    }


REWARDS = {"NORMAL": normal, "ELITE": elite, "EQUIP_DUNGEON": equipment_dungeon, "SHIELD_DUNGEON": shield_dungeon}

write({"type": kind, "stage_id": stage, **pay(stage)} for kind, pay in REWARDS.items() for stage in stages(kind))
