// Terms that the player can tap: a text writes one as ((KEY)), and it is shown translated, bracketed and underlined.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {
inline namespace TextExtension {

/// Gets the term's key, and its centre in canvas units.
using LinkAction = std::function<void(const std::string& linkId, Vec2 position)>;

/// Rewrites the label's text, and makes this its one action. Without one, a tap shows the term's tooltip.
void InsertLink(Ref<engine::Text> txt, LinkAction linkAction = {});
/// The rewriting alone.
std::string ExpandLinks(std::string_view text);

}  // namespace TextExtension
}  // namespace game
