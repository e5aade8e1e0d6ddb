/*
 * Parses arbitrary bytes as rich text and lays the result out in an empty and an ordinary box,
 * looking for crashes.
 */
#include <cstdint>

#include "engine/ui/text/text_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::TextFormat format{.fontSize = 36, .minFontSize = 20};
    const auto text = engine::RichText::Parse({reinterpret_cast<const char*>(data), size}, format.fontSize);
    for (const base::Vec2& box : {base::Vec2(0, 0), base::Vec2(200, 90)}) engine::TextLayout::Set(text, format, box);
    return 0;
}
