// What the two kinds of unit body have in common: they play clips by name, and their sprites flash and take a tint.
// A sprite on a node named "Shadow" does neither.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class UnitAnimModule;

class AnimModelBase : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    virtual bool IsSpine() const { return false; }
    virtual void Init(Ref<UnitAnimModule> unitAnim);
    virtual void SetTimeScale(float time) = 0;
    virtual float GetTimeScale() const = 0;
    /// How far the main clip is through its pass, from 0 to 1.
    virtual float GetProgress() const = 0;
    virtual void PlayAnimation(std::string_view keyName, bool isLoop, double timeScale, int trackIndex = 0) = 0;

    /// The flash: it fills the body as strongly as its alpha says.
    void ChangeColor(Color color);
    void ChangeTint(Color color);
    void ChangeSortLayer(std::string_view layerName);

protected:
    Ref<UnitAnimModule> _animModule;

private:
    std::vector<Ref<engine::SpriteRenderer>> _listRenderer;
};

}  // namespace game
