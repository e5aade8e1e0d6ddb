"""The levels of each science in TDomeScience.csv. The first comes free with the science."""

from tablekit import write

MAX_LEVEL = 20
# By science id: the value at level 1, and what each further level adds.
GROWTH = {1: (150, 25), 2: (2, 1), 3: (40, 8), 4: (10, 2), 5: (30, 6), 6: (2, 0.2), 7: (3, 0.5)}

write(
    {
        "scienceId": science,
        "statValue": first + step * (level - 1),
        "costType": "DOME_SKILL_STONE",
        "costValue": (2 + science) * level,
    }
    for science, (first, step) in GROWTH.items()
    for level in range(1, MAX_LEVEL + 1)
)
