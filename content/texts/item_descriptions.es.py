"""What the item popup says in Spanish of the items that are made in bulk."""

from item_texts import write_descriptions

write_descriptions(
    "es",
    {
        "alike_box": "Se abre en uno de los premios de abajo, y un montón entero da el mismo premio.",
        "box": "Se abre en uno de los premios que contiene.",
        "avatar": "Un retrato para tu perfil.",
        "frame": "Un marco para el retrato de tu perfil.",
        "tower_card": "Cartas de esta torre. Reúnelas para desbloquearla y mejorarla.",
        "equipment": "Una pieza de equipo para el héroe.",
        "chip": "Un chip que encaja en el equipo del héroe.",
    },
)
