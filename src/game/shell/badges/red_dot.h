// One node of the tree of badges. An inner node is lit while any of its children is.
#pragma once

#include <string>
#include <vector>

#include "engine/async/event.h"
#include "game/prelude.h"

namespace game {

class RedDot final : public engine::Object {
public:
    void SetValue(bool val);

    /// Its keys from the top, each after a slash.
    std::string Path;
    RedDot* Parent = nullptr;
    std::string key;
    bool value = false;
    std::vector<RedDot*> children;
    /// After every SetValue, changed or not, and after the node's ancestors have had theirs.
    engine::Event<> OnUpdateValue;

private:
    void Recompute();
};

}  // namespace game
