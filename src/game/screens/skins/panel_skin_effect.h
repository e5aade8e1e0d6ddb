// Where the abilities of the owned hero, core and dome skins are put on, within the limits per tower kind: a list of
// the skins whose ability exists at their level, filters by tower kind, and a row of slots for the kinds in use.
// One panel serves the three categories that have abilities.
#pragma once

#include <vector>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/save/skin_tables.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class DynamicScroller;
class PlayerAbilitySkin;
class TutorialTarget;

/// The icon of an ability's tower kind: the tower's own, or for the dome the skill of that skin.
std::string AbilityIconName(eSkinCategory category, int skinId);

class SlotSkinEffect final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetData(eSkinCategory category, int skinId);
    void UpdateView();
    /// Whether this row's equip button is the one that the skin tutorial points at.
    void SetTutorialTarget(bool isTarget);

    engine::Event<int> onClickEquip;
    engine::Event<int> onClickUnequip;

private:
    void OnClickEquip();
    void OnClickUnequip();

    eSkinCategory _category = eSkinCategory::CHARACTER;
    int _skinId = -1;
    std::vector<float> _values;
    Ref<engine::Image> _imgIcon;
    Ref<engine::Text> _txtDesc;
    Ref<engine::Text> _txtLevel;
    Ref<Node> _goEquip;
    Ref<Node> _goUnEquip;
    Ref<TutorialTarget> _tutorialTarget;
};

/// A tower kind in use, with a pip for each of its abilities that are on.
class SlotSkinEffectEquip final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetData(eSkinCategory category, eTowerType towerType);
    void UpdateView();

private:
    eSkinCategory _category = eSkinCategory::CHARACTER;
    eTowerType _towerType{};
    Ref<engine::Image> _imgIcon;
    std::vector<Ref<Node>> _goEquipCountSlot;
};

class SlotEffectFilter final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetTowerType(eSkinCategory category, eTowerType towerType);
    void SetData(bool isSelected);
    eTowerType TowerType() const { return _towerType; }

    engine::Event<eTowerType> onClick;

private:
    eTowerType _towerType{};
    Ref<Node> goSelected;
    Ref<Node> goAll;
    Ref<engine::Image> imgTower;
};

class PanelSkinEffect final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    eSkinCategory Category() const { return _category; }
    void Refresh();
    void InitData();
    void RefreshFilters();
    void RefreshEquipped();
    void RebindCells();
    const std::vector<int>& ListSkinIds() const { return _listSkinIds; }

    void OnClickEquip(int skinId);
    void OnClickUnequip(int skinId);
    void OnClickFilter();
    void OnClickFilterSlot(eTowerType towerType);

private:
    PlayerAbilitySkin& Part() const;
    /// The kinds of the owned skins that have an ability, in the order of their ids.
    std::vector<eTowerType> CollectTowerTypes() const;
    void AfterChange();

    eSkinCategory _category = eSkinCategory::CHARACTER;
    std::string _cellTemplate;
    eTowerType _currentTowerType{};
    std::vector<int> _listSkinIds;
    Ref<Node> _goFilterRoot;
    Ref<DynamicScroller> _scroller;
    std::vector<Ref<SlotEffectFilter>> _filters;
    std::vector<Ref<SlotSkinEffectEquip>> _equipment;
};

}  // namespace game
