"""The campaign again, for a developed player."""

from campaign import waves
from tablekit import write

write(waves("ELITE", wave_count=15, toughness=40, toughness_per_stage=33, early_toughness=10))
