"""An item row for every random box."""

from boxes import ITEMS, boxes
from tablekit import write

write(
    {
        "type_string": box.item,
        "main_type": "RANDOM_BOX",
        "rarity": box.rarity,
        "arg_a": ITEMS[box.item],
        "arg_b": int(box.alike),
        "stack_type": "STACK",
        "icon": f"Icon_Item_{box.icon}",
        "path": box.path,
    }
    for box in boxes()
)
