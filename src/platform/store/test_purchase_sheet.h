#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "platform/store/store_service.h"

namespace engine {
class Text;
}

namespace platform {

/// The test store's payment sheet. Like a phone's, it belongs to the system and lies above the whole game.
class TestPurchaseSheet final : public engine::Component {
public:
    /// Shows the sheet. True when the player buys, false when they cancel.
    static engine::Task<bool> Ask(Product product);

    void Bind(engine::Binder& binder) override;

private:
    void OnClickBuy() { Answer(true); }
    void OnClickCancel() { Answer(false); }
    void Answer(bool buys);

    engine::Ref<engine::Text> _product;
    engine::Ref<engine::Text> _price;
    engine::CompletionSource<bool> _answer;
};

}  // namespace platform
