"""The regular and elite enemies. Their rows, their texts and the stages all read this.

A uid is tribe, grade and number: 21003 is the third regular insect, 22003 its elite twin, and 23001 an insect that
exists only as an elite. The lobby reads the grade. Speed 10 is one world unit a second. `takes` is the percent added to
the damage of an element, so a negative number is a resistance.
"""

from dataclasses import dataclass, field, replace

TRIBES = {1: "Meteo", 2: "Insect", 3: "Rebel", 4: "Pathogen", 5: "Marine"}


@dataclass(frozen=True)
class Kind:
    uid: int
    name: str
    move: str
    speed: float
    hp: int
    attack: int
    desc: str
    trait: str
    delay: float = 0  # none: it crashes
    range: float = 0  # none: it has to touch the dome
    takes: dict = field(default_factory=dict)
    skills: dict = field(default_factory=dict)
    twin: str = ""
    twin_skills: dict = field(default_factory=dict)

    @property
    def is_elite(self):
        return self.uid // 1000 % 10 > 1

    @property
    def attack_type(self):
        return "Ranged" if self.range else "Melee" if self.delay else "Crash"


def aura(radius, seconds, every):
    return dict(DETECT_RADIUS=radius, AURA_VIEW_SCALE=radius, AURA_DURATION=seconds, AURA_BASE_COOLDOWN=every,
                AURA_COOLDOWN_VARIANCE=1)


