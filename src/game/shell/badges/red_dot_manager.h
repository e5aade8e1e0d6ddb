// TODO: the badge tree, the pending mask and the checks.
#pragma once

#include "framework/pattern/singleton.h"
#include "game/shell/badges/red_dot_flag.h"

namespace game {

struct TItem;

class RedDotManager final : public framework::Singleton<RedDotManager> {
public:
    void AddRequest(eRedDotFlag) {}
    void CheckByItemUpdate(const TItem&) {}
};

}  // namespace game
