"""What the item popup says of the items that are made in bulk, in Russian."""

from item_texts import write_descriptions

write_descriptions(
    "ru",
    {
        "alike_box": "Открывается одним из призов ниже; вся стопка сразу даёт один и тот же приз.",
        "box": "Открывается одним из призов, что в нём лежат.",
        "avatar": "Портрет для вашего профиля.",
        "frame": "Рамка для портрета профиля.",
        "tower_card": "Карты этой башни. Собирайте их, чтобы открыть и улучшить её.",
        "equipment": "Предмет снаряжения героя.",
        "chip": "Чип, что вставляется в снаряжение героя.",
    },
)
