/*
 * Gives the shell tests their fixture: markup is loaded as templates, instantiated on a canvas and
 * operated through simulated input. Tap, Hold and PressBack step the engine themselves, so the
 * effects of a gesture are normally in place when they return.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/templates.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/support/player_test.h"

namespace game {

/// A new player, a finger, and templates written in the test.
class ShellTest : public support::PlayerTest {
protected:
    static void Load(const std::string& templates) {
        engine::Templates::Get().LoadText("<Templates>" + templates + "</Templates>");
    }

    /// Puts one element on a canvas, and gives its T.
    template <class T>
    static Ref<T> Show(const std::string& element) {
        Load("<Canvas name='TestScreen'>" + element + "</Canvas>");
        // Inactive nodes are searched as well, since some elements start switched off.
        return engine::Instantiate("TestScreen")->GetComponentInChildren<T>(engine::Search::IncludeInactive);
    }

    static Ref<Node> Part(Ref<engine::Component> of, std::string_view name) {
        return of->GetNode()->FindDescendant(name);
    }
    static std::string TextOf(Ref<engine::Component> of, std::string_view name) {
        return Part(of, name)->GetComponent<engine::Text>()->GetText();
    }

    void Hold(Ref<Node> element, double seconds) {
        // The place is measured before the press, so both events hit the same point even if the
        // element moves meanwhile.
        const Vec2 place = element->GetComponent<engine::RectTransform>()->WorldCenter();
        engine::Input::Get().FeedPointerDown(place);
        _engine.StepSeconds(seconds);
        engine::Input::Get().FeedPointerUp(place);
        _engine.Step();
    }
    void Tap(Ref<Node> element) { Hold(element, 0); }

    void PressBack() {
        // Press and release get a frame each, which leaves the key up for the next call.
        engine::Input::Get().FeedBackKey(true);
        _engine.Step();
        engine::Input::Get().FeedBackKey(false);
        _engine.Step();
    }
};

}  // namespace game
