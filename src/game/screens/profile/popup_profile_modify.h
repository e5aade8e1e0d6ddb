// The chooser of the avatar and the frame. Each cell shows its item together with the other part that is worn, so the
// player sees the face as others will.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class GridView;
class Image;
class Text;
}  // namespace engine

namespace game {

class UCTabGroup;

// Tab ids from the tab group are cast straight to these values, so their order must match the tabs
// in the layout. The names also form the title's text key.
QS_ENUM(eProfileModifyTab, AVATAR, FRAME);

class PopupProfileModify final : public PopupBase {
public:
    // A snapshot of one table row joined with the player's state when the list was built. Its
    // flags do not follow later changes; equipping rebuilds the list for that reason.
    struct ProfileItemData {
        eItem ItemType{};
        eProfileType ProfileType{};
        std::string Icon;
        bool IsOwned = false;
        bool IsEquipped = false;
    };

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Show() override;

    void OnTabSelect(eProfileModifyTab tab);
    void OnClickUse();

    /// Owned first, each part in table order.
    static std::vector<ProfileItemData> BuildList(eProfileType type);
    // Reflects the tab selected last, and is empty before the first selection.
    const std::vector<ProfileItemData>& ListData() const { return _listData; }

private:
    void OnSelectTab(int id);
    void UpdateView();
    void OnSlotClicked(const ProfileItemData& data);
    Ref<Node> MakeCell(int index);
    void ShowUseButton();

    Ref<engine::GridView> _loopGridView;
    Ref<UCTabGroup> _tabGroup;
    Ref<engine::Text> _txtTitle;
    Ref<Node> _goBtnUse;
    eProfileModifyTab _currentTab = eProfileModifyTab::AVATAR;
    // A copy rather than a pointer into _listData, so rebuilding the list cannot leave it
    // dangling. Empty means that nothing is chosen.
    std::optional<ProfileItemData> _selectedData;
    std::vector<ProfileItemData> _listData;
    // The worn pair, taken when a tab is selected and handed to the cells as the part they do not
    // supply themselves.
    engine::Sprite _currentAvatarSprite;
    engine::Sprite _currentFrameSprite;
};

// One grid cell. It knows nothing of the popup: it draws what SetData gives it and reports a tap
// through the stored action.
class SlotProfileItem final : public engine::Component {
public:
    using ProfileItemData = PopupProfileModify::ProfileItemData;
    using Action = std::function<void(const ProfileItemData&)>;

    void Bind(engine::Binder& binder) override;
    void SetData(const ProfileItemData& data, engine::Sprite currentAvatar, engine::Sprite currentFrame,
                 bool isSelected, Action onClick);

private:
    void OnClick();

    Ref<engine::Image> _imgAvatar;
    Ref<engine::Image> _imgFrame;
    Ref<Node> _goSelected;
    Ref<Node> _goEquipped;
    Ref<Node> _goLock;
    // Kept so that a tap can hand the item back to the action.
    ProfileItemData _data;
    Action _onClick;
};

}  // namespace game
