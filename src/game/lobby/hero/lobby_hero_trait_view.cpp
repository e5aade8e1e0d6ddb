/*
 * Lists the hero's traits as a chain of nodes, one per level, and follows the player's progress
 * along it. Init sizes the grid, draws it and, a frame later, jumps to the current level. While
 * enabled, the view listens for level-ups; each one redraws the nodes, plays the unlock effect and
 * glides towards the next level. Every LateUpdate restores the drawing order of the nodes. Grid
 * indexes start at 0 and trait levels at 1, so index i holds level i + 1.
 */
#include "game/lobby/hero/lobby_hero_trait_view.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/format.h"
#include "engine/async/routine.h"
#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/lobby/tower/popup_tower_ability_info.h"
#include "game/lobby/tower/slot_trait.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_trait.h"
#include "game/shell/popups/popup_manager.h"

namespace game {
namespace {

constexpr float kGlideSeconds = 0.4f;
// A shorter move than this isn't worth a tween.
constexpr float kStandsStill = 0.01f;

PlayerTrait& Traits() {
    return *PDManager::Data().Trait;
}

// A slot without a row counts as level 0 and so sorts before the real levels.
int LevelOf(const SlotTrait& slot) {
    return slot.Spec() ? slot.Spec()->level : 0;
}

}  // namespace

QS_COMPONENT(LobbyHeroTraitView);

std::string_view LobbyHeroTraitView::TemplateOf(int index) {
    static constexpr std::array<std::string_view, 4> kTemplates = {"SlotTrait_MiddleLeft", "SlotTrait_Left",
                                                                   "SlotTrait_MiddleRight", "SlotTrait_Right"};
    // Index 5 leaves 1 and picks SlotTrait_Left. The index must not be negative, as the remainder
    // would then turn into a huge array position; OnGetItem checks this first.
    return kTemplates[static_cast<size_t>(index % 4)];
}

void LobbyHeroTraitView::Bind(engine::Binder& binder) {
    binder.Link("grid", grid);
    binder.Link("txtLevel", _txtLevel);
    binder.Handler("OnClickAbilityInfo", &LobbyHeroTraitView::OnClickAbilityInfo);
}

void LobbyHeroTraitView::Awake() {
    grid->SetProvider([this](int index) { return OnGetItem(index); });
    grid->SetItemCount(0);
}

void LobbyHeroTraitView::OnEnable() {
    Traits().OnLevelUp.AddListener(this, &LobbyHeroTraitView::OnLevelUp);
}

void LobbyHeroTraitView::OnDisable() {
    // Traits() goes through the save manager, which may already be gone when the view is disabled.
    if (PDManager::IsCreated()) Traits().OnLevelUp.RemoveListener(this, &LobbyHeroTraitView::OnLevelUp);
}

void LobbyHeroTraitView::Init() {
    InitData();
    UpdateView();
    StartRoutine(SnapFocus());
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::TRAIT_ON);
}

void LobbyHeroTraitView::InitData() {
    grid->SetItemCount(Traits().MaxLevel, /*resetPosition=*/true);
}

void LobbyHeroTraitView::UpdateView() {
    grid->RefreshShownItems();
    _txtLevel->SetText(base::Format("LV.{0}", Traits().Level + 1));
}

Ref<Node> LobbyHeroTraitView::OnGetItem(int index) {
    if (index < 0 || index >= Traits().MaxLevel) return {};
    // Rows are found by level, not by position, so index 0 asks for level 1.
    const TTrait* row = SpecExtension::GetByLevel(Facade::Spec()->TTrait(), index + 1);
    if (!row) return {};
    const auto slot = grid->NewItem<SlotTrait>(TemplateOf(index));
    slot->SetData(row);
    return slot->GetNode();
}

// The nodes are redrawn first, so the effect plays on a node that already shows the new level.
void LobbyHeroTraitView::OnLevelUp() {
    UpdateView();
    PlayUnlockFxForCurrentLevel();
    StartRoutine(ScrollToNextLevel());
}

void LobbyHeroTraitView::PlayUnlockFxForCurrentLevel() {
    // Searches only the nodes now under the grid's content; if the level just reached has none
    // there, no effect plays.
    for (const Ref<SlotTrait>& slot : grid->Content()->GetComponentsInChildren<SlotTrait>()) {
        if (LevelOf(*slot) == Traits().Level) {
            slot->PlayUnlockFx();
            return;
        }
    }
}

void LobbyHeroTraitView::OnClickAbilityInfo() {
    if (const auto popup = PopupManager::Show<PopupTowerAbilityInfo>()) popup->SetDataForTrait();
}

float LobbyHeroTraitView::FocusOffset() const {
    return grid->ViewportLength() * 0.5f;
}

engine::Routine LobbyHeroTraitView::SnapFocus() {
    co_await engine::NextFrame();
    // At level 5 this targets index 4, the node of level 5; at level 0 the max keeps the index at
    // 0.
    grid->MoveToItem(std::max(Traits().Level - 1, 0), FocusOffset());
}

engine::Routine LobbyHeroTraitView::ScrollToNextLevel() {
    co_await engine::Yield(engine::Phase::EndOfFrame);
    // At the last level there is no next node, and Level would be an index past the end of the
    // list.
    if (Traits().Level + 1 > Traits().MaxLevel) co_return;
    const Ref<engine::RectTransform> content = grid->Content();
    const Vec2 start = content->AnchoredPosition();
    // Level as an index means the node after the current one: at level 5, index 5 holds level 6.
    // The jump is made only to learn where the grid would put the content. The position is put
    // back below with no wait in between, so the glide starts from where the list stood.
    grid->MoveToItem(Traits().Level, FocusOffset());
    const Vec2 end = content->AnchoredPosition();
    if (glm::distance(start, end) < kStandsStill) co_return;

    // An earlier glide may still be running after quick purchases, and two tweens would fight over
    // the position. Since start was read from the moving content, the new glide carries on from
    // there.
    _scrollTween.Stop();
    content->SetAnchoredPosition(start);
    _scrollTween = engine::Tween::Property(content, &engine::RectTransform::AnchoredPosition,
                                           &engine::RectTransform::SetAnchoredPosition, end, kGlideSeconds)
                       .WithEase(engine::Ease::OutCubic);
}

// Checked every frame because scrolling can bring in nodes at any time, not just when the view
// redraws.
void LobbyHeroTraitView::LateUpdate() {
    SortSlotsByLevel();
}

// A node's link reaches down into the next one, so each is drawn over the one before it.
void LobbyHeroTraitView::SortSlotsByLevel() {
    auto slots = grid->Content()->GetComponentsInChildren<SlotTrait>();
    const auto byLevel = [](const Ref<SlotTrait>& slot) { return LevelOf(*slot); };
    // Moving a child relays the list out, so leave an order that already holds.
    if (std::ranges::is_sorted(slots, {}, byLevel)) return;
    std::ranges::stable_sort(slots, {}, byLevel);
    // Sending each node to the end in rising order leaves them sorted: from 3, 1, 2, moving 1,
    // then 2, then 3 gives 1, 2, 3.
    for (const Ref<SlotTrait>& slot : slots) slot->GetNode()->SetAsLastSibling();
}

}  // namespace game
