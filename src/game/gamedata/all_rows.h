// Every row class, for the two files that walk all tables. Anything else includes only the rows that it reads.
#pragma once

#include "game/gamedata/rows/ark_rows.h"
#include "game/gamedata/rows/dome_rows.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/gamedata/rows/event_rows.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/mission_rows.h"
#include "game/gamedata/rows/option_rows.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/gamedata/rows/skin_rows.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/rows/tower_rows.h"
