"""Thirty levels for each tower. A row holds the totals at its level, and the price of leaving it."""

from tablekit import nice, write

MAX_LEVEL = 30
MILESTONE = 5

# A level only grows the record's half of the tower (see TTower.csv), so these are twice what the player gains.
ATTACK_PER_LEVEL = 0.2
DELAY_CUT_PER_MILESTONE = 8
DURATION_PER_MILESTONE = 10

TOWERS = [f"TOWER{n}" for n in range(1, 12)]
LASTING = {"TOWER3", "TOWER4", "TOWER5", "TOWER8"}

# The ability cards that a tower's levels unlock: {tower: {level: card id}}.
CARDS = {
    "TOWER1": {3: 1000208, 7: 1000212, 12: 1000224},
    "TOWER2": {3: 1000309, 7: 1000315, 12: 1000313},
    "TOWER3": {3: 1000413, 7: 1000415, 12: 1000423},
    "TOWER10": {3: 1001207, 7: 1001210, 12: 1001223},
    "TOWER11": {3: 1001309, 7: 1001310, 12: 1001313},
}


def level_row(tower, level):
    milestones = level // MILESTONE
    row = {
        "tower_type": tower,
        "level": level,
        "cost": nice(2 + 1.5 * level**1.5),
        "gold_cost": nice(300 * level**1.7),
        "acc_cri_dmg": 0.5 * (level - 1),
        "attack": 1 + ATTACK_PER_LEVEL * (level - 1),
        "attack_delay": DELAY_CUT_PER_MILESTONE * milestones,
        "card_id": CARDS.get(tower, {}).get(level, 0),
        "uiNotice": level % MILESTONE == 0,
    }
    if tower in LASTING:
        row.update(stat_a="ATK_DURATION_PCT", arg_a=DURATION_PER_MILESTONE * milestones)
    return row


rows = [level_row(tower, level) for tower in TOWERS for level in range(1, MAX_LEVEL + 1)]
# The dome grows through its own tables, but the player has a record for it like for any tower.
write(rows + [{"tower_type": "DOME", "level": 1, "attack": 1}])
