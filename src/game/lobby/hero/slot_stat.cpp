/*
 * Shows a stat's name and value in one row, with an optional second value for what comes next.
 */
#include "game/lobby/hero/slot_stat.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "game/battle/stats/stat_helper.h"

namespace game {
namespace {

std::string SignedValue(eStat stat, double value) {
    return StatHelper::GetValueForDisplay(stat, value, /*isAddSuffix=*/true, /*isAddPrefix=*/true);
}

}  // namespace

QS_COMPONENT(SlotStat);

void SlotStat::Bind(engine::Binder& binder) {
    binder.Link("txtName", txtName);
    binder.Link("txtValue", txtValue);
    binder.OptionalLink("txtAddValue", txtAddValue);
}

void SlotStat::SetData(eStat stat, double value) {
    txtName->SetText(StatHelper::GetStatName(stat));
    txtValue->SetText(SignedValue(stat, value));
}

void SlotStat::SetData(std::string name, std::string value) {
    txtName->SetText(std::move(name));
    txtValue->SetText(std::move(value));
    if (txtAddValue) txtAddValue->SetText("");
}

void SlotStat::SetData(eStat stat, double value, double nextValue) {
    std::string current = SignedValue(stat, value);
    // The plus sign is stripped from the current value, so that it reads as a total; a minus sign
    // stays.
    std::erase(current, '+');
    // This overload blanks txtAddValue, so the next value has to be written after it.
    SetData(StatHelper::GetStatName(stat), std::move(current));
    if (txtAddValue) txtAddValue->SetText(SignedValue(stat, nextValue));
}

}  // namespace game
