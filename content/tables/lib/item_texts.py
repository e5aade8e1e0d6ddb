"""What the item popup says of the items that are made in bulk, in any language: each language's script gives the same
few sentences, and this puts them beside the items that they describe."""

from boxes import boxes
from gear import chips, equipment
from tablekit import write

SENTENCES = ("alike_box", "box", "avatar", "frame", "tower_card", "equipment", "chip")


def _rows(sentences):
    for box in boxes():
        yield box.item, sentences["alike_box" if box.alike else "box"]
    for n in range(1, 13):
        yield f"PROFILE_AVATAR_{n}", sentences["avatar"]
    for n in range(1, 6):
        yield f"PROFILE_FRAME_{n}", sentences["frame"]
    for n in range(1, 12):
        yield f"TOWERCARD_TOWER{n}", sentences["tower_card"]
    for piece in equipment():
        yield piece.name, sentences["equipment"]
    for chip in chips():
        yield chip.name, sentences["chip"]


def write_descriptions(language, sentences):
    """Prints the column `language` of every description; `sentences` has a text for each of SENTENCES."""
    missing = set(SENTENCES) - set(sentences)
    if missing:
        raise SystemExit(f"no {language} text for {', '.join(sorted(missing))}")
    write({"key": f"Item_Desc_{item}", language: text} for item, text in _rows(sentences))
