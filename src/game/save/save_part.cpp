/*
 * Links a part to the save that holds it and requests saves under the part's own type.
 */
#include "game/save/save_part.h"

#include "base/format.h"
#include "game/save/pd_manager.h"

namespace game {

PlayerData& IPlayerDataBase::Root() const {
    // A part that SetBindingData has not bound yet ends up here too.
    if (!_playerData) throw engine::NullReference(base::Format("The part {0} belongs to no save any more.", _type));
    return *_playerData;
}

void IPlayerDataBase::RequestSave() const {
    PDManager::RequestSave(_type);
}

void IPlayerDataBase::SaveAtOnce() const {
    RequestSave();
    PDManager::SaveImmediately().Forget();
}

}  // namespace game