KINDS = [
    Kind(11001, "Meteorite", "straight", 6, 80, 40, "A lump of rock on a collision course.",
         "Crashes into the dome. The more it is cracked, the softer it lands.",
         skills=dict(MAX_DMG_REDUCTION=50), twin="Magma Boulder"),
    Kind(11002, "Shatterstar", "converge", 6, 100, 45, "A brittle star with a grudge.",
         "Crashes into the dome. Breaks into shards when it is shot down.", takes=dict(PHYSICS=25),
         skills=dict(SPLIT_COUNT=2, FRAGMENT_SCALE=0.7, FRAGMENT_OFFSET=0.6, MAX_DMG_REDUCTION=40, SPLIT_STAT_DECAY=0.65),
         twin="Nova Star", twin_skills=dict(SPLIT_COUNT=3, FRAGMENT_OFFSET=0.8, SPLIT_STAT_DECAY=0.8)),
    Kind(11003, "Fire Meteorite", "converge", 11, 55, 50, "It burns up on the way, but never quite enough.",
         "Very fast. Crashes into the dome.", takes=dict(ICE=40, POISON=-30),
         skills=dict(MAX_DMG_REDUCTION=40), twin="Ghostfire Meteor"),
    Kind(11004, "Cosmic Cube", "straight", 4, 210, 35, "Something is locked inside, and every hit loosens the lid.",
         "Grows as it is hit, and then crashes harder. Finish what you start.", takes=dict(ENERGY=-30, MECH=25),
         skills=dict(MAX_ATK_INCREASE=150, MAX_SCALE_INCREASE=35), twin="Pandora Cube"),
    Kind(11005, "Scout Drone", "zigzag", 6, 75, 14, "An ancient probe that still reports to nobody.",
         "Drops bombs. Vanishes every few seconds.", delay=2, range=1.4, takes=dict(ENERGY=25),
         skills=dict(ENEMY_STEALTH_COOLDOWN=4.5, ENEMY_STEALTH_DURATION=1.8), twin="Overseer Drone"),
    Kind(21001, "Spikeshell Beetle", "converge", 5, 150, 14, "All shell and no manners.",
         "Bites at the dome.", delay=1.5, takes=dict(PHYSICS=-25, POISON=30), twin="Ironthorn Beetle"),
    Kind(21002, "Mutated Stinger", "zigzag", 7, 85, 11, "It never travels without its young.",
         "Leaves its young behind when it dies.", delay=1.2, takes=dict(ICE=25),
         skills=dict(SPLIT_COUNT=2, FRAGMENT_SCALE=0.7, FRAGMENT_OFFSET=0.35, SPLIT_STAT_DECAY=0.65),
         twin="Stinger Queen", twin_skills=dict(SPLIT_COUNT=3, FRAGMENT_OFFSET=0.6, SPLIT_STAT_DECAY=0.8)),
    Kind(21003, "Mutated Bat", "zigzag_wide", 7, 65, 10, "It hunts by shrieking, in a place without sound.",
         "Flits from side to side and spits from a distance.", delay=1.8, range=1.3, takes=dict(POISON=-30, ENERGY=25),
         twin="Blood Bat"),
    Kind(21004, "Silk Hunter", "straight", 8, 130, 16, "Nobody has found what its thread hangs from.",
         "Climbs out of the way when it is hurt. Cannot be stunned.", delay=1.5, takes=dict(POISON=25),
         skills=dict(SILK_CLIMB_TRIGGER_PCT=35, SILK_CLIMB_DISTANCE=1.1, SILK_CLIMB_TIME=0.5),
         twin="Silk Widow", twin_skills=dict(SILK_CLIMB_TRIGGER_PCT=20)),
    Kind(21005, "Biotick", "converge", 6, 90, 30, "A walking sack of medicine, for the wrong side.",
         "Heals the enemies around it when it bursts.", takes=dict(POISON=-40, PHYSICS=25),
         skills=dict(HEAL_PCT=25, DETECT_RADIUS=1.3), twin="Bloated Biotick", twin_skills=dict(HEAL_PCT=50, DETECT_RADIUS=2.2)),
    Kind(31001, "Excavator", "converge_centre", 4, 220, 22, "A mining rig that has found something better to dig.",
         "Slow and tough. Drills into the dome.", delay=1.8, takes=dict(MECH=-30, ENERGY=30), twin="Core Driller"),
    Kind(31002, "Raider Drone", "zigzag", 7, 70, 12, "A cheap rebel drone that weaves in and opens fire.",
         "Shoots from a distance.", delay=2, range=1.5, takes=dict(ENERGY=25), twin="Raider Ace"),
    Kind(31003, "Shadow Fighter", "converge", 6, 110, 18, "By the time you see it, it has already aimed.",
         "Stays in stealth until it opens fire.", delay=2.5, range=2, takes=dict(PHYSICS=-20), twin="Eclipse Fighter"),
    Kind(31004, "Reaper", "straight", 5, 140, 24, "The rebels' gunship. It comes for whatever is left.",
         "Shoots hard from far away.", delay=2.8, range=2.6, takes=dict(ICE=-25, MECH=25), twin="Grim Harvester"),
    Kind(41001, "Conflict Entity", "zigzag", 6, 120, 14, "Two germs in one body. They agree only about you.",
         "Lashes at the dome.", delay=1.3, takes=dict(POISON=-30, ICE=25), twin="Discord Entity"),
    Kind(41002, "Energy Virus", "converge", 5, 110, 12, "It stores every shock that it has ever taken.",
         "Shields the enemies around it when it dies.", delay=1.5, takes=dict(ENERGY=-40, PHYSICS=25),
         skills=dict(SHIELD_HEAL_PCT=25, DETECT_RADIUS=1.3),
         twin="Overload Virus", twin_skills=dict(SHIELD_HEAL_PCT=50, DETECT_RADIUS=2.2)),
    Kind(41003, "Rapid Virus", "converge", 7, 95, 10, "Its haste is catching.",
         "Raises a field that speeds up the enemies in it.", delay=1, takes=dict(ICE=30),
         skills=aura(1.1, 2, 4), twin="Fever Virus", twin_skills=aura(1.8, 2.5, 4)),
    Kind(41004, "Phantom Virus", "straight", 5, 120, 13, "No test has ever found it, or its friends.",
         "Shoots, and raises a field that hides the enemies in it.", delay=2.2, range=1.8, takes=dict(PHYSICS=-25, ENERGY=25),
         skills=aura(1, 1.8, 5), twin="Wraith Virus", twin_skills=aura(1.7, 2.2, 5)),
    Kind(51001, "Swift Fish", "converge", 6, 70, 10, "It swims the solar wind in sudden dashes.",
         "Dashes forward every few seconds.", delay=1, takes=dict(ICE=-30, ENERGY=30),
         skills=dict(MOVE_SPEED_BOOST_PCT=180, SKILL_COOLDOWN=3, SKILL_COOLDOWN_VARIANCE=1, SKILL_DURATION=0.8),
         twin="Riptide Fish"),
    Kind(51002, "Boneblade Fish", "zigzag_wide", 6, 105, 17, "It was eaten long ago, and has not forgiven anyone.",
         "Speeds up at every turn.", delay=1.4, takes=dict(POISON=-40, PHYSICS=25),
         skills=dict(MOVE_SPEED_BOOST_PCT=90, SKILL_DURATION=0.9), twin="Bloodblade Fish"),
    Kind(51003, "Armored Crab", "straight", 4, 240, 20, "It shelters the swarm behind its claws.",
         "Stops piercing shots until it reaches the dome.", delay=1.8, takes=dict(PHYSICS=-30, ENERGY=30), twin="King Crab"),
    Kind(51004, "Abyssal Angler", "converge", 6, 150, 19, "When the light goes out, it is still coming.",
         "Hides when it is badly hurt. Cannot be burned.", delay=1.6, takes=dict(ICE=-25, MECH=25),
         skills=dict(PHASE_HP_INTERVAL_PCT=40), twin="Trench Angler"),
]

