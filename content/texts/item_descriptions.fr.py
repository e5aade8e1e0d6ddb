"""What the item popup says in French of the items that are made in bulk: boxes, profile items, tower cards, gear and
chips."""

from boxes import boxes
from gear import chips, equipment
from tablekit import write


def rows():
    for box in boxes():
        if box.alike:
            yield box.item, "S'ouvre sur l'un des prix ci-dessous, et toute une pile donne le même prix."
        else:
            yield box.item, "S'ouvre sur l'un des prix qu'elle contient."
    for n in range(1, 13):
        yield f"PROFILE_AVATAR_{n}", "Un portrait pour ton profil."
    for n in range(1, 6):
        yield f"PROFILE_FRAME_{n}", "Un cadre pour ton portrait de profil."
    for n in range(1, 12):
        yield f"TOWERCARD_TOWER{n}", "Cartes de cette tour. Collecte-les pour la débloquer et l'améliorer."
    for piece in equipment():
        yield piece.name, "Une pièce d'équipement pour le héros."
    for chip in chips():
        yield chip.name, "Une puce qui s'insère dans l'équipement du héros."


write({"key": f"Item_Desc_{item}", "fr": text} for item, text in rows())
