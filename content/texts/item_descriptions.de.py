"""What the item popup says in German of the items that are made in bulk: boxes, profile items, tower cards, gear and
chips."""

from boxes import boxes
from gear import chips, equipment
from tablekit import write


def rows():
    for box in boxes():
        if box.alike:
            yield box.item, "Öffnet sich zu einem der Preise unten, und ein ganzer Stapel ergibt denselben Preis."
        else:
            yield box.item, "Öffnet sich zu einem der Preise, die sie enthält."
    for n in range(1, 13):
        yield f"PROFILE_AVATAR_{n}", "Ein Porträt für dein Profil."
    for n in range(1, 6):
        yield f"PROFILE_FRAME_{n}", "Ein Rahmen für dein Profilporträt."
    for n in range(1, 12):
        yield f"TOWERCARD_TOWER{n}", "Karten dieses Turms. Sammle sie, um ihn freizuschalten und zu verbessern."
    for piece in equipment():
        yield piece.name, "Ein Ausrüstungsteil für den Helden."
    for chip in chips():
        yield chip.name, "Ein Chip, der in die Ausrüstung des Helden passt."


write({"key": f"Item_Desc_{item}", "de": text} for item, text in rows())
