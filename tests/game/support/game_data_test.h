#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "game/helpers/facade.h"
#include "support/test_platform.h"

namespace support {

/// Loads the shipped tables and texts into the running engine, as the start-up does. Throws when that fails.
void LoadShippedGameData();

/// A headless platform and an engine with the packed content, and the real tables and English texts loaded.
class GameDataTest : public testing::Test {
protected:
    GameDataTest() { LoadShippedGameData(); }
    ~GameDataTest() override { game::Facade::Player.reset(); }

    TestPlatform _platform{PackedContentFolder()};
    engine::Engine _engine{{.contentFolder = PackedContentFolder().string()}};
};

}  // namespace support
