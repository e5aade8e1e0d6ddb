"""Floors that are fought with the cards picked before the first wave."""

from campaign import waves
from tablekit import write

write(waves("SHIELD_DUNGEON", wave_count=5, toughness=800, toughness_per_stage=210, early_toughness=300))
