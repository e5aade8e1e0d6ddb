/*
 * Reads the running battle for the views and puts tower, card and buff data into UI elements. The
 * queries on the battle and HUD managers test that these are there first and fall back to null,
 * false or an empty list. SetBattlePaused builds on those queries, and card text passes through
 * HighlightValues on its way to the screen.
 */
#include "game/battle_ui/battle_views.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/module/time_system.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/hud/in_game_ui_manager.h"
#include "game/battle_ui/hud/ui_in_game_bottom.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/helpers/facade.h"
#include "game/helpers/text_extension.h"
#include "game/shell/ui_tooltip_manager.h"

namespace game {
namespace {

constexpr std::string_view kValueColor = "#9BF06B";

/// A card's values are the words that begin with a sign and a digit.
std::string HighlightValues(std::string_view text) {
    std::string marked;
    for (size_t at = 0; at < text.size();) {
        // A sign counts at the start of the text or after a space, so the hyphen in "wave-2" stays
        // plain.
        const bool isSigned = (text[at] == '+' || text[at] == '-') && (at == 0 || text[at - 1] == ' ');
        // The end test must precede the read of the next character. The cast is needed because
        // isdigit is undefined for negative values, which bytes of non-ASCII text can be.
        if (!isSigned || at + 1 == text.size() || !std::isdigit(static_cast<unsigned char>(text[at + 1]))) {
            marked += text[at++];
            continue;
        }
        // A value that reaches the end of the text gives npos, and substr then takes the rest.
        std::string_view value = text.substr(at, text.find_first_not_of("0123456789.%", at + 1) - at);
        // In "+15%." the run includes the full stop, so it is cut off here and the next pass
        // copies it unmarked.
        if (value.ends_with('.')) value.remove_suffix(1);
        marked += base::Format("<color={0}>{1}</color>", kValueColor, value);
        at += value.size();
    }
    return marked;
}

}  // namespace

Ref<BattleModeBase> RunningBattleMode() {
    return InGameManager::IsPlaying() ? InGameManager::Inst()->BattleMode() : nullptr;
}

bool HasBattleEnded() {
    return InGameManager::IsInstantiated() && InGameManager::Inst()->IsGameEnded;
}

Ref<SelectTowerView> HudTowerBar() {
    if (!InGameUIManager::IsInstantiated()) return {};
    return InGameUIManager::Inst()->UIInGameBottom()->SelectSkillView();
}

std::vector<const TShieldDungeonBuff*> ActiveDungeonBuffs() {
    const auto mode = RunningBattleMode();
    if (!mode) return {};
    return mode->EnemySpawner()->ShieldDungeonBuffs();
}

void SetBattlePaused(bool isPaused) {
    framework::TimeSystem::Inst()->SetTimeScale(framework::eTimeScale::PAUSE, isPaused ? 0 : 1);
    engine::Stopwatch& playTime = Facade::InGameData()->PlayTime;
    // HasBattleEnded is also false when there is no manager, so resuming needs both tests to keep
    // the clock still outside a battle and after its end.
    if (isPaused) {
        playTime.Stop();
    } else if (RunningBattleMode() && !HasBattleEnded()) {
        playTime.Start();
    }
}

const TTower* FindTowerRow(eTowerType type) {
    for (const TTower& row : Facade::Spec()->TTower().All()) {
        // The pointer leads into the spec table, so the caller must not free it.
        if (row.tower_type == type) return &row;
    }
    return nullptr;
}

const AbilityData* FindAbilityData(eTowerType type) {
    return Facade::InGameData()->TowerAbilities.Find(type);
}

TowerStanding TowerStanding::Of(const AbilityData* data) {
    // A tower without a card stands at the struct's defaults, rank 1 with no stars.
    return data ? TowerStanding{data->Rank(), data->Count()} : TowerStanding{};
}

void TowerStanding::Show(Ref<engine::Text> rankText, const std::vector<Ref<Node>>& litStars) const {
    rankText->SetText(std::to_string(rank));
    // With 2 stars and 3 nodes, nodes 0 and 1 light up and node 2 goes dark. Stars beyond the
    // nodes are not shown.
    for (int star = 0; star < std::ssize(litStars); ++star) litStars[star]->SetActive(star < stars);
}

void ShowIcon(Ref<engine::Image> image, std::string_view sprite) {
    image->SetSprite(engine::Sprite::Find(sprite));
}

void ShowTowerIcon(Ref<engine::Image> image, eTowerType type) {
    const TTower* row = FindTowerRow(type);
    ShowIcon(image, row ? std::string_view(row->icon) : "");
}

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool isActive) {
    for (const Ref<Node>& node : nodes) node->SetActive(isActive);
}

std::string CardName(const TTowerAbility& card) {
    return Localize(base::Format("TowerAbility_Name_{0}", card.id));
}

void ShowCardDescription(Ref<engine::Text> text, const TTowerAbility& card) {
    text->SetText(HighlightValues(card.GetDescLocalize()));
    InsertLink(text);
}

std::string DungeonBuffDescription(const TShieldDungeonBuff& buff) {
    return Localize(base::Format("DOME_DUNGEON_BUFF_DESC_{0}", buff.index), buff.arg1, buff.arg2, buff.arg3,
                    buff.nest_count);
}

void ToggleTooltip(const engine::Component& owner, const std::string& title, const std::string& description) {
    const auto tooltip = UITooltipManager::Inst();
    // Both tests are needed, as the owner is not cleared here on hiding. A tooltip opened by
    // another element is not closed but moved to this one.
    if (tooltip->IsShowing() && tooltip->CurrentOwner == owner.GetNode()) return tooltip->Hide();
    tooltip->ShowText(owner.Position(), title, description);
    tooltip->CurrentOwner = owner.GetNode();
}

void HideTooltip() {
    if (UITooltipManager::IsInstantiated()) UITooltipManager::Inst()->Hide();
}

}  // namespace game
