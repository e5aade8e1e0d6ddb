// Explains one ability card: alone, with the towers that it needs, or in the chain that it belongs to.
#pragma once

#include <vector>

#include "game/battle/in_game_data.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class SlotSkillCard;

/// A tower, and the rank that a card needs of it.
class SlotNeedAbility final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    /// Hides itself for a kind that has no row.
    void SetData(eTowerType towerType, int rank);

private:
    Ref<engine::Image> imgIcon;
    Ref<engine::Text> txtLevel;
};

/// The card alone.
class PanelSkillNormal : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    virtual void SetData(const TTowerAbility* ability);

protected:
    std::vector<Ref<SlotSkillCard>> slotSkillCards;
};

class PanelSkillCombination final : public PanelSkillNormal {
public:
    void Bind(engine::Binder& binder) override;
    void SetData(const TTowerAbility* ability) override;

private:
    /// The card's own tower, then its partner.
    std::vector<Ref<SlotNeedAbility>> slotNeedAbilities;
};

class PanelSkillChain final : public PanelSkillNormal {
public:
    /// The whole chain that the card is in, its head first.
    static CardList BuildChain(const TTowerAbility* ability);

    void SetData(const TTowerAbility* ability) override;
};

class PopupSkillInfo final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;

    void SetData(const TTowerAbility* ability);

private:
    Ref<PanelSkillNormal> panelNormal;
    Ref<PanelSkillNormal> panelBreakThrough;
    Ref<PanelSkillNormal> panelCombination;
    Ref<PanelSkillNormal> panelChain;
};

}  // namespace game
