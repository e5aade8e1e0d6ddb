#pragma once

#include <functional>
#include <string>

#include "engine/async/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_painter.h"

namespace engine {

struct Element;

/// Turns the text keys of templates into the player's language.
class TextKeys {
public:
    using Resolver = std::function<std::string(const std::string& key)>;

    static TextKeys& Get();

    /// Until there is a resolver, a key stands for itself.
    void SetResolver(Resolver resolver);
    /// Every label that shows a key or a source reads it again.
    void NotifyLanguageChanged();
    std::string Resolve(const std::string& key) const { return _resolver ? _resolver(key) : key; }
    int Revision() const { return _revision; }

    /// The game raises this for a key that it has no text for. A player just sees the key; the tools make it an error.
    Event<std::string_view> onMissing;

private:
    Resolver _resolver;
    int _revision = 0;
};

/// A label. It wraps, shrinks to fit its rectangle, and reads the tags of RichText unless it is plain.
class Text : public Graphic, public IContent {
public:
    /// A tappable stretch of the text, with the box around its visible characters in the node's space.
    struct Link {
        std::string id;
        base::Rect bounds;
    };

    static bool IsAskedForBy(const Element& element);

    void Bind(Binder& binder) override;
    void OnEnable() override;

    const std::string& GetText() const { return _text; }
    /// Shows exactly this, whatever the language.
    void SetText(std::string text);
    /// Shows the key's text, now and after every change of language.
    void SetKey(std::string key);
    /// Shows what `source` gives, now and after every change of language.
    void SetSource(std::function<std::string()> source);

    /// Plain text has no tags: use it for whatever a player or the server wrote.
    void SetPlain(bool isPlain);
    float FontSize() const { return _format.fontSize; }
    void SetFontSize(float size);
    base::Vec2 GetAlignment() const { return _format.align; }
    void SetAlignment(base::Vec2 alignment);
    void SetOutlineColor(base::Color color) { _paint.outlineColor = color; }

    std::vector<Link> Links();
    /// The index in Links() of the one with a character under the point, or failing that, within `reach` of it.
    std::optional<int> LinkAt(base::Vec2 canvasPoint, base::Vec2 reach = {});

    /// Whether it had to be cut short even at its smallest size.
    bool IsClipped() { return GetLayout().clipped; }
    /// The characters of the whole text that no face of the font can draw, each once, in their order.
    std::u32string MissingGlyphs() const;
    /// Positions in it count from the bottom left of TextArea().
    const TextLayout& GetLayout();
    /// The rectangle without its padding.
    base::Rect TextArea() const;

    void Paint(const Brush& brush) override;
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    bool CanShrink(Axis) const override { return true; }

private:
    friend TextKeys;

    /// The layout for a text area of the size `box`, which is the area's now.
    const TextLayout& LayoutFor(base::Vec2 box);
    void ReadSource();
    void Show(std::string text);
    void Invalidate();

    std::string _text;
    std::function<std::string()> _source;
    int _sourceRevision = 0;
    TextFormat _format;
    std::optional<float> _minFontSize;
    TextPaint _paint;
    bool _isPlain = false;

    RichText _parsed;
    TextLayout _layout;
    std::optional<base::Vec2> _laidOutFor;
    PaintedGlyphs _glyphs;
    mutable std::optional<float> _naturalWidth;
    /// A width and the height that goes with it.
    mutable std::optional<base::Vec2> _lastMeasure;
};

}  // namespace engine
