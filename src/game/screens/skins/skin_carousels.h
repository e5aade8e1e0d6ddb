// Strips of animated heroes in their skins that slide past by themselves, as decoration of the screens that carry
// them. The banner turns two cells over a list of skins; the scroller fills its width with cells and runs through
// every hero skin there is.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class RectTransform;
class Skeleton;
}  // namespace engine

namespace game {

/// One hero in a skin, holding a weapon skin.
class CharacterSkinPreview final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    /// A weapon skin below 0 is the one the player wears.
    void SetSkin(int characterSkinId, int weaponSkinId);
    /// What it wears, the player's weapon skin resolved; -1 before the first skin.
    int CharacterSkinId() const { return _characterSkinId; }
    int WeaponSkinId() const { return _weaponSkinId; }

private:
    std::string _animName{"Idle"};
    Ref<engine::Skeleton> _skeleton;
    int _characterSkinId = -1;
    int _weaponSkinId = -1;
};

/// Moves cells left by one step with a smooth start and stop; a cell that leaves on the left comes back on the right
/// with the next skin.
struct CarouselStep {
    float length = 0;
    float wrapLimit = 0;
    float wrapWidth = 0;
    float transitionTime = 0;
};

class CharacterSkinBanner final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    bool Build();
    int WeaponIdAt(int index) const;

private:
    engine::Task<> RunAsync(engine::CancellationToken token);
    engine::Task<> StepAsync(engine::CancellationToken token);

    Ref<CharacterSkinPreview> _cellA;
    Ref<CharacterSkinPreview> _cellB;
    std::vector<int> _skinIds;
    std::vector<int> _weaponSkinIds;
    float _pageWidth = 480;
    float _dwellTime = 2;
    float _transitionTime = 0.4f;
    std::vector<Ref<CharacterSkinPreview>> _cells;
    int _nextIdIndex = 0;
    engine::CancellationSource _cts;
};

class SkinAutoScroller final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { ReleaseAll(); }

    engine::Task<> Build(engine::CancellationToken token);
    void ReleaseAll();
    int CellCount() const { return static_cast<int>(_views.size()); }
    bool IsBuilt() const { return _built; }
    bool IsBuilding() const { return _building; }

private:
    engine::Task<> RunAsync(engine::CancellationToken token);
    engine::Task<> StepAsync(engine::CancellationToken token);

    Ref<engine::RectTransform> _container;
    float _pageWidth = 0;
    float _dwellTime = 2;
    float _transitionTime = 0.4f;
    std::string _prefabKey{"CharacterSkinPreview"};
    int _weaponSkinId = -1;
    std::vector<Ref<CharacterSkinPreview>> _views;
    std::vector<int> _skinIds;
    float _stride = 0;
    float _wrapWidth = 0;
    float _leftLimit = 0;
    int _nextIdIndex = 0;
    bool _built = false;
    bool _building = false;
    engine::CancellationSource _cts;
};

}  // namespace game
