/*
 * Edits one line of text, held as code points, and mirrors it into a label that shows it. Typed
 * text, pasted text and editing keys change the characters through `Erase` or an insertion, and
 * `Publish` then hands the result to the label and its listeners. The caret is the index of a gap,
 * from 0 to the length, and where it is drawn comes from the label's layout. The only selection is
 * the whole text.
 */
#include "engine/ui/text_input.h"

#include "base/strings.h"
#include "engine/async/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;
constexpr float kSelectionAlpha = 0.35f;

// Leaves out line breaks and other control characters, which keeps the text to one line, and the
// mark that stands for undecodable input.
bool IsTypable(char32_t code) {
    return code >= U' ' && code != U'\x7F' && code != U'\uFFFD';
}

}  // namespace

QS_COMPONENT(TextInput);

void TextInput::Bind(Binder& binder) {
    SetTouchable(true);
    Graphic::Bind(binder);
    _label = binder.Require<Text>();
    // Typed angle brackets must stay characters: the caret's index counts on one placed character
    // for each one typed.
    _label->SetPlain(true);
    binder.Field("limit", _limit);
    if (const auto color = binder.Attribute<base::Color>("caretColor")) SetColor(*color);
    binder.OptionalLink("placeholder", _placeholder);
    binder.Signal("change", onValueChanged);
    binder.Signal("submit", onSubmit);
}

void TextInput::OnDisable() {
    if (IsFocused()) Input::Get().SetFocus({});
}

const std::string& TextInput::GetText() const {
    return _label->GetText();
}

// Works as if the player had selected everything and typed over it, so the filter and the limit
// hold here too, and a changed text raises `onValueChanged`.
void TextInput::SetText(std::string_view text) {
    _isAllSelected = true;
    OnTextTyped(text);
}

bool TextInput::IsFocused() const {
    return Input::Get().Focus().Id() == InstanceId();
}

void TextInput::Focus() {
    Input::Get().SetFocus(this);
    MoveCaret(Length());
}

void TextInput::OnFocusLost() {
    _isAllSelected = false;
    onEndEdit.Dispatch(std::string(GetText()));
}

void TextInput::OnPointerClick(const PointerEvent& event) {
    if (!CanvasGroup::AllowsInteraction(*GetNode())) return;
    Focus();
    // `Focus` has put the caret at the end, and it now walks left to the nearest gap. With gaps at
    // 0, 10 and 20, a click at 12 is left of 15 but not of 5, so the caret stops at 1.
    const float x = GetNode()->WorldToLocal(event.position).x;
    while (_caret > 0 && x < (GapX(_caret - 1) + GapX(_caret)) / 2) --_caret;
}

void TextInput::OnTextTyped(std::string_view text) {
    // Happens even if `text` is empty, which is how `SetText("")` clears the field.
    if (_isAllSelected) Erase(0, Length());
    for (const char32_t code : base::ToUtf32(text)) {
        if (!IsTypable(code) || (_limit > 0 && Length() >= _limit)) continue;
        _characters.insert(_characters.begin() + _caret, code);
        MoveCaret(_caret + 1);
    }
    Publish();
}

void TextInput::OnEditKey(EditKey key) {
    Input& input = Input::Get();
    switch (key) {
        // `Erase` trims its range to the text, so Backspace at the start and Delete at the end
        // remove nothing.
        case EditKey::Backspace: Erase(_caret - 1, _caret); break;
        case EditKey::Delete: Erase(_caret, _caret + 1); break;
        case EditKey::Left: return MoveCaret(_caret - 1);
        case EditKey::Right: return MoveCaret(_caret + 1);
        case EditKey::Home: return MoveCaret(0);
        case EditKey::End: return MoveCaret(Length());
        case EditKey::SelectAll: _isAllSelected = true; return;
        case EditKey::Copy: return input.writeClipboard(GetText());
        case EditKey::Cut: input.writeClipboard(GetText()); return SetText("");
        case EditKey::Paste: return OnTextTyped(input.readClipboard());
        case EditKey::Enter: input.SetFocus({}); return onSubmit.Dispatch(std::string(GetText()));
    }
    Publish();
}

void TextInput::MoveCaret(int position) {
    _caret = base::Clamp(position, 0, Length());
    _isAllSelected = false;
    // Restarts the blinking, so the caret is visible right after it moves.
    _caretMovedAt = Time::Now(Clock::Unscaled);
}

/// A selection goes instead, if there is one.
void TextInput::Erase(int from, int to) {
    from = _isAllSelected ? 0 : std::max(from, 0);
    to = _isAllSelected ? Length() : std::min(to, Length());
    _characters.erase(_characters.begin() + from, _characters.begin() + to);
    MoveCaret(from);
}

void TextInput::Publish() {
    const std::string text = base::ToUtf8(_characters);
    if (text == GetText()) return;
    // The label comes first, so a listener that calls `GetText` gets the new text.
    _label->SetText(text);
    if (_placeholder) _placeholder->SetActive(text.empty());
    onValueChanged.Dispatch(text);
}

float TextInput::GapX(int position) {
    const base::Rect area = _label->TextArea();
    const std::vector<PlacedCharacter>& placed = _label->GetLayout().characters;
    // With no characters to measure from, the caret stands where the alignment would put them.
    if (placed.empty()) return area.min.x + area.Width() * _label->GetAlignment().x;
    return area.min.x + (position < std::ssize(placed) ? placed[position].pen.x : placed.back().Box().max.x);
}

void TextInput::Paint(const Brush& brush) {
    if (!IsFocused()) return;
    const bool isBlinkedOn = std::fmod(Time::Now(Clock::Unscaled) - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    if (!_isAllSelected && !isBlinkedOn) return;

    // Without a selection both edges are the same gap, and the mark is just `kCaretWidth` wide.
    const float left = GapX(_isAllSelected ? 0 : _caret);
    const float right = GapX(_isAllSelected ? Length() : _caret);
    const base::Rect mark = base::Rect::Around({(left + right) / 2, _label->TextArea().Center().y},
                                               {right - left + kCaretWidth, _label->FontSize() * Font::kLineHeight});
    const base::Color color = GetColor().WithAlpha(_isAllSelected ? kSelectionAlpha : 1) * brush.tint;
    brush.list.AddRect(nullptr, brush.transform, mark, {}, Tint(color));
}

}  // namespace engine
