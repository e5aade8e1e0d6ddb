// Lists by rank the ability cards that a battle can offer for one tower, or for the hero, with the level that each
// locked one needs.
#pragma once

#include "game/shell/popups/popup_base.h"

namespace engine {
class ScrollView;
}

namespace game {

enum class eTowerType;
class SlotSkillCard;
struct TTowerAbility;

/// The cards of one rank. It keeps the slots that it has made, and hides itself when it has no card.
class AbilityCardRank final : public engine::Component {
public:
    struct Entry {
        const TTowerAbility* card;
        bool isLocked;
        int unlockLevel;
    };

    void Bind(engine::Binder& binder) override;
    /// Shows those of its own rank.
    void SetData(const std::vector<Entry>& entries);

private:
    Ref<SlotSkillCard> GetOrCreateSlot(size_t index);

    int _rank = 1;
    std::string slotSkillCardPrefab = "SlotSkillCard";
    Ref<Node> _cardParent;
    std::vector<Ref<SlotSkillCard>> slotCache;
};

class PopupTowerAbilityInfo final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;

    /// The tower's cards, locked by its level.
    void SetData(eTowerType towerType);
    /// The hero's cards, locked by the trait level.
    void SetDataForTrait();

private:
    void RebuildCards(eTowerType owner, int level, int (*unlockLevelOf)(const TTowerAbility&));

    std::vector<Ref<AbilityCardRank>> rankCardParents;
    Ref<engine::ScrollView> _scroll;
};

}  // namespace game
