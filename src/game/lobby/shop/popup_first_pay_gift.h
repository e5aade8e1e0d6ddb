// Advertises the gift for the first store purchase, and hands it out. Until it is earned, its button leads to the
// beginner's package.
#pragma once

#include "game/shell/popups/popup_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class SlotRewardItem;

class PopupFirstPayGift final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;

    /// Shows the first reward of that shop row.
    Ref<PopupFirstPayGift> SetData(std::string_view giftShopId);
    void RefreshClaimButton();

private:
    void OnClickClaim();

    Ref<Node> _cannotClaim;
    /// Asks for a purchase until the gift is earned, then says it is ready.
    Ref<engine::Text> _txtDesc;
    Ref<SlotRewardItem> _slotRewardItem;
    Ref<engine::Image> _imgMainImage;
};

}  // namespace game
