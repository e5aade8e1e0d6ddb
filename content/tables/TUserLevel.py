"""Account levels. A row holds the experience needed to leave its level, and the rewards for reaching it."""

from tablekit import nice, write

MAX_LEVEL = 60


def rewards(level):
    if level == 1:
        return {}
    items = {"GEM": 100 if level % 5 == 0 else 30, "GOLD": nice(400 * level**1.2), "ENERGY": 15}
    if level % 5 == 0:
        items["GACHA_KEY_SPECIAL"] = 1
    return items


def level_row(level):
    items = rewards(level)
    return {
        "level": level,
        "exp": nice(60 + 40 * level**1.5),
        "reward_id": list(items),
        "reward_count": list(items.values()),
    }


write(level_row(level) for level in range(1, MAX_LEVEL + 1))
