// A beam that a boss holds from itself to a point: its lines, and the effects at its two ends. The effects' particles
// run for as long as their nodes are on.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace game {

class BossBeam : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override { Hide(); }

    /// Starts with no length.
    void Show(Vec2 origin);
    void SetTip(Vec2 origin, Vec2 tip);
    void Hide();

protected:
    void ShowEndPoint(bool isShown);

private:
    std::vector<Ref<engine::LineRenderer>> _lineRenderers;
    Ref<Node> _startPointFx;
    Ref<Node> _endPointFx;
};

/// A beam in the devouring virus's colours. The virus itself reaches with its skeleton's tongue.
using DevouringVirusTentacle = BossBeam;

/// A beam that grows straight down to the dome, burns it for a while and gives itself back to its pool. The carrier's
/// own shot is an effect and a delayed hit; this one is for whoever wants to start it.
class AerospaceCarrier_Missile final : public BossBeam {
public:
    static constexpr float ReachDuration = 1.5f;

    /// Called again, it starts over.
    void Init(double atk, float atkInterval, float laserDuration);

private:
    engine::Routine Burn(double atk, float atkInterval, float laserDuration);
};

}  // namespace game
