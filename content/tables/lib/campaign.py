"""How long each stage type is, and the shape that its stages share. The stages and their rewards both follow this."""

from bestiary import ELITES, KINDS, SPECIAL_ELITES

# Clearing the last stage of a type is never counted, so no condition may ask for it.
STAGE_COUNT = {"NORMAL": 61, "ELITE": 31, "EQUIP_DUNGEON": 21, "SHIELD_DUNGEON": 31}

METEORITE, RAIDER_DRONE, SHADOW_FIGHTER = 11001, 31002, 31003
FIRST_KINDS = [METEORITE, RAIDER_DRONE, SHADOW_FIGHTER]
# The rest come in a few at a time after the first stage, in the bestiary's order.
LATER_KINDS = [kind.uid for kind in KINDS if kind.uid not in FIRST_KINDS]
ELITE_KINDS = [kind.uid for kind in ELITES + SPECIAL_ELITES]
BOSSES = [14001, 24001, 34001, 44001, 54001]
NEWEST_IN_A_WAVE = 2
ELITE_SHARE = 0.5


def stages(stage_type):
    return range(1, STAGE_COUNT[stage_type] + 1)


def kinds_of_wave(stage_type, stage, wave, wave_count):
    """The first stage knows three kinds. Each later wave of the campaign and of the elite stages may bring one more,
    until every kind has come; a wave has the first two and the newest two. Each elite wave also has one elite kind of
    its own, and the elite stages end with a boss each."""
    known = min(len(FIRST_KINDS), 1 + (wave + stage - 1) // 4)
    if stage_type not in ("NORMAL", "ELITE"):
        return FIRST_KINDS[:known]
    later_waves = (STAGE_COUNT[stage_type] - 1) * wave_count
    done = (stage - 2) * wave_count + wave
    if stage > 1:
        known = len(FIRST_KINDS) + -(-len(LATER_KINDS) * done // later_waves)
    # The first two kinds stay the bulk of every wave, and the newest ones join them.
    kinds = FIRST_KINDS[:2] + LATER_KINDS[max(0, known - len(FIRST_KINDS) - NEWEST_IN_A_WAVE) : known - len(FIRST_KINDS)]
    if stage == 1:
        kinds = FIRST_KINDS[:known]
    if stage_type == "ELITE":
        elite_waves = STAGE_COUNT[stage_type] * wave_count
        kinds.append(ELITE_KINDS[((stage - 1) * wave_count + wave - 1) * len(ELITE_KINDS) // elite_waves])
    return kinds


def weights_of_wave(stage_type, kinds):
    """The oldest kinds of a wave are the most common ones, and its elite is rare."""
    weights = [3, 2, 1, 1]
    if stage_type != "ELITE":
        return weights[: len(kinds)]
    return weights[: len(kinds) - 1] + [ELITE_SHARE]


def stage_toughness(stage_type, stage, toughness, toughness_per_stage, early_toughness):
    """The percent added to the enemies' health. Each stage adds toughness_per_stage, and early_toughness more at the
    first that fades out by the last: a player grows fastest in the first stages, when every upgrade is cheap."""
    done = stage - 1
    span = STAGE_COUNT[stage_type] - 1
    return round(toughness + toughness_per_stage * done + early_toughness * done * (1 - done / span / 2))


def waves(stage_type, wave_count, toughness, toughness_per_stage, early_toughness=0):
    """The rows of every stage of a type."""
    for stage in stages(stage_type):
        hp_up = stage_toughness(stage_type, stage, toughness, toughness_per_stage, early_toughness)
        for wave in range(1, wave_count + 1):
            kinds = kinds_of_wave(stage_type, stage, wave, wave_count)
            is_boss_wave = stage_type == "ELITE" and wave == wave_count
            yield {
                "stage": stage,
                "stage_hp_up": hp_up,
                "stage_attack_up": hp_up // 3,
                "enemies": kinds,
                "weights": weights_of_wave(stage_type, kinds),
                "bosses": [BOSSES[(stage - 1) % len(BOSSES)]] if is_boss_wave else [],
                "count": 5 + wave,
                "batches": 3,
                # The first wave starts during the close-up, when the top edge is still mid-screen.
                "spawn_points": "top" if wave == 1 else "",
                "hp_up": 15 * (wave - 1),
                "attack_up": 4 * (wave - 1),
                "interval": 1.5,
                "duration": 6,
            }
