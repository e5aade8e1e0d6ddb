"""What a lost battle pays by the wave reached: the stage's amount less the offset, and nothing for an offset of -1."""

from tablekit import write

NOTHING = -1


def consolation(wave):
    return {
        "wave": wave,
        "gold": 30 * wave,
        "random_tower": wave // 4,
        "random_tower_offset": NOTHING,
        "trait_stone_offset": 1 if wave >= 10 else NOTHING,
        "random_equipment_scroll_offset": 1 if wave >= 8 else NOTHING,
        "random_equipment_offset": NOTHING,
        "random_chip_offset": NOTHING,
    }


write(consolation(wave) for wave in range(1, 21))
