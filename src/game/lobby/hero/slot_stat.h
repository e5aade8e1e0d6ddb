// A row that names a stat and gives its value, and if asked what the next level adds.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

enum class eStat;

class SlotStat final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetData(eStat stat, double value);
    void SetData(std::string name, std::string value);
    /// The value goes without its plus; `nextValue` has its sign.
    void SetData(eStat stat, double value, double nextValue);

private:
    Ref<engine::Text> txtName;
    Ref<engine::Text> txtValue;
    Ref<engine::Text> txtAddValue;
};

}  // namespace game
