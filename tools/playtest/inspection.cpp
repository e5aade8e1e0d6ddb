/*
 * Reads the running scene for the playtest steps: it finds nodes by selector, works out where a
 * finger could tap them, and lists texts and buttons with problems. ReachFor decides what can be
 * tapped by sending trial points through the game's own hit test, and the tree descriptions and
 * both button lists build on its answer. Nothing is kept between calls, so a point or a
 * description holds only for the moment it was taken.
 */
#include "playtest/inspection.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/widgets/uc_button.h"
#include "game/shell/widgets/uc_tab.h"
#include "playtest/english_words.h"
#include "playtest/verb.h"

namespace playtest {

using base::Vec2;
using engine::Input;
using engine::Node;
using engine::Ref;
using engine::Text;

namespace {

using Nodes = std::vector<Ref<Node>>;

/// Where in an element's rectangle a finger is tried: the centre first, then ever nearer to the rim.
constexpr float kTapFractions[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

// For `=Play` the equals sign is cut off and ShowsWords gets "Play" with the node's own text; a
// node without a Text never matches such a name.
bool IsNamedBy(const Node& node, std::string_view name) {
    if (!name.starts_with('=')) return node.Name() == name;
    const Ref<Text> text = node.GetComponent<Text>();
    return text && ShowsWords(text->GetText(), name.substr(1));
}

// Parents come before children, and an inactive node hides all that is below it. The start node is
// tested too, or a scene root could not be selected. The search for duplicates matters when scopes
// nest: with one A inside another, `A/B` reaches the inner B from both, and a second entry would
// shift the indexes.
void CollectNamed(Ref<Node> node, std::string_view name, Nodes& found) {
    if (!node->IsActiveInHierarchy()) return;
    if (IsNamedBy(*node, name) && std::find(found.begin(), found.end(), node) == found.end()) found.push_back(node);
    for (Node* child : node->ChildPointers()) CollectNamed(child, name, found);
}

Nodes SelectPart(const Nodes& scopes, std::string_view part) {
    // Words may end in a bracket themselves, so `=Wave [2]` is looked for whole and not as an
    // index.
    const std::size_t bracket = part.ends_with(']') && !part.starts_with('=') ? part.rfind('[') : part.npos;
    Nodes found;
    for (const Ref<Node>& scope : scopes) CollectNamed(scope, part.substr(0, bracket), found);
    if (bracket == part.npos) return found;
    // In `Name[2]` the bracket is at position 4 of 7 characters, so one character is read from
    // position 5. The index counts through the matches of all scopes together, and one out of
    // range selects nothing.
    const int index = base::FloorToInt(ParseNumber(part.substr(bracket + 1, part.size() - bracket - 2)));
    return index >= 0 && index < std::ssize(found) ? Nodes{found[index]} : Nodes{};
}

/// Empty when a tap at the point goes to the node: to a button itself, or else to something that it holds or is part
/// of.
std::string ObstacleAt(Vec2 point, Ref<Node> node) {
    if (!engine::Canvas::ScreenArea().Contains(point)) return "it is off the screen";
    const Ref<Node> touched = Input::HitTest(point);
    if (!touched) return "nothing there takes touches";

    const Ref<Node> clicked = Input::ClickTargetAt(point);
    // A node with its own click handler must be the very target of the click, so a button covered
    // by another is not reached. For other nodes it is enough that the touch lands on something
    // under them in the tree, or that they are part of what is clicked, as a label is of its
    // button.
    const bool isReached = node->GetComponent<engine::IClickHandler>()
                               ? clicked == node
                               : touched->IsChildOf(node) || (clicked && node->IsChildOf(clicked));
    if (!isReached) return "the tap would go to " + touched->Path();
    // The target may be a parent of the node, so a label on a disabled button counts as disabled
    // too.
    const Ref<engine::Button> button = clicked ? clicked->GetComponent<engine::Button>() : nullptr;
    return button && !button->IsInteractable() ? "it is disabled" : "";
}

void Describe(Ref<Node> node, int depth, std::string& out) {
    if (!node->IsActiveInHierarchy()) return;
    out += std::string(2 * depth, ' ') + node->Name();
    if (const Ref<Text> text = node->GetComponent<Text>()) out += fmt::format(" \"{}\"", text->GetText());
    if (node->GetComponent<engine::IClickHandler>()) {
        const Reach reach = ReachFor(node);
        out += fmt::format(" [{}]", reach.point ? "tap" : reach.obstacle);
    }
    out += '\n';
    for (Node* child : node->ChildPointers()) Describe(child, depth + 1, out);
}

}  // namespace

Ref<Node> Present(const std::string& templateName) {
    Ref<Node> node = engine::Templates::Get().Build(templateName);
    Ref<Node> root = node;
    // An interface element needs a canvas above it, so one that brings none is put under a new
    // one. The caller then gets that canvas and not the template's node.
    if (node->GetComponent<engine::RectTransform>() && !node->GetComponent<engine::Canvas>()) {
        root = Node::Create("Canvas");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        node->SetParent(root);
    }
    node->SetActive(true);
    return root;
}

Nodes Select(std::string_view selector) {
    // Each part of the selector searches below what the last one found. An empty selector gives
    // the roots as they are, active or not.
    Nodes found = engine::Scenes::Get().AllRoots();
    while (!selector.empty()) {
        // Words may have a slash in them, so they are always the last part.
        const std::size_t length = selector.starts_with('=') ? selector.size() : selector.find('/');
        found = SelectPart(found, selector.substr(0, length));
        selector = length < selector.size() ? selector.substr(length + 1) : "";
    }
    return found;
}

Reach ReachFor(Ref<Node> node) {
    if (!Input::Get().IsEnabled()) return {.obstacle = "input is switched off"};
    const Ref<engine::RectTransform> rect = node->GetComponent<engine::RectTransform>();
    if (!rect) return {.obstacle = "it is no part of the interface"};

    const base::Rect area = rect->WorldRect();
    for (const float y : kTapFractions) {
        for (const float x : kTapFractions) {
            // With a minimum of (100, 200) and a size of (80, 40), the first point is (140, 220)
            // and the second (120, 220).
            const Vec2 point = area.min + area.Size() * Vec2(x, y);
            if (ObstacleAt(point, node).empty()) return {point};
        }
    }
    // All 25 points have failed by now. The reason given is that of the centre, though other
    // points may have failed for another.
    return {.obstacle = ObstacleAt(area.Center(), node)};
}

std::string TextOf(Ref<Node> node) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : node->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
    return fmt::to_string(fmt::join(texts, " "));
}

std::string DescribeTree(Ref<Node> node) {
    std::string description;
    Describe(node, 0, description);
    return description;
}

std::vector<std::string> ClippedTexts() {
    std::vector<std::string> clipped;
    for (const Ref<Text>& text : engine::FindObjectsOfType<Text>()) {
        if (text->IsActiveAndEnabled() && text->IsClipped()) {
            clipped.push_back(fmt::format("{} \"{}\"", text->GetNode()->Path(), text->GetText()));
        }
    }
    return clipped;
}

std::vector<std::string> TextsMissingGlyphs() {
    std::vector<std::string> found;
    for (const Ref<Text>& text : engine::FindObjectsOfType<Text>()) {
        if (!text->IsActiveAndEnabled()) continue;
        const std::u32string missing = text->MissingGlyphs();
        if (missing.empty()) continue;
        std::vector<std::string> codes;
        for (const char32_t code : missing) codes.push_back(fmt::format("U+{:04X}", static_cast<uint32_t>(code)));
        found.push_back(
            fmt::format("{} \"{}\" lacks {}", text->GetNode()->Path(), text->GetText(), fmt::join(codes, " ")));
    }
    return found;
}

std::vector<std::string> ButtonsWithoutAction() {
    std::vector<std::string> found;
    for (const Ref<engine::Button>& button : engine::FindObjectsOfType<engine::Button>()) {
        if (!button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
        if (button->onClick.HasListeners() || button->onPress.HasListeners()) continue;
        // A toggle changes by itself, and a tab tells its group.
        if (dynamic_cast<const engine::Toggle*>(button.Get())) continue;
        // These subclasses have events of their own, so a button with no listener on onClick or
        // onPress may still do something.
        auto* tab = dynamic_cast<game::UCTab*>(button.Get());
        if (tab && tab->OnTabClickEvent().HasListeners()) continue;
        auto* repeating = dynamic_cast<game::UCButton*>(button.Get());
        if (repeating && repeating->onStartClick.HasListeners()) continue;
        // One that lies under other buttons only frames them.
        if (!ReachFor(button->GetNode()).point) continue;
        found.push_back(fmt::format("{} \"{}\"", button->GetNode()->Path(), TextOf(button->GetNode())));
    }
    return found;
}

std::vector<TappableButton> TappableButtons() {
    std::vector<TappableButton> found;
    for (const Ref<engine::Button>& button : engine::FindObjectsOfType<engine::Button>()) {
        if (!button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
        if (const Reach reach = ReachFor(button->GetNode()); reach.point)
            found.push_back({button->GetNode(), *reach.point});
    }
    return found;
}

std::vector<std::string> ScreenLines() {
    std::string description;
    for (const Ref<Node>& root : engine::Scenes::Get().AllRoots()) Describe(root, 0, description);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < description.size();) {
        const std::size_t end = description.find('\n', start);
        lines.push_back(description.substr(start, end - start));
        start = end == std::string::npos ? description.size() : end + 1;
    }
    // Sorting keeps a mere change in the order of siblings from looking like a change of the
    // screen. The indent, text and tap state are part of each line, so a button that only gets
    // covered does count.
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::vector<std::string> OpenPopupTypes() {
    std::vector<std::string> types;
    for (const auto& popup : game::PopupManager::Stack()) types.push_back(base::EnumName(popup->PopupType()));
    return types;
}

}  // namespace playtest
