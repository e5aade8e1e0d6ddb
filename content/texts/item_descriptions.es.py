"""What the item popup says in Spanish of the items that are made in bulk: boxes, profile items, tower cards, gear and
chips."""

from boxes import boxes
from gear import chips, equipment
from tablekit import write


def rows():
    for box in boxes():
        if box.alike:
            yield box.item, "Se abre en uno de los premios de abajo, y un montón entero da el mismo premio."
        else:
            yield box.item, "Se abre en uno de los premios que contiene."
    for n in range(1, 13):
        yield f"PROFILE_AVATAR_{n}", "Un retrato para tu perfil."
    for n in range(1, 6):
        yield f"PROFILE_FRAME_{n}", "Un marco para el retrato de tu perfil."
    for n in range(1, 12):
        yield f"TOWERCARD_TOWER{n}", "Cartas de esta torre. Reúnelas para desbloquearla y mejorarla."
    for piece in equipment():
        yield piece.name, "Una pieza de equipo para el héroe."
    for chip in chips():
        yield chip.name, "Un chip que encaja en el equipo del héroe."


write({"key": f"Item_Desc_{item}", "es": text} for item, text in rows())
