"""What the item popup says in French of the items that are made in bulk."""

from item_texts import write_descriptions

write_descriptions(
    "fr",
    {
        "alike_box": "S'ouvre sur l'un des prix ci-dessous, et toute une pile donne le même prix.",
        "box": "S'ouvre sur l'un des prix qu'elle contient.",
        "avatar": "Un portrait pour ton profil.",
        "frame": "Un cadre pour ton portrait de profil.",
        "tower_card": "Cartes de cette tour. Collecte-les pour la débloquer et l'améliorer.",
        "equipment": "Une pièce d'équipement pour le héros.",
        "chip": "Une puce qui s'insère dans l'équipement du héros.",
    },
)
