"""Each stage of the equipment dungeon after the first opens with an account level, one level a stage, so that the
campaign's own experience takes a player to the last of them."""

from campaign import stages
from tablekit import write

write(
    {"dungeonType": "EQUIP_DUNGEON", "dungeonStage": stage, "unlockLevel": 4 + stage}
    for stage in stages("EQUIP_DUNGEON")[1:]
)
