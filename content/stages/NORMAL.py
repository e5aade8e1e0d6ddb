"""The campaign."""

from campaign import waves
from tablekit import write

write(waves("NORMAL", wave_count=15, toughness=0, toughness_per_stage=25, early_toughness=30))
