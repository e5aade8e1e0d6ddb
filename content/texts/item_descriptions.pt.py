"""What the item popup says in Brazilian Portuguese of the items that are made in bulk."""

from item_texts import write_descriptions

write_descriptions(
    "pt",
    {
        "alike_box": "Abre em um dos prêmios abaixo, e uma pilha inteira dá o mesmo prêmio.",
        "box": "Abre em um dos prêmios que contém.",
        "avatar": "Um retrato para o seu perfil.",
        "frame": "Uma moldura para o retrato do seu perfil.",
        "tower_card": "Cartas desta torre. Colete-as para desbloqueá-la e melhorá-la.",
        "equipment": "Uma peça de equipamento para o herói.",
        "chip": "Um chip que se encaixa no equipamento do herói.",
    },
)
