"""What the item popup says in Brazilian Portuguese of the items that are made in bulk: boxes, profile items, tower cards, gear and
chips."""

from boxes import boxes
from gear import chips, equipment
from tablekit import write


def rows():
    for box in boxes():
        if box.alike:
            yield box.item, "Abre em um dos prêmios abaixo, e uma pilha inteira dá o mesmo prêmio."
        else:
            yield box.item, "Abre em um dos prêmios que contém."
    for n in range(1, 13):
        yield f"PROFILE_AVATAR_{n}", "Um retrato para o seu perfil."
    for n in range(1, 6):
        yield f"PROFILE_FRAME_{n}", "Uma moldura para o retrato do seu perfil."
    for n in range(1, 12):
        yield f"TOWERCARD_TOWER{n}", "Cartas desta torre. Colete-as para desbloqueá-la e melhorá-la."
    for piece in equipment():
        yield piece.name, "Uma peça de equipamento para o herói."
    for chip in chips():
        yield chip.name, "Um chip que se encaixa no equipamento do herói."


write({"key": f"Item_Desc_{item}", "pt": text} for item, text in rows())
