"""A piece's attack grows with its grade and its rarity. A weapon gives twice as much as the other slots."""

from gear import equipment
from tablekit import write

POWER_BY_RARITY = {1: 1, 2: 1.4, 3: 1.9, 4: 2.6, 5: 3.5}


def piece_row(piece):
    attack = (3 * piece.number - 1) * POWER_BY_RARITY[piece.rarity] * (2 if piece.slot == "WEAPON" else 1)
    return {
        "item_id": piece.name,
        "atk_value": round(attack),
        "disassemble_count": (piece.number + 1) * 2 ** (piece.rarity - 1),
    }


write(piece_row(piece) for piece in equipment())
