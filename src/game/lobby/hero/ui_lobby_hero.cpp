#include "game/lobby/hero/ui_lobby_hero.h"

#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/gamedata/lobby_enums.h"

namespace game {
namespace {

struct HeroTabState {
    UILobbyHero::EquipAnimEvent onRequestEquipAnim;
    engine::Event<eEquipmentType> onRequestEnhanceFx;
    bool isPlayingEquipAnim = false;
};

HeroTabState& State() {
    return engine::Engine::Service<HeroTabState>();
}

}  // namespace

UILobbyHero::EquipAnimEvent& UILobbyHero::OnRequestEquipAnim() {
    return State().onRequestEquipAnim;
}
engine::Event<eEquipmentType>& UILobbyHero::OnRequestEnhanceFx() {
    return State().onRequestEnhanceFx;
}
void UILobbyHero::BeginEquipAnim() {
    State().isPlayingEquipAnim = true;
}
bool UILobbyHero::IsPlayingEquipAnim() {
    return State().isPlayingEquipAnim;
}

}  // namespace game
