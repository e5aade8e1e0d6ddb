/*
 * Turns a string, either fixed or read from a source, into a parsed, laid out and painted label. A
 * change of text, size or plainness makes Invalidate parse again and drop the caches; measuring
 * and layout then happen when asked for and are kept until the next change. The revision counter
 * of the keys tells a label that was disabled during a change of language to read its source
 * again.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

using base::Vec2;

/// Unless the template says otherwise, a label may shrink to this share of its size, but not below what can be read.
constexpr float kSmallestShare = 0.55f;
constexpr float kSmallestReadableSize = 20;
constexpr base::Color kGreyedTint{0.62f, 0.66f, 0.8f, 1.f};

}  // namespace

QS_COMPONENT(Text);

TextKeys& TextKeys::Get() {
    return Engine::Service<TextKeys>();
}

void TextKeys::SetResolver(Resolver resolver) {
    _resolver = std::move(resolver);
    NotifyLanguageChanged();
}

void TextKeys::NotifyLanguageChanged() {
    ++_revision;
    // Hidden labels catch up when they are next enabled.
    for (const Ref<Text>& text : FindObjectsOfType<Text>()) {
        text->ReadSource();
        // ReadSource leaves everything alone when the string comes out the same, so the layout and
        // measurements are dropped here in any case.
        text->Invalidate();
    }
}

bool Text::IsAskedForBy(const Element& element) {
    return element.tag == "Text" || element.Find("text") || element.Find("literal") || element.Find("fontSize");
}

void Text::Bind(Binder& binder) {
    Graphic::Bind(binder);
    binder.Field("fontSize", _format.fontSize);
    binder.Field("minFontSize", _minFontSize);
    binder.Field("lineSpacing", _format.lineSpacing);
    binder.Field("wrap", _format.wrap);
    binder.Field("plain", _isPlain);
    binder.Field("outline", _paint.outline);
    binder.Field("outlineColor", _paint.outlineColor);
    binder.Field("shadow", _paint.shadow);
    if (const auto color = binder.Attribute<base::Color>("color")) SetColor(*color);
    if (const auto alignment = binder.Attribute<Alignment>("align")) _format.align = alignment->point;
    binder.Field("literal", _text);
    // Parsing needs the format and the literal, so it follows their fields. A key comes last and
    // replaces the literal; an empty one leaves it.
    Invalidate();
    if (auto key = binder.Attribute<std::string>("text"); key && !key->empty()) SetKey(std::move(*key));
}

void Text::OnEnable() {
    Graphic::OnEnable();
    if (_sourceRevision != TextKeys::Get().Revision()) ReadSource();
}

void Text::SetText(std::string text) {
    // Otherwise the next change of language would put the old source's text back.
    _source = nullptr;
    Show(std::move(text));
}

void Text::SetKey(std::string key) {
    // Looks the key up at every read instead of keeping the result, so a resolver that is set
    // later takes effect.
    SetSource([key = std::move(key)] { return TextKeys::Get().Resolve(key); });
}

void Text::SetSource(std::function<std::string()> source) {
    _source = std::move(source);
    ReadSource();
}

void Text::ReadSource() {
    // Noted even without a source, so that OnEnable does not come back for the same revision.
    _sourceRevision = TextKeys::Get().Revision();
    if (_source) Show(_source());
}

void Text::Show(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void Text::SetPlain(bool isPlain) {
    if (std::exchange(_isPlain, isPlain) != isPlain) Invalidate();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_format.fontSize, size) != size) Invalidate();
}

void Text::SetAlignment(Vec2 alignment) {
    _format.align = alignment;
    // Alignment moves the characters but not the space they need, so the parsed text and the
    // measurements stay.
    _laidOutFor.reset();
}

void Text::Invalidate() {
    // By default a size of 60 may shrink to 33, while a size of 30 stops at 20, since its share
    // would be 16.5.
    _format.minFontSize = _minFontSize.value_or(std::max(kSmallestReadableSize, _format.fontSize * kSmallestShare));
    _parsed = _isPlain ? RichText::Plain(_text) : RichText::Parse(_text, _format.fontSize);
    _laidOutFor.reset();
    _naturalWidth.reset();
    _lastMeasure.reset();
    GetRect()->MarkDirty();
}

float Text::ContentWidth() const {
    // Rounded up, so that a box given this width is not a fraction too narrow for the text.
    if (!_naturalWidth) _naturalWidth = std::ceil(TextLayout::Measure(_parsed, _format).x);
    return *_naturalWidth;
}

float Text::ContentHeight(float width) const {
    // Only one width is remembered; asking for another replaces it.
    if (!_lastMeasure || _lastMeasure->x != width) {
        _lastMeasure = Vec2(width, std::ceil(TextLayout::Measure(_parsed, _format, width).y));
    }
    return _lastMeasure->y;
}

base::Rect Text::TextArea() const {
    return GetRect()->Padding().Shrink(GetRect()->LocalRect());
}

const TextLayout& Text::GetLayout() {
    return LayoutFor(TextArea().Size());
}

const TextLayout& Text::LayoutFor(Vec2 box) {
    // Invalidate empties the remembered box, so this also differs when the size is the same as
    // before. The painted glyphs belong to the old layout and go with it.
    if (std::exchange(_laidOutFor, box) != box) {
        _layout = TextLayout::Set(_parsed, _format, box);
        _glyphs.Clear();
    }
    return _layout;
}

std::u32string Text::MissingGlyphs() const {
    std::u32string missing;
    for (const StyledCharacter& character : _parsed.characters) {
        // Breaks and tabs are laid out, not drawn.
        if (character.code < U' ' || missing.find(character.code) != std::u32string::npos) continue;
        if (Font::Get().Find(character.code).IsMissing()) missing += character.code;
    }
    return missing;
}

std::vector<Text::Link> Text::Links() {
    const Vec2 corner = TextArea().min;
    std::vector<Link> links;
    int current = StyledCharacter::kNoLink;
    for (const PlacedCharacter& character : GetLayout().characters) {
        if (character.style.link == StyledCharacter::kNoLink || character.IsBlank()) continue;
        const base::Rect box{corner + character.Box().min, corner + character.Box().max};
        // An entry starts where the link index changes. Characters outside links do not reset it,
        // so a link that wraps stays one entry, whose box grows over both lines.
        if (std::exchange(current, character.style.link) != character.style.link) {
            links.push_back({_parsed.links[current], box});
        }
        base::Rect& bounds = links.back().bounds;
        bounds = {glm::min(bounds.min, box.min), glm::max(bounds.max, box.max)};
    }
    return links;
}

std::optional<int> Text::LinkAt(Vec2 canvasPoint, Vec2 reach) {
    const std::vector<Link> links = Links();
    const Vec2 point = GetNode()->WorldToLocal(canvasPoint);
    const Vec2 inLayout = point - TextArea().min;

    // A link that wraps has a box that also covers other words, so a character that is hit comes first.
    std::string_view hitId;
    for (const PlacedCharacter& character : GetLayout().characters) {
        if (character.style.link == StyledCharacter::kNoLink || !character.Box().Contains(inLayout)) continue;
        hitId = _parsed.links[character.style.link];
    }
    for (int index = 0; index < std::ssize(links); ++index) {
        const auto& [id, bounds] = links[index];
        const bool isNear = base::Rect{bounds.min - reach, bounds.max + reach}.Contains(point);
        // After a hit only links with that id count. Without one, the first in text order whose
        // widened box holds the point wins, even if a later one is closer.
        if (isNear && (hitId.empty() || id == hitId)) return index;
    }
    return std::nullopt;
}

void Text::Paint(const Brush& brush) {
    if (_text.empty()) return;
    _paint.color = GetColor();
    _paint.tint = brush.isGreyed ? brush.tint * kGreyedTint : brush.tint;
    const base::Rect area = TextArea();
    const base::Affine toCorner{.origin = area.min};
    PaintText(brush.list, LayoutFor(area.Size()), _paint, brush.transform * toCorner, brush.pixelsPerUnit, &_glyphs);
}

}  // namespace engine
