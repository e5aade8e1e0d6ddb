/*
 * Thin forwards to Facade::Spec(), whose options can be read only after InitSpecData has built
 * them.
 */
#include "game/gamedata/spec_call.h"

#include "base/math.h"
#include "game/helpers/facade.h"

namespace game::SpecCall {

double Option(eOption option) {
    return Facade::Spec()->GetOption(option);
}

int OptionInt(eOption option) {
    return base::SaturateCast<int>(Option(option));
}

bool IsIapInspection() {
    // A missing option counts as off.
    return Facade::Spec()->GetOptionOrDefault(OPTION_KEY_IAP_INSPECTION, 0) > 0;
}

void InitSpecLists() {
    Facade::Spec()->InitializeRows();
}

}  // namespace game::SpecCall
