// TODO: ask for a review after a win.
#pragma once

namespace game::ReviewTrigger {

inline void MarkEligibleWin() {}

}  // namespace game::ReviewTrigger
