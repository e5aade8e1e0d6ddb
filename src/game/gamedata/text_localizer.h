// The two components that keep a text element in the current language.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "framework/helpers/rect_behaviour.h"
#include "game/gamedata/language.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

/// Shows the text of a fixed key, as soon as the game data is ready: <Text component="TextLocalizer" key="UI_OK"/>.
/// Unlike the element's own `text` attribute it leaves the element alone until then, so no raw key is ever seen.
class TextLocalizer final : public framework::RectBehaviour {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateText();
    /// Whether the text has been set at least once.
    bool Done() const { return _done; }

    Color validColor() const override { return {0, 1, 0, 1}; }
    Color invalidColor() const override { return {1, 0, 0, 1}; }
    int LineCount() const override { return 1; }
    bool CheckRectCondition() const override { return !key.empty(); }

    std::string key;

private:
    engine::Task<> ShowWhenReady();

    Ref<engine::Text> _text;
    eLanguage curLanguage = eLanguage::none;
    bool _done = false;
};

/// TextLocalize puts one beside every element that it binds. It drops the binding when the element goes out of use.
class TextLocalizeInfoConditioner final : public engine::Component {
public:
    void OnDisable() override { TryRemove(); }
    void OnDestroy() override { TryRemove(); }

    void TryRemove();

private:
    Ref<engine::Text> _txt;
};

}  // namespace game
