// The two things that float up from the field: a status word, and a number made of one particle for each glyph, all
// of them in one particle system.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/battle/damage.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class DamageText final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    /// `spawnRoot` goes back to its pool after `removeTime`.
    void Init(std::string text, Color color, float removeTime, Ref<Node> spawnRoot = {});

private:
    Ref<engine::Text> txtMesh;
};

class DamageTextParticle final : public engine::Component {
public:
    static constexpr int AtlasRowCount = 6;
    static constexpr int AtlasColumnCount = 10;
    static constexpr int SymbolRow = 5;

    /// A cell of the glyph atlas, and its place on the line. The cell's sprite is "damage_ROW_COLUMN".
    struct Glyph {
        int row;
        int column;
        float x;
    };

    static std::vector<Glyph> LayOut(eDamageTextType type, double value);

    void Bind(engine::Binder& binder) override;
    void Update() override;

    void Init(eDamageTextType type, double value);

private:
    void ShowGlyph(const Glyph& glyph) const;

    Ref<engine::ParticleSystem> _particles;
    eDamageTextType _type = eDamageTextType::NONE;
    float _timer = 0;
};

}  // namespace game
