"""The regular and elite enemies."""

from bestiary import DRILL, EVERY_KIND, KINDS, TRIBES
from tablekit import write


def row(kind):
    cells = {
        "id": f"enemy_{kind.uid}",
        "uid": kind.uid,
        "prefab_name": f"enemy_{kind.uid}",
        "icon": f"Ingame_Enemy_{kind.uid}",
        # The others may get the large place, which only a portrait fills.
        "lobbyPrefab": f"Lobby_Enemy_{kind.uid}" if kind in KINDS else "Lobby_Enemy",
        "isShowToolTip": kind not in (KINDS[0], DRILL),
        "tribe": TRIBES[kind.uid // 10000],
        "role": "E_ELITE" if kind.is_elite else "E_NORMAL",
        "move_type": kind.move,
        "speed": kind.speed,
        "attack_type": kind.attack_type,
        "attack": kind.attack,
        "attack_delay": kind.delay,
        "attack_range": kind.range,
        "hp": kind.hp,
    }
    for slot, (element, percent) in enumerate(kind.takes.items(), 1):
        cells |= {f"resist_damage_{slot}": element, f"resist_value_{slot}": percent}
    for slot, (skill, value) in enumerate(kind.skills.items(), 1):
        cells |= {f"skill_{slot}": skill, f"skill_value_{slot}": value}
    return cells


write(map(row, EVERY_KIND))
