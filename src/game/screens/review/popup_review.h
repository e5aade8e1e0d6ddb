// "Do you like the game?" A like opens the store's rating sheet; a like or a dislike ends the asking for good, and a
// second close without an answer does too.
#pragma once

#include "game/shell/popups/popup_base.h"

namespace game {

class PopupReview final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;

    void OnClickLike();
    void OnClickDislike();
    void OnClickClose();

private:
    static void Consume();
};

}  // namespace game
