"""An item row for every piece of equipment and every chip."""

from gear import SLOTS, chips, equipment
from tablekit import write


def item_row(gear, **columns):
    return {"type_string": gear.name, "rarity": gear.rarity, "arg_a": SLOTS.index(gear.slot) + 1, **columns}


pieces = [
    item_row(piece, main_type="EQUIPMENT", arg_b=piece.number, stack_type="STACK",
             icon=f"Icon_Equipment_{piece.slot}_{piece.rarity}", path=["DUNGEON", "STAGE_NORMAL"])
    for piece in equipment()
]
chip_items = [
    item_row(chip, main_type="CHIP", stack_type="STACK", icon=f"Icon_Chip_{chip.rarity}",
             path=["CHIP_GACHA", "STAGE_ELITE"])
    for chip in chips()
]
write(pieces + chip_items)
