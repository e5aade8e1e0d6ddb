// Tells what an item is: its icon, name, grade and count, and by its family its stats, its description, what a box may
// hold, a skin's skill and where to get more. Every item cell of the game opens it.
//
//     PopupItemInfo::Open(eItem::GEM, 0, eCountMode::Owned);
#pragma once

#include <cstdint>
#include <vector>

#include "game/shell/popups/popup_base.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

enum class eItem;
enum class ePathType;
enum class eStat;
struct TItem;
class CellItemViewCommon;
class SlotStat;

/// Owned shows how many the player has; Provided the amount on offer.
enum class eCountMode { Owned, Provided };

/// One "go there" row of the popup.
class SlotPath final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void SetData(ePathType pathType);

private:
    void OnClickButton();

    Ref<engine::Text> txtLabel;
    Ref<engine::Button> btnPath;
    ePathType _pathType{};
};

class PopupItemInfo final : public PopupBase {
public:
    /// Amounts keep their 64 bits: a reward of gold may well be more than two billion.
    static void Open(eItem itemId, int64_t amount, eCountMode countMode);

    void Bind(engine::Binder& binder) override;
    void SetData(eItem itemId, int64_t amount, eCountMode countMode);

    /// The pairs that the stat section shows for an item; empty when it has none.
    static std::vector<std::pair<eStat, double>> CollectStats(const TItem& spec);
    /// What the count line counts in the Owned mode.
    static int64_t OwnedAmount(const TItem& spec);
    /// The distinct prizes of a random box with an item row, rarest first, each with the count of its first chest.
    static std::vector<std::pair<eItem, int64_t>> BoxContents(int groupId);
    static bool SortByRarityDesc(eItem a, eItem b);

private:
    static constexpr size_t kMaxContentCells = 20;

    void SetHeader();
    bool SetStats();
    void SetDescription(bool isHidden);
    void ShowBoxContents();
    void ClearBoxContents();
    void SetSkinSkill();
    void SetPaths(bool isHidden);
    int64_t DisplayAmount() const;
    bool IsSkin() const;

    void OnClickPercent();
    void OnClickOpenSelectBox();

    Ref<CellItemViewCommon> cellIcon;
    Ref<engine::Text> txtName;
    Ref<engine::Text> txtCount;
    std::vector<Ref<Node>> gradeObjects;
    Ref<Node> goDescSection;
    Ref<engine::Text> txtDesc;
    Ref<Node> goRewardRoot;
    Ref<Node> trRewardCellRoot;
    Ref<Node> goQuestionButton;
    Ref<Node> goSkillSection;
    Ref<engine::Image> imgSkillIcon;
    Ref<engine::Text> txtSkillName;
    Ref<engine::Text> txtSkillDesc;
    Ref<Node> goPathSection;
    std::vector<Ref<SlotPath>> listSlotPath;
    Ref<Node> goStatSection;
    std::vector<Ref<SlotStat>> listSlotStat;
    std::vector<Ref<engine::RectTransform>> listSort;
    Ref<Node> btnPercent;
    Ref<Node> btnOpenSelectBox;

    eItem _itemId{};
    int64_t _amount = 0;
    eCountMode _countMode = eCountMode::Provided;
    const TItem* _spec = nullptr;
    std::vector<Ref<CellItemViewCommon>> _listRewardCell;
};

}  // namespace game
