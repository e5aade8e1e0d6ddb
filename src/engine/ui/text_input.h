#pragma once

#include <string>

#include "engine/async/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"

namespace engine {

class Text;

/// One line that the player types into, shown by a plain Text on the same element. The child bound as `placeholder`
/// shows while it is empty. As a graphic it is the caret and the selection.
class TextInput final : public Graphic, public IClickHandler, public IKeyboardHandler {
public:
    Event<const std::string&> onValueChanged;
    /// Raised when it loses the keyboard, also by Enter.
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;

    void Bind(Binder& binder) override;
    void OnDisable() override;

    const std::string& GetText() const;
    void SetText(std::string_view text);
    /// In characters; 0 for none.
    void SetCharacterLimit(int limit) { _limit = limit; }
    bool IsFocused() const;
    void Focus();

    void OnPointerClick(const PointerEvent& event) override;
    void OnTextTyped(std::string_view text) override;
    void OnEditKey(EditKey key) override;
    void OnFocusLost() override;
    void Paint(const Brush& brush) override;

private:
    int Length() const { return static_cast<int>(_characters.size()); }
    void MoveCaret(int position);
    void Erase(int from, int to);
    void Publish();
    /// Where the gap before a character is, in the node's space.
    float GapX(int position);

    Ref<Text> _label;
    Ref<Node> _placeholder;
    std::u32string _characters;
    int _limit = 0;
    int _caret = 0;
    bool _isAllSelected = false;
    double _caretMovedAt = 0;
};

}  // namespace engine
