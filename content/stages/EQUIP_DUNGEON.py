"""Short battles for equipment."""

from campaign import waves
from tablekit import write

write(waves("EQUIP_DUNGEON", wave_count=10, toughness=600, toughness_per_stage=100, early_toughness=300))
