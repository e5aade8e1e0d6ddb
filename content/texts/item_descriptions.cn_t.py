"""What the item popup says of the items that are made in bulk, in Traditional Chinese."""

from item_texts import write_descriptions

write_descriptions(
    "cn_t",
    {
        "alike_box": "開啟後獲得下方的一項獎品，整疊一起開啟會得到相同的獎品。",
        "box": "開啟後獲得其中的一項獎品。",
        "avatar": "個人資料用的頭像。",
        "frame": "個人資料頭像用的頭像框。",
        "tower_card": "此砲塔的卡牌。收集以解鎖並提升砲塔。",
        "equipment": "英雄的一件裝備。",
        "chip": "可嵌入英雄裝備的晶片。",
    },
)
