"""What the item popup says of the items that are made in bulk: boxes, profile items, tower cards, gear and chips."""

from boxes import boxes
from gear import chips, equipment
from tablekit import write


def rows():
    for box in boxes():
        if box.alike:
            yield box.item, "Opens into one prize below, and a whole stack of them gives the same prize."
        else:
            yield box.item, "Opens into one of the prizes that it holds."
    for n in range(1, 13):
        yield f"PROFILE_AVATAR_{n}", "A portrait for your profile."
    for n in range(1, 6):
        yield f"PROFILE_FRAME_{n}", "A frame for your profile portrait."
    for n in range(1, 12):
        yield f"TOWERCARD_TOWER{n}", "Cards of this tower. Collect them to unlock and raise it."
    for piece in equipment():
        yield piece.name, "A piece of equipment for the hero."
    for chip in chips():
        yield chip.name, "A chip that fits into the hero's equipment."


write({"key": f"Item_Desc_{item}", "en": text} for item, text in rows())
