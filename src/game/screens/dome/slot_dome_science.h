// A dome science in the promotion panel's list: what it raises and by how much at its level, the dome level that
// unlocks it, whether it is locked, open or finished, and a badge when its next level can be paid.
#pragma once

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

class SlotDomeScience final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetData(int scienceId);
    int ScienceId() const { return _scienceId; }

    engine::Event<int> onClick;

private:
    void OnClickSlot() { onClick.Dispatch(_scienceId); }

    int _scienceId = 0;
    Ref<engine::Text> _txtDesc;
    Ref<engine::Text> _txtLevel;
    Ref<Node> _goLocked;
    Ref<Node> _goUnlocked;
    Ref<Node> _goMaxed;
    Ref<Node> _goReddot;
};

}  // namespace game
