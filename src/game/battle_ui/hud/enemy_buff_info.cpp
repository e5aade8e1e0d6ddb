/*
 * Fills the slots with the active dungeon buffs and keeps at most one explanation open through
 * taps. Each filled slot holds a callback into the panel, which closes the other popups before the
 * slot toggles its own.
 */
#include "game/battle_ui/hud/enemy_buff_info.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle_ui/battle_views.h"
#include "game/gamedata/rows/stage_rows.h"

namespace game {

QS_COMPONENT(InGameUIEnemyBuffSlot);
QS_COMPONENT(EnemyBuffInfo);

void InGameUIEnemyBuffSlot::Bind(engine::Binder& binder) {
    binder.Link("icon", _icon);
    binder.Link("descPopup", _descPopup);
    binder.Link("descText", _descText);
    binder.Handler("OnClickInfo", &InGameUIEnemyBuffSlot::OnClickInfo);
}

void InGameUIEnemyBuffSlot::SetData(const TShieldDungeonBuff& buff, Callback onInfoClicked) {
    _onInfoClicked = std::move(onInfoClicked);
    ShowIcon(_icon, buff.icon);
    // The text source holds the buff by reference, so the row must outlive its use here.
    _descText->SetSource([&buff] { return DungeonBuffDescription(buff); });
    HidePopup();
}

void InGameUIEnemyBuffSlot::OnClickInfo() {
    if (_onInfoClicked) _onInfoClicked(*this);
    _descPopup->SetActive(!_descPopup->IsActiveSelf());
}

void EnemyBuffInfo::Bind(engine::Binder& binder) {
    binder.Link("slots", _slots);
}

void EnemyBuffInfo::Show() {
    SetActive(true);
    FillSlots(_slots, ActiveDungeonBuffs(), [this](InGameUIEnemyBuffSlot& slot, const TShieldDungeonBuff* buff) {
        slot.SetData(*buff, [this](const InGameUIEnemyBuffSlot& clicked) { CloseOtherPopups(clicked); });
    });
}

void EnemyBuffInfo::CloseOtherPopups(const InGameUIEnemyBuffSlot& kept) {
    for (const auto& slot : _slots) {
        // The tapped slot is left alone, because closing it here would make the toggle that
        // follows open it again.
        if (slot != &kept) slot->HidePopup();
    }
}

}  // namespace game
