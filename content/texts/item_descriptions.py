"""What the item popup says of the items that are made in bulk: boxes, profile items, tower cards, gear and chips."""

from item_texts import write_descriptions

write_descriptions(
    "en",
    {
        "alike_box": "Opens into one prize below, and a whole stack of them gives the same prize.",
        "box": "Opens into one of the prizes that it holds.",
        "avatar": "A portrait for your profile.",
        "frame": "A frame for your profile portrait.",
        "tower_card": "Cards of this tower. Collect them to unlock and raise it.",
        "equipment": "A piece of equipment for the hero.",
        "chip": "A chip that fits into the hero's equipment.",
    },
)
