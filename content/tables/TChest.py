"""The contents of the random boxes. A box's chest group is the number of its item."""

from boxes import ITEMS, boxes
from tablekit import write

write(
    {
        "group_id": ITEMS[box.item],
        "sub_group_id": number,
        "sub_group_prob": weight,
        "prob": 1,
        "reward_id": item,
        "reward_count": 1,
    }
    for box in boxes()
    for number, (weight, items) in enumerate(box.groups, 1)
    for item in items
)
