// The rename dialog. The first new name is free; every later one costs gems. Names are counted as the server counts
// them, in UTF-16 units, after the spaces at both ends are cut.
#pragma once

#include <string>
#include <string_view>

#include "game/shell/popups/popup_base.h"

namespace engine {
class Text;
class TextInput;
}  // namespace engine

namespace game {

class PopupProfileChangeName final : public PopupBase {
public:
    enum class eNameCheck { Ok, TooShort, TooLong, Unchanged };

    void Bind(engine::Binder& binder) override;
    void Show() override;

    void OnClickConfirm();
    void OnClickCancel() { Hide(); }

    static eNameCheck CheckName(std::string_view trimmedName, std::string_view currentName, int minLength,
                                int maxLength);

private:
    void ShowError(std::string_view key);

    Ref<engine::TextInput> _inputName;
    Ref<engine::Text> _txtError;
    Ref<Node> _goGem;
    Ref<engine::Text> _txtCost;
    int _maxNameLength = 12;
    int _minNameLength = 2;
};

}  // namespace game