# Fired by the vessel, and in no wave.
DRILL = Kind(31005, "Ore Breaker", "converge_centre", 9, 120, 45, "A drill with an engine and no brakes.",
             "Crashes into the dome. Can be shot down.")

SPECIAL_ELITES = [
    Kind(13001, "Alien Golem", "straight", 3.5, 1300, 55, "A mountain that does not know when it is beaten.",
         "Hurls rocks, and splits twice.", delay=2.8, range=1.8, takes=dict(POISON=-40, MECH=25),
         skills=dict(SPLIT_COUNT=2, FRAGMENT_SCALE=0.8, FRAGMENT_OFFSET=1.1, MAX_DMG_REDUCTION=40, SPLIT_STAT_DECAY=0.65)),
    Kind(13002, "Swiftblade Comet", "zigzag_wide", 6, 1300, 320, "It has cut through three moons without slowing.",
         "Cannot be slowed or stunned. Its crash cannot be blocked.", takes=dict(ICE=-40, PHYSICS=25),
         skills=dict(MAX_DMG_REDUCTION=60)),
    Kind(23001, "Armored Mantis", "converge_centre", 3.5, 2600, 32, "It bows once before it begins.",
         "Stops piercing shots. Strikes very fast at the dome.", delay=0.8, takes=dict(PHYSICS=-30, POISON=30)),
    Kind(23002, "Mirage Moth", "zigzag", 4.5, 1700, 42, "Look at its wings and you will miss.",
         "When hurt, it raises a field in which enemies evade.", delay=2.2, range=2, takes=dict(ENERGY=-25, ICE=30),
         skills=dict(AVOID_FIELD_TRIGGER_PCT=25, AVOID_FIELD_RADIUS=1.7, AURA_VIEW_SCALE=1.7, AVOID_FIELD_TICK=0.25,
                     AVOID_FIELD_DURATION=2.5)),
    Kind(33001, "Specter", "straight", 4.5, 1500, 48, "A rebel pilot who jumped once too often.",
         "Teleports when hit, and returns with a shield.", delay=2.2, range=2.2, takes=dict(PHYSICS=-25, ENERGY=25),
         skills=dict(TELEPORT_COOLDOWN=5, SHIELD_HEAL_PCT=8)),
    Kind(33002, "Orebreaker Vessel", "straight", 4, 2300, 45, "It cracks asteroids for a living. Your dome is a day off.",
         "Launches drills, and the faster the more it is damaged.", delay=3.6, range=3.6, takes=dict(MECH=-30, ENERGY=25),
         skills=dict(PHASE_HP_INTERVAL_PCT=25, PHASE_ATKDELAY_REDUCE_PCT=18)),
    Kind(43001, "Pathogenic", "converge", 4.5, 2000, 50, "Mostly mouth.",
         "Heals itself with every bite.", delay=1.6, takes=dict(POISON=-40, ICE=25), skills=dict(LIFESTEAL_PCT=3)),
    Kind(43002, "Rejuvenation Star", "converge", 4, 1900, 46, "Whatever you cut off grows back, on all of them.",
         "When hurt, it stops to heal the enemies around it.", delay=1.8, takes=dict(ENERGY=-25, POISON=30),
         skills=dict(DAMAGE_TRIGGER_PCT=30, AURA_DURATION=1.5, TICK_INTERVAL=0.5, HEAL_PCT=12, DETECT_RADIUS=1.9)),
    Kind(53001, "Mutated Squid", "converge", 5.5, 1900, 60, "It strikes, blinds you and is gone.",
         "Its ink weakens all your units for a while.", delay=2, takes=dict(ICE=-30, ENERGY=30),
         skills=dict(INK_ATK_REDUCE_PCT=25, SKILL_DURATION=3, SKILL_COOLDOWN=8, RETREAT_HEIGHT=1.5)),
]


def twin_of(kind):
    """Frail kinds gain more than tough ones, so that every elite is a fight of about the same length."""
    return replace(kind, uid=kind.uid + 1000, name=kind.twin, speed=round(kind.speed * 0.7, 1), hp=700 + kind.hp * 7,
                   attack=kind.attack * (3 if kind.delay else 5), skills=kind.skills | kind.twin_skills)


ELITES = [twin_of(kind) for kind in KINDS]
EVERY_KIND = KINDS + [DRILL] + ELITES + SPECIAL_ELITES
