// Lets the player choose what comes out of a select box, and confirm the choice before buying it.
// TODO: the two popups and their templates.
#pragma once

#include "game/shell/popups/popup_base.h"

namespace game {

enum class eItem;

class PopupSelectBox final : public PopupBase {
public:
    static void Open(eItem /*box*/, Action /*onSelected*/, std::string /*key*/) {}
};

class PopupSelectBoxConfirm final : public PopupBase {
public:
    static void Open(eItem /*box*/, Action /*onConfirm*/, std::string /*key*/) {}
};

}  // namespace game
