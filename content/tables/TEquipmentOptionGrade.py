"""Rarity gives a piece more options; rarity and grade both raise their ceiling."""

from gear import option_tiers
from tablekit import write

write(
    {
        "rarity": rarity,
        "grade": grade,
        "optionCount": rarity - 1,
        "minOptionValue": 1,
        "maxOptionValue": 2 + rarity + grade,
        "startMinValue": 1,
        "startMaxValue": 2 + grade // 3,
    }
    for rarity, grade in option_tiers()
)
