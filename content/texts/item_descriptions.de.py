"""What the item popup says in German of the items that are made in bulk."""

from item_texts import write_descriptions

write_descriptions(
    "de",
    {
        "alike_box": "Öffnet sich zu einem der Preise unten, und ein ganzer Stapel ergibt denselben Preis.",
        "box": "Öffnet sich zu einem der Preise, die sie enthält.",
        "avatar": "Ein Porträt für dein Profil.",
        "frame": "Ein Rahmen für dein Profilporträt.",
        "tower_card": "Karten dieses Turms. Sammle sie, um ihn freizuschalten und zu verbessern.",
        "equipment": "Ein Ausrüstungsteil für den Helden.",
        "chip": "Ein Chip, der in die Ausrüstung des Helden passt.",
    },
)
