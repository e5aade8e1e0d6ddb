"""A reroll costs enchant stones and gold, and gems for each option that is locked."""

from gear import option_tiers
from tablekit import write

write(
    {
        "rarity": rarity,
        "grade": grade,
        "currencyType": ["EQ_ENCHANT_STONE", "GOLD"],
        "defaultPrice": [rarity * (grade + 1), 100 * rarity * grade],
        "lockCurrencyType": "GEM",
        "lockPrice": 5 * rarity,
    }
    for rarity, grade in option_tiers()
)
