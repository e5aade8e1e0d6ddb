/*
 * Turns marked terms in a label into rich-text links and connects taps on them to an action. The
 * rewriting reads the label's present text, so the text has to be set before InsertLink is called.
 */
#include "game/helpers/text_extension.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "game/gamedata/localize.h"
#include "game/shell/tmp_link_handler.h"
#include "game/shell/ui_tooltip_manager.h"

namespace game {
namespace {

constexpr std::string_view kOpening = "((";
constexpr std::string_view kClosing = "))";

void ShowTooltip(const std::string& linkId, Vec2 position) {
    UITooltipManager::Inst()->Show(position, linkId);
}

}  // namespace

std::string TextExtension::ExpandLinks(std::string_view text) {
    std::string expanded;
    for (std::size_t opening; (opening = text.find(kOpening)) != std::string_view::npos;) {
        // A key has at least one character, and stays on its line.
        const std::size_t keyStart = opening + kOpening.size();
        const std::size_t closing = text.find(kClosing, keyStart + 1);
        // Also true when there is no closing mark, as npos is the largest value. The two opening
        // characters are then copied as plain text and the search goes on behind them.
        if (closing >= text.find('\n', keyStart)) {
            expanded += text.substr(0, keyStart);
            text.remove_prefix(keyStart);
            continue;
        }
        const std::string_view key = text.substr(keyStart, closing - keyStart);
        // In "Deals ((BURN)) damage" the key is BURN: it becomes the link's id, and its
        // translation the visible label. The inserted translation is not searched for further
        // terms.
        expanded += fmt::format("{}<link=\"{}\"><color=#FF5B00><u>[{}]</u></color></link>", text.substr(0, opening),
                                key, Localize(key));
        text.remove_prefix(closing + kClosing.size());
    }
    return expanded.append(text);
}

void TextExtension::InsertLink(Ref<engine::Text> txt, LinkAction linkAction) {
    const Ref<TMPLinkHandler> handler = txt->GetNode()->GetOrAddComponent<TMPLinkHandler>();
    // Labels can be reused, and without this an earlier action would fire as well.
    handler->OnClickLink.RemoveAllListeners();
    handler->OnClickLink.AddListener(linkAction ? std::move(linkAction) : ShowTooltip);
    txt->SetText(ExpandLinks(txt->GetText()));
}

}  // namespace game
