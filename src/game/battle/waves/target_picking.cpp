/*
 * Spreads the shots of one attack. GroupTargetSelector remembers who has been aimed at and asks
 * the acter for somebody else, while FallbackSpotPicker finds an enemy away from the spots already
 * used or draws a random point on the screen. The selector's list grows until Reset; the picker
 * keeps nothing, so its callers pass in the placed spots each time.
 */
#include "game/battle/waves/target_picking.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/dome.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/camera_manager.h"
#include "game/enemies/enemy.h"

namespace game {

void GroupTargetSelector::Record(Ref<Enemy> enemy) {
    if (enemy && std::ranges::find(_targets, enemy) == _targets.end()) _targets.push_back(enemy);
}

Ref<Enemy> GroupTargetSelector::AcquireDistinct(Ref<Acter> acter, bool onlyOnScreen) {
    Ref<Enemy> target = acter->RequestNextTarget(_targets, onlyOnScreen);
    // Asks again with nobody excluded, so a lone enemy is hit twice rather than a shot going
    // without. If this finds none either, the result is null and Record ignores it.
    if (!target) target = acter->RequestNextTarget({}, onlyOnScreen);
    Record(target);
    return target;
}

namespace FallbackSpotPicker {

Ref<Enemy> FindSeparatedTarget(Ref<Acter> acter, const GroupTargetSelector* groupTargets,
                               std::span<const Vec2> placedSpots, float minSeparation, bool onlyOnScreen) {
    EnemyList candidates;
    InGameManager::Inst()->EnemySpawner()->FindAliveEnemies(candidates, acter->CanDetectStealth(), onlyOnScreen);
    // Exclusions only views the group's list, so nothing may be recorded while `taken` is in use.
    const Exclusions taken = groupTargets ? Exclusions(groupTargets->Targets()) : Exclusions();
    std::erase_if(candidates, [&](Ref<Enemy> enemy) {
        // Distances are compared squared: a separation of 2 goes in as 4, and exactly 2 apart is
        // far enough. With no spots placed, every enemy passes.
        return taken.Contains(enemy) || !IsFarEnough(enemy->Position(), placedSpots, minSeparation * minSeparation);
    });
    if (candidates.empty()) return {};
    return std::ranges::min(candidates, {},
                            [&](Ref<Enemy> enemy) { return base::SqrLength(enemy->Position() - acter->Position()); });
}

bool IsFarEnough(Vec2 candidate, std::span<const Vec2> placedSpots, float minSepSqr) {
    return std::ranges::all_of(placedSpots, [&](Vec2 spot) { return base::SqrLength(spot - candidate) >= minSepSqr; });
}

Vec2 PickSlot(int slotIndex, int slotCount, float padding) {
    const base::Rect band = ResolveBand(padding);
    const int columns = std::max(1, slotCount);
    const int column = base::Clamp(slotIndex, 0, columns - 1);
    const float width = band.Width() / static_cast<float>(columns);
    const float left = band.min.x + width * static_cast<float>(column);
    // Odd columns use the upper half. In a band 8 wide and 10 high with 4 columns, slot 1 falls
    // within x 2 to 4 and y 5 to 10 from the band's corner.
    const float bottom = column % 2 == 0 ? band.min.y : band.Center().y;

    base::Random& random = engine::Engine::Random();
    return Vec2{random.Range(left, left + width), random.Range(bottom, bottom + band.Height() / 2)};
}

base::Rect ResolveBand(float padding) {
    base::Rect band{{CameraManager::screenLeftEdgeX() + padding, CameraManager::screenBottomEdgeY() + padding},
                    {CameraManager::screenRigthEdgeX() - padding, CameraManager::screenTopEdgeY() - padding}};
    if (const Ref<Dome> dome = InGameManager::Inst()->Dome(); dome && dome->DomeRadius() > 0) {
        // Only ever raises the lower edge, to the dome's top plus the padding.
        band.min.y = std::max(band.min.y, dome->DomeCenter().y + dome->DomeRadius() + padding);
    }
    // Sides that have crossed meet in the middle.
    return {glm::min(band.min, band.Center()), glm::max(band.max, band.Center())};
}

}  // namespace FallbackSpotPicker
}  // namespace game
