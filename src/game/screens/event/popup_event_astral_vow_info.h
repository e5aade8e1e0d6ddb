// What the star board can give: every row of its pool with its count and its chance of coming up.
#pragma once

#include <vector>

#include "engine/async/task.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class GridView;
}

namespace game {

struct TAstralVow;

class PopupEventAstralVowInfo final : public PopupBase {
public:
    static constexpr std::string_view SLOT_CELL = "AstralVowInfo_ItemSlot";
    static constexpr std::string_view KEY_JACKPOT_PCT = "Astral_Vow_JackPot_PCT";
    static constexpr std::string_view KEY_ITEM_NAME_COUNT = "UI_ITEM_NAME_COUNT";

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Show() override;

    void InitData();
    /// In percent. A jackpot row shows the jackpot's chance, and the others share the rest by weight.
    double GetAppearPercent(const TAstralVow& row) const;
    static std::string FormatPercent(double percent);
    const std::vector<const TAstralVow*>& Items() const { return _items; }

private:
    engine::Task<> ResetScrollPositionAsync();
    Ref<Node> OnGetItemByRowColumn(int index);

    Ref<engine::GridView> loopGridView;
    std::vector<const TAstralVow*> _items;
    int _normalTotalWeight = 0;
    double _jackpotPct = 0;
};

}  // namespace game
