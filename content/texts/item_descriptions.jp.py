"""What the item popup says of the items that are made in bulk, in Japanese."""

from item_texts import write_descriptions

write_descriptions(
    "jp",
    {
        "alike_box": "下の賞品のどれか1つが出ます。まとめて開けると、すべて同じ賞品になります。",
        "box": "中の賞品のどれか1つが出ます。",
        "avatar": "プロフィール用の肖像。",
        "frame": "プロフィール肖像用のフレーム。",
        "tower_card": "このタワーのカード。集めるとタワーを解放・強化できます。",
        "equipment": "ヒーローの装備品。",
        "chip": "ヒーローの装備にはめるチップ。",
    },
)
