#include "game/session/net_client_manager.h"

#include "game/gamedata/spec_databases.h"

namespace game {

std::optional<std::string> NetClientManager::GetLevelDataFromCache(std::string_view group,
                                                                   std::string_view levelId) const {
    return RuntimeSpecDataCache::Level().GetLevelData(group, levelId, storage::SpecDataSource::All);
}

}  // namespace game
