"""What the item popup says of the items that are made in bulk, in Korean."""

from item_texts import write_descriptions

write_descriptions(
    "kr",
    {
        "alike_box": "아래 상품 중 하나로 열리며, 한 묶음을 열면 모두 같은 상품이 나옵니다.",
        "box": "담긴 상품 중 하나로 열립니다.",
        "avatar": "프로필용 초상화.",
        "frame": "프로필 초상화용 테두리.",
        "tower_card": "이 타워의 카드. 모으면 타워를 해금하고 강화합니다.",
        "equipment": "영웅의 장비.",
        "chip": "영웅의 장비에 끼우는 칩.",
    },
)
