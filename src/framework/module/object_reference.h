// Makes an interface element findable by its kind while it is enabled, so that a flying reward can aim at "the gold
// counter" without knowing the screen. Attributes: `referenceType`, `bounceScale`, `bounceDuration`; the link
// `bounceTarget` is the node that bounces, by default its own.
#pragma once

#include <vector>

#include "base/enum.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace framework {

QS_ENUM(eObjectRefType, None = -1, SAMPLE = 1,
        CURRENCY_GOLD = 100, CURRENCY_GEM, CURRENCY_ENERGY, CURRENCY_EQUIPDUNGEON, CURRENCY_GACHANORMAL, CURRENCY_GACHASPECIAL,
        LOBBY_HOME = 200, LOBBY_HERO, LOBBY_SKILL, LOBBY_SHOP, LOBBY_DUNGEON, LOBBY_CLEARREWARD, LOBBY_PATROL, LOBBY_ELITE, LOBBY_QUEST, LOBBY_EXP,
        FLY_TARGET_SELECT_TOWER_0 = 20, FLY_TARGET_SELECT_TOWER_1, FLY_TARGET_SELECT_TOWER_2, FLY_TARGET_SELECT_TOWER_3, FLY_TARGET_SELECT_TOWER_4, End);

class ObjectReference final : public engine::Component {
public:
    /// The first of its kind, or none. A newcomer takes the place of the one that left last.
    static engine::Ref<ObjectReference> TryGetReference(eObjectRefType type);
    static std::vector<engine::Ref<ObjectReference>> TryGetReferenceList(eObjectRefType type);

    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    eObjectRefType Type() const { return _type; }
    /// Registers under the new kind, even while disabled. For a currency's item, see game/helpers/item_extension.h.
    void ChangeReferenceType(eObjectRefType type);
    void Bounce();

private:
    void Add();
    void Remove();

    eObjectRefType _type = eObjectRefType::None;
    engine::Ref<engine::Node> _bounceTarget;
    float _bounceScale = 1.15f;
    float _bounceDuration = 0.15f;
    engine::Tween _bounceSeq;
};

}  // namespace framework
