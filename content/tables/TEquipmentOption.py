"""The stats that options can raise. All are percentages, since every option draws from the same range of values."""

from gear import option_tiers
from tablekit import write

ELEMENTS = ["POISON", "ENERGY", "ICE", "MECH", "PURE", "PHYSICS"]
STATS = [f"{element}_DMG_RATE" for element in ELEMENTS] + ["CRI_DMG_RATE", "BOSS_DMG_PCT", "T_1001_ATK_PCT"]
STATS_FROM_EPIC = ["ATK_RATE", "DEBUFF_TARGET_DMG_RATE"]
EPIC = 4

write(
    {"group_id": rarity * 100 + grade, "stat": stat}
    for rarity, grade in option_tiers()
    for stat in STATS + (STATS_FROM_EPIC if rarity >= EPIC else [])
)
