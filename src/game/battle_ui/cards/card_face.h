// What every card on offer shows of its row: picture, name, description, badges, and the look of a breakthrough.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

enum class eTowerType;
struct TTowerAbility;

class CardFace : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    /// Null while it shows no card.
    const TTowerAbility* Ability() const { return _ability; }
    eTowerType TowerType() const;
    void RefreshBadges();
    void HideBadges();

protected:
    void ShowFace(const TTowerAbility& ability);
    bool IsBreakthrough() const;
    bool PlacesTower() const;
    bool IsChainOrCombo() const;

    const TTowerAbility* _ability = nullptr;
    Ref<engine::Image> imgIcon;

private:
    Ref<engine::Image> _imgTower;
    Ref<engine::Text> txtName;
    Ref<engine::Text> txtDesc;
    Ref<Node> goNewBadge;
    Ref<Node> _goChainBadge;
    Ref<Node> _goComboBadge;
    /// A card wears one of three looks: for an upgrade, for a new tower, for a breakthrough.
    std::vector<Ref<Node>> _normalObjs;
    std::vector<Ref<Node>> _newTowerObjs;
    std::vector<Ref<Node>> _specialObjs;
};

}  // namespace game
