// The script steps that touch the screen and look at it.

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "playtest/driver.h"
#include "playtest/english_words.h"
#include "playtest/finger.h"
#include "playtest/inspection.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using engine::EditKey;
using engine::Input;
using engine::Node;
using engine::Ref;

constexpr double kDragSeconds = 0.3;
constexpr double kDoubleTapSeconds = 0.1;
// The most frames that a double tap waits for its element to come to rest.
constexpr int kSettleFrames = 120;

const std::map<std::string, EditKey> kEditKeys = {{"backspace", EditKey::Backspace},
                                                  {"delete", EditKey::Delete},
                                                  {"left", EditKey::Left},
                                                  {"right", EditKey::Right},
                                                  {"select-all", EditKey::SelectAll},
                                                  {"home", EditKey::Home},
                                                  {"end", EditKey::End},
                                                  {"enter", EditKey::Enter},
                                                  {"copy", EditKey::Copy},
                                                  {"paste", EditKey::Paste},
                                                  {"cut", EditKey::Cut}};

// An empty selection gives false. A wait built on this therefore goes on while the element is
// absent, and also while it is there but does not yet match. The selector is looked up afresh on
// each call, so elements that are created or replaced during the wait are found.
template <class Predicate>
bool AnySelected(std::string_view selector, Predicate predicate) {
    const std::vector<Ref<Node>> nodes = Select(selector);
    return std::any_of(nodes.begin(), nodes.end(), predicate);
}

// The time has no default of its own here, as the step's usage makes it a required argument.
void Hold(Driver& driver, const Words& words) {
    Finger finger(driver);
    finger.Hold(finger.Aim(words[0]), words.Seconds(1));
}

// Two taps on one spot, a tenth of a second apart, as a quick thumb gives them. The second lands wherever the first
// left things.
void DoubleTap(Driver& driver, const Words& words) {
    Finger finger(driver);
    // Aimed once the element has come to rest, as a popup that still springs in would move it from under the thumb.
    base::Vec2 point = finger.Aim(words[0]);
    // Each round runs one frame and aims again. The exchange stores the new point and compares it
    // with the previous one, so the loop ends as soon as two frames in a row agree. An element
    // that never rests is tapped where it was last seen, after 120 frames.
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        driver.Step();
        const base::Vec2 now = finger.Aim(words[0]);
        if (now == std::exchange(point, now)) break;
    }
    finger.TapAt(point);
    driver.Wait(kDoubleTapSeconds);
    // Goes to the stored point and does not aim again. The first tap may have moved, covered or
    // closed the element, and aiming would then follow it or fail.
    finger.TapAt(point);
}

// The two numbers are an offset from the element, not a target: "drag List 0 200" moves 200 units
// up from where the finger lands, in 0.3 s unless a time is given.
void Drag(Driver& driver, const Words& words) {
    Finger finger(driver);
    finger.Drag(finger.Aim(words[0]), {words.Number(1), words.Number(2)}, words.Seconds(3, kDragSeconds));
}

void DragAt(Driver& driver, const Words& words) {
    Finger(driver).Drag({words.Number(0), words.Number(1)}, {words.Number(2), words.Number(3)},
                        words.Seconds(4, kDragSeconds));
}

// The pointer is moved there first, because a wheel turn carries no position of its own. Both
// inputs are fed before the step, so the same frame takes them in.
void Wheel(Driver& driver, const Words& words) {
    const base::Vec2 point = Finger(driver).Aim(words[0]);
    Input::Get().FeedPointerMove(point);
    Input::Get().FeedWheel(static_cast<float>(words.Number(1)));
    driver.Step();
}

// Text and edit keys are meant for the field that has the focus. Waiting for one lets a script
// type straight after the tap that opens the field, even if the focus comes some frames later.
void AwaitKeyboard(Driver& driver) {
    driver.Await(
        "a text field to have the keyboard", [] { return static_cast<bool>(Input::Get().Focus()); }, kDefaultPatience);
}

void Type(Driver& driver, const Words& words) {
    AwaitKeyboard(driver);
    Input::Get().FeedText(words[0]);
    driver.Step();
}

void PressKey(Driver& driver, const Words& words) {
    // Tested before the wait for the keyboard, so a misspelt key fails at once with its name and
    // not after a timeout about a text field.
    if (!kEditKeys.contains(words[0])) throw Failure(fmt::format("no key is named '{}'", words[0]));
    AwaitKeyboard(driver);
    Input::Get().FeedEditKey(kEditKeys.at(words[0]));
    driver.Step();
}

