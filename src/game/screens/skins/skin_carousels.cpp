/*
 * Runs two endless strips of skin previews that rest, move by one cell, and rest again. The banner
 * uses two linked cells over a configured list of ids; the auto scroller loads as many cells as
 * its width needs and goes through the character skins in id order. Both share SlideCells, which
 * moves the cells and calls back for a new skin when one wraps to the right end. Enabling starts a
 * loop with a renewed token, and disabling cancels it, which ends the wait or slide in progress.
 */
#include "game/screens/skins/skin_carousels.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/async/errors.h"
#include "engine/async/wait.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "framework/module/assets/addressable_system.h"
#include "framework/utils/kiv.h"
#include "game/battle_ui/animation/spine_skin_util.h"
#include "game/save/pd_manager.h"
#include "game/save/player_skin.h"

namespace game {

QS_COMPONENT(CharacterSkinPreview);
QS_COMPONENT(CharacterSkinBanner);
QS_COMPONENT(SkinAutoScroller);

namespace {

Ref<engine::RectTransform> RectOf(const Ref<CharacterSkinPreview>& cell) {
    return cell->GetComponent<engine::RectTransform>();
}

// Pivot and anchor both go to the middle, so x runs from the parent's centre to the cell's centre;
// the wrap limits of both strips rely on this. The cell's y is kept.
void CentreAt(const Ref<CharacterSkinPreview>& cell, float x) {
    const Ref<engine::RectTransform> rect = RectOf(cell);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchor({0.5f, 0.5f});
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void SetX(const Ref<CharacterSkinPreview>& cell, float x) {
    const Ref<engine::RectTransform> rect = RectOf(cell);
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

// Eases in and out between 0 and 1: t = 0.25 gives 0.0625 * 2.5, about 0.156, while t = 0.5 gives
// 0.5.
float Smoothstep(float t) {
    return t * t * (3 - 2 * t);
}

/// One step of a strip. `nextSkin` dresses a cell that wraps to the right end.
engine::Task<> SlideCells(std::vector<Ref<CharacterSkinPreview>> cells, CarouselStep step,
                          std::function<void(const Ref<CharacterSkinPreview>&)> nextSkin,
                          engine::CancellationToken token) {
    // Positions are worked out from these starts and not added up frame by frame, so rounding does
    // not pile up during a step.
    std::vector<float> startX;
    for (const auto& cell : cells) startX.push_back(RectOf(cell)->AnchoredPosition().x);
    float elapsed = 0;
    // With a transition time of zero or less the loop is skipped, and the cells jump straight to
    // their end positions below.
    while (elapsed < step.transitionTime && !token.IsCancelled()) {
        elapsed += Time::UnscaledDeltaTime();
        const float t = step.transitionTime <= 0 ? 1.f : std::clamp(elapsed / step.transitionTime, 0.f, 1.f);
        const float eased = Smoothstep(t);
        for (size_t i = 0; i < cells.size(); ++i) {
            // A cell can go away while the step waits for the next frame, so it is tested again
            // before it is moved.
            if (cells[i]) SetX(cells[i], startX[i] - eased * step.length);
        }
        if (!co_await engine::Yield(engine::Phase::Update, token).NoThrow()) co_return;
    }
    // Stopped halfway, the cells stay where they are.
    if (token.IsCancelled()) co_return;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        float x = startX[i] - step.length;
        // With the banner and a page of 800, cells at 0 and 800 end at -800 and 0. The first is
        // below the limit of -400, so it gets a new skin and moves by 1600 to 800, ready to come
        // in next.
        if (x < step.wrapLimit) {
            nextSkin(cells[i]);
            x += step.wrapWidth;
        }
        SetX(cells[i], x);
    }
}

}  // namespace

void CharacterSkinPreview::Bind(engine::Binder& binder) {
    binder.Field("animName", _animName);
    binder.OptionalLink("skeleton", _skeleton);
}

void CharacterSkinPreview::SetSkin(int characterSkinId, int weaponSkinId) {
    if (!_skeleton) return;
    // A negative id stands for the weapon skin that is equipped. It is looked up on the spot, so a
    // change of weapon shows at the next call and not before.
    if (weaponSkinId < 0) weaponSkinId = PDManager::Data().WeaponSkin->GetEquippedSkinId();
    SpineSkinUtil::ApplyCharacterAndGun(_skeleton, characterSkinId, weaponSkinId);
    _characterSkinId = characterSkinId;
    _weaponSkinId = weaponSkinId;
    if (_animName.empty()) {
        _skeleton->SetEmptyAnimation(0);
    } else {
        _skeleton->SetAnimation(0, _animName, /*loop=*/true);
    }
}

void CharacterSkinBanner::Bind(engine::Binder& binder) {
    binder.OptionalLink("cellA", _cellA);
    binder.OptionalLink("cellB", _cellB);
    binder.Field("skinIds", _skinIds);
    binder.Field("weaponSkinIds", _weaponSkinIds);
    binder.Field("pageWidth", _pageWidth);
    binder.Field("dwellTime", _dwellTime);
    binder.Field("transitionTime", _transitionTime);
}

void CharacterSkinBanner::OnEnable() {
    RunAsync(_cts.Renew()).Forget();
}

void CharacterSkinBanner::OnDisable() {
    _cts.Cancel();
}

int CharacterSkinBanner::WeaponIdAt(int index) const {
    // The weapon list may be shorter than the skin list; the places it lacks give -1, which
    // SetSkin turns into the equipped weapon skin.
    return index >= 0 && index < std::ssize(_weaponSkinIds) ? _weaponSkinIds[index] : -1;
}

bool CharacterSkinBanner::Build() {
    if (!_cellA || !_cellB) {
        framework::kiv::LogError("[CharacterSkinBanner] 셀(_cellA/_cellB)이 연결되지 않았습니다.");
        return false;
    }
    if (_skinIds.empty()) {
        framework::kiv::LogError("[CharacterSkinBanner] 표시할 스킨 ID가 없습니다.");
        return false;
    }
    _cells = {_cellA, _cellB};
    const int count = static_cast<int>(_skinIds.size());
    // The random start varies which skin comes first. The modulo below brings the second cell
    // round to the beginning of the list, and with a single id both cells show the same skin.
    const int start = engine::Engine::CosmeticRandom().Range(0, count);
    for (int i = 0; i < std::ssize(_cells); ++i) {
        const int index = (start + i) % count;
        _cells[i]->SetSkin(_skinIds[index], WeaponIdAt(index));
        CentreAt(_cells[i], _pageWidth * static_cast<float>(i));
    }
    // Two cells are already dressed: with five ids and a start of 4 they show indexes 4 and 0, and
    // the next is 1.
    _nextIdIndex = (start + 2) % count;
    return true;
}

engine::Task<> CharacterSkinBanner::StepAsync(engine::CancellationToken token) {
    const CarouselStep step{.length = _pageWidth,
                            .wrapLimit = -_pageWidth / 2,
                            .wrapWidth = _pageWidth * static_cast<float>(_cells.size()),
                            .transitionTime = _transitionTime};
    co_await SlideCells(
        _cells, step,
        [this](const Ref<CharacterSkinPreview>& cell) {
            cell->SetSkin(_skinIds[_nextIdIndex], WeaponIdAt(_nextIdIndex));
            _nextIdIndex = (_nextIdIndex + 1) % static_cast<int>(_skinIds.size());
        },
        token);
}

engine::Task<> CharacterSkinBanner::RunAsync(engine::CancellationToken token) {
    // Building again at each enabling puts both cells back in their places, so a slide cut short
    // by disabling leaves no offset behind.
    if (!Build()) co_return;
    while (!token.IsCancelled()) {
        if (!co_await engine::DelayUnscaled(_dwellTime, token).NoThrow()) co_return;
        co_await StepAsync(token);
    }
}

void SkinAutoScroller::Bind(engine::Binder& binder) {
    binder.OptionalLink("container", _container);
    binder.Field("pageWidth", _pageWidth);
    binder.Field("dwellTime", _dwellTime);
    binder.Field("transitionTime", _transitionTime);
    binder.Field("prefabKey", _prefabKey);
    binder.Field("weaponSkinId", _weaponSkinId);
}

void SkinAutoScroller::OnEnable() {
    RunAsync(_cts.Renew()).Forget();
}

void SkinAutoScroller::OnDisable() {
    _cts.Cancel();
}

// However the build ends, it is no longer running: a flag left set would keep every later enabling from building.
engine::Task<> SkinAutoScroller::Build(engine::CancellationToken token) {
    _building = true;
    const engine::Defer finished([self = Ref(this)] {
        if (self) self->_building = false;
    });
    const Ref<engine::RectTransform> parent = _container ? _container : GetComponent<engine::RectTransform>();

    _skinIds.clear();
    for (const SkinSpec& skin : SkinTables::All(eSkinCategory::CHARACTER)) _skinIds.push_back(skin.id);
    std::ranges::sort(_skinIds);
    if (_skinIds.empty()) {
        framework::kiv::LogError("[SkinAutoScroller] 표시할 캐릭터 스킨이 없습니다.");
        co_return;
    }

    // The strip's own width, in the units that the cells are placed in: measured on screen, it would shrink with the
    // popup that opens with a zoom, or with a smaller screen, and leave gaps at the ends.
    const float width = parent->Width();
    _stride = _pageWidth > 0 ? _pageWidth : width;
    // The width is divided by the stride next, so a stride of zero, from a parent without a width
    // and no page width set, has to be replaced.
    if (_stride <= 0) _stride = 1;
    // Two spare cells cover the ends during a slide. A width of 1000 and a stride of 300 give 4 +
    // 2 = 6 cells, a wrap width of 1800 and a left limit of -800. A cell that lands on -900 comes
    // back at 900, beyond the right edge at 500.
    const int count = std::max(2, static_cast<int>(std::ceil(width / _stride)) + 2);
    _wrapWidth = _stride * static_cast<float>(count);
    _leftLimit = -(width * 0.5f + _stride);

    const Ref<SkinAutoScroller> self(this);
    for (int i = 0; i < count; ++i) {
        const Ref<CharacterSkinPreview> cell =
            co_await framework::AddressableSystem::InstantiateAsync<CharacterSkinPreview>(_prefabKey,
                                                                                          parent->GetNode());
        // Much can change while the prefab loads. The new cell is not in _views yet, so it is
        // released by itself, and ReleaseAll gives back the earlier ones. If the scroller itself
        // is gone, its members are not touched.
        if (token.IsCancelled() || !self || !parent) {
            if (cell) framework::AddressableSystem::ReleaseInstance(cell->GetNode());
            if (self) ReleaseAll();
            co_return;
        }
        if (!cell) {
            framework::kiv::LogError("[SkinAutoScroller] 프리팹 로드 실패 — " + _prefabKey);
            // A cell that fails to load leaves its place empty. The others keep their positions,
            // because the wrap width was fixed from the full count.
            continue;
        }
        cell->SetSkin(_skinIds[i % _skinIds.size()], _weaponSkinId);
        CentreAt(cell, _stride * static_cast<float>(i));
        _views.push_back(cell);
    }
    _built = !_views.empty();
    // Carries on after the skins already dressed: six cells over four skins show indexes 0, 1, 2,
    // 3, 0, 1, and the next is 2.
    _nextIdIndex = static_cast<int>(_views.size() % _skinIds.size());
}

void SkinAutoScroller::ReleaseAll() {
    for (const Ref<CharacterSkinPreview>& view : _views) {
        if (view) framework::AddressableSystem::ReleaseInstance(view->GetNode());
    }
    _views.clear();
    // Cleared together with the cells, so that the next enabling builds the strip anew.
    _built = false;
}

engine::Task<> SkinAutoScroller::StepAsync(engine::CancellationToken token) {
    if (_views.empty()) co_return;
    const CarouselStep step{
        .length = _stride, .wrapLimit = _leftLimit, .wrapWidth = _wrapWidth, .transitionTime = _transitionTime};
    co_await SlideCells(
        _views, step,
        [this](const Ref<CharacterSkinPreview>& cell) {
            cell->SetSkin(_skinIds[_nextIdIndex], _weaponSkinId);
            _nextIdIndex = (_nextIdIndex + 1) % static_cast<int>(_skinIds.size());
        },
        token);
}

engine::Task<> SkinAutoScroller::RunAsync(engine::CancellationToken token) {
    // A finished strip is kept through disabling, so later enablings go straight to the sliding.
    // If the last slide was cut short, the cells share one offset, and the next step starts from
    // where they stand.
    if (!_built && !_building) co_await Build(token);
    // Build can end without cells, on an empty skin table or when no prefab loads, and then there
    // is nothing to move.
    if (token.IsCancelled() || !_built) co_return;
    while (!token.IsCancelled()) {
        if (!co_await engine::DelayUnscaled(_dwellTime, token).NoThrow()) co_return;
        co_await StepAsync(token);
    }
}

}  // namespace game
