"""The names of the random boxes."""

from boxes import boxes
from tablekit import write

write({"key": f"ItemName_{box.item}", "en": box.name} for box in boxes())
