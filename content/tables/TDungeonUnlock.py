"""Each stage of the equipment dungeon after the first opens with an account level."""

from campaign import stages
from tablekit import write

write(
    {"dungeonType": "EQUIP_DUNGEON", "dungeonStage": stage, "unlockLevel": 4 + 2 * stage}
    for stage in stages("EQUIP_DUNGEON")[1:]
)
