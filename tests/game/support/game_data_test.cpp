/*
 * Loads the packed tables, then their texts, and initialises both; a failed load throws, so a
 * fixture's constructor can stop the test.
 */
#include "game/support/game_data_test.h"

#include <stdexcept>

#include "game/gamedata/spec_databases.h"

namespace support {

void LoadShippedGameData() {
    const auto spec = game::Facade::Spec();
    if (!spec->LoadFromBuiltin())
        throw std::runtime_error("The shipped game data did not load. Is the content packed?");
    spec->InitSpecData();
    spec->InitLocalizeData(game::SpecDataResourceLoader::Spec().GetSpecLanguage().value());
    spec->Initialize();
}

}  // namespace support
