#include "engine/animation/ribbon.h"
#include "engine/scene/binder.h"
#include "game/prelude.h"

namespace game {
namespace {

/// Stretches the line on its node to a bone, wherever the skeleton has put that: the devouring virus's tongue.
class BoneTether final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override {
        _line = binder.Require<engine::LineRenderer>();
        binder.Link("tip", _tip);
    }

    void LateUpdate() override { _line->points.assign({Position(), _tip->Position()}); }

private:
    Ref<engine::LineRenderer> _line;
    Ref<Node> _tip;
};

QS_COMPONENT(BoneTether);

}  // namespace
}  // namespace game
