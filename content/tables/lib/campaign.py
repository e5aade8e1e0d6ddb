"""How long each stage type is, and the shape that its stages share. The stages and their rewards both follow this."""

# Clearing the last stage of a type is never counted, so no condition may ask for it.
STAGE_COUNT = {"NORMAL": 5, "ELITE": 5, "EQUIP_DUNGEON": 5, "SHIELD_DUNGEON": 5}

METEORITE, RAIDER_DRONE, SHADOW_FIGHTER = 11001, 31002, 31003


def stages(stage_type):
    return range(1, STAGE_COUNT[stage_type] + 1)


def waves(stage_type, wave_count, toughness, toughness_per_stage):
    """The rows of every stage of a type. Toughness is the percent added to the enemies' health."""
    for stage in stages(stage_type):
        hp_up = toughness + toughness_per_stage * (stage - 1)
        for wave in range(1, wave_count + 1):
            kinds = [METEORITE, RAIDER_DRONE, SHADOW_FIGHTER][: 1 + (wave + stage - 1) // 4]
            yield {
                "stage": stage,
                "stage_hp_up": hp_up,
                "stage_attack_up": hp_up // 3,
                "enemies": kinds,
                "weights": [3, 2, 1][: len(kinds)],
                "count": 5 + wave,
                "batches": 3,
                # The first wave starts during the close-up, when the top edge is still mid-screen.
                "spawn_points": "top" if wave == 1 else "",
                "hp_up": 15 * (wave - 1),
                "attack_up": 4 * (wave - 1),
                "interval": 1.5,
                "duration": 6,
            }