// The selector is evaluated again on each check, so an element that is created during the wait
// counts.
void Expect(Driver& driver, const Words& words) {
    driver.Await(
        fmt::format("'{}' to appear", words[0]), [&] { return !Select(words[0]).empty(); },
        words.Seconds(1, kDefaultPatience));
}

// Absence is all it asks for, so it passes at once if the element has never been there. A script
// that wants to see something come and go has to expect it first.
void ExpectGone(Driver& driver, const Words& words) {
    driver.Await(
        fmt::format("'{}' to go", words[0]), [&] { return Select(words[0]).empty(); },
        words.Seconds(1, kDefaultPatience));
}

void ExpectText(Driver& driver, const Words& words) {
    const auto readsSo = [&](Ref<Node> node) { return ReadsAs(TextOf(node), words[1]); };
    // One matching element that reads so is enough. WaitUntil is used instead of Await so that the
    // code below can tell a missing element from a wrong text.
    if (driver.WaitUntil([&] { return AnySelected(words[0], readsSo); }, kDefaultPatience)) return;
    const std::vector<Ref<Node>> nodes = Select(words[0]);
    if (nodes.empty()) throw Failure(fmt::format("nothing active is named '{}'", words[0]));
    // Several elements may share the name, and all were compared, but the message quotes only the
    // first of them.
    throw Failure(fmt::format("'{}' reads \"{}\", not \"{}\"", words[0], TextOf(nodes.front()), words[1]));
}

void ExpectDisabled(Driver& driver, const Words& words) {
    // An element without a Button component does not count as disabled, so naming a plain label or
    // picture here runs into the timeout.
    const auto isDisabled = [](Ref<Node> node) {
        const Ref<engine::Button> button = node->GetComponent<engine::Button>();
        return button && !button->IsInteractable();
    };
    driver.Await(
        fmt::format("'{}' to be a disabled button", words[0]), [&] { return AnySelected(words[0], isDisabled); },
        kDefaultPatience);
}

void Print(Driver& driver, const Words& words) {
    driver.Game();
    for (const Ref<Node>& node : Select(words.Has(0) ? words[0] : "")) fmt::print("{}", DescribeTree(node));
}

// The usage strings are more than help: RunLine derives from them how many words a line may have.
// Handlers can therefore index their required arguments without a check, and need Has or a
// fallback only for the bracketed ones. A new argument has to appear in the usage as well, or
// lines that give it are refused.
const ScriptStep kSteps[] = {
    {"tap ELEMENT", "Waits until it can be tapped, and taps it",
     [](Driver& driver, const Words& words) { Finger(driver).Tap(words[0]); }},
    {"tap-at X Y", "Taps a point of the canvas, counted from the bottom left",
     [](Driver& driver, const Words& words) { Finger(driver).TapAt({words.Number(0), words.Number(1)}); }},
    {"double-tap ELEMENT", "Taps it twice, 0.1 s apart, on the same spot", DoubleTap},
    {"hold ELEMENT TIME", "Presses it for that long", Hold},
    {"drag ELEMENT RIGHT UP [TIME]", "Drags from it by so many canvas units", Drag},
    {"drag-at X Y RIGHT UP [TIME]", "Drags from a point of the canvas, counted from the bottom left", DragAt},
    {"wheel ELEMENT NOTCHES", "Turns the wheel over it; negative scrolls down", Wheel},
    {"back", "Presses the back key", [](Driver& driver, const Words&) { Finger(driver).PressBack(); }},
    {"type TEXT", "Types into the field that has the keyboard", Type},
    {"key NAME", "Presses enter, backspace, select-all, paste and so on", PressKey},
    {"expect ELEMENT [TIME]", "Waits until it is there", Expect},
    {"expect-gone ELEMENT [TIME]", "Waits until it is not there", ExpectGone},
    {"expect-text ELEMENT TEXT", "Waits until it reads exactly so", ExpectText},
    {"expect-disabled ELEMENT", "Waits until the button is disabled", ExpectDisabled},
    {"print [ELEMENT]", "Prints the active tree, with its texts and what can be tapped", Print},
};

}  // namespace
}  // namespace playtest
