#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/scene/node.h"

// What a tester sees on the running game's screen.

namespace playtest {

/// How many seconds a step waits for the game before it fails.
inline constexpr double kDefaultPatience = 10;

/// Makes an active instance of a template where it can be seen.
engine::Ref<engine::Node> Present(const std::string& templateName);

/// The active nodes that a selector names, in the order of the tree. Its parts are separated by "/", and each is looked
/// for at any depth below the last: `Name`, `Name[2]` for the third of that name, or `=Words` for a text that has them.
std::vector<engine::Ref<engine::Node>> Select(std::string_view selector);

/// Where a finger would tap an element, or why it cannot.
struct Reach {
    std::optional<base::Vec2> point;
    std::string obstacle;
};
Reach ReachFor(engine::Ref<engine::Node> node);

/// The texts on and below a node, joined by spaces.
std::string TextOf(engine::Ref<engine::Node> node);
/// The active nodes on and below it as an indented list, with their texts and what can be tapped.
std::string DescribeTree(engine::Ref<engine::Node> node);

/// The place and wording of each text on the screen that does not fit its box.
std::vector<std::string> ClippedTexts();
/// The same of each text on the screen with a character that no face of the font has, followed by those characters.
std::vector<std::string> TextsMissingGlyphs();
/// The place and wording of each button on the screen that can be tapped but that nothing listens to, so that a tap on
/// it would only click.
std::vector<std::string> ButtonsWithoutAction();
/// The buttons on the screen that a finger can tap, in a fixed order, and where.
struct TappableButton {
    engine::Ref<engine::Node> node;
    base::Vec2 point;
};
std::vector<TappableButton> TappableButtons();
/// Every active node on the screen with its text, one a line, to tell whether anything changed.
std::vector<std::string> ScreenLines();
std::vector<std::string> OpenPopupTypes();

/// Plays the script once for each button on each of its pictures (those whose names start with `onlyPictures`), taps
/// that button at the moment of the picture, and lists the buttons after whose tap the screen changed no more than it
/// does by itself. `tapCount`, when given, counts the taps.
std::vector<std::string> ButtonsThatChangeNothing(const std::filesystem::path& script, const app::AppOptions& options,
                                                  std::string_view onlyPictures, int* tapCount = nullptr);

}  // namespace playtest
