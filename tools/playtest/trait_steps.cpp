// A trait ladder climbed part of the way, so that a script can learn the next rung by taps.
#include "game/save/pd_manager.h"
#include "game/save/player_trait.h"
#include "playtest/player_steps.h"

namespace playtest {
namespace {

const ScriptStep kTraitLevel{"trait-level N", "Sets the trait level, without charging for it",
                             [](Driver& driver, const Words& words) {
                                 AwaitPlayer(driver);
                                 game::PlayerTrait& traits = *game::PDManager::Data().Trait;
                                 const int level = words.Int(0);
                                 if (level < 0 || level > traits.MaxLevel) throw Failure("no such trait level");
                                 traits.Level = level;
                                 traits.UpdateMetaData();
                                 traits.UpdateStat();
                                 game::PDManager::RequestSaveAll();
                                 traits.OnLevelUp.Dispatch();
                             }};

}  // namespace
}  // namespace playtest
