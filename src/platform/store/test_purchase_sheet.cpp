/*
 * Shows a sheet with the product and its price, and finishes the task that Ask returned when a
 * button is clicked.
 */
#include "platform/store/test_purchase_sheet.h"

#include "engine/scene/binder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"

namespace platform {

QS_COMPONENT(TestPurchaseSheet);

engine::Task<bool> TestPurchaseSheet::Ask(Product product) {
    const auto sheet = engine::Instantiate<TestPurchaseSheet>("TestPurchaseSheet");
    // Keeps the sheet, and the answer awaited from it, alive when the game changes scene in
    // between.
    engine::Scenes::Get().DontDestroyOnLoad(sheet->GetNode());
    sheet->_product->SetText(product.Definition.Id);
    sheet->_price->SetText(product.LocalizedPriceString);
    return sheet->_answer.GetTask();
}

// Ask writes to both texts right after Instantiate, so both links must exist by then.
void TestPurchaseSheet::Bind(engine::Binder& binder) {
    binder.Link("product", _product);
    binder.Link("price", _price);
    binder.Handler("OnClickBuy", &TestPurchaseSheet::OnClickBuy);
    binder.Handler("OnClickCancel", &TestPurchaseSheet::OnClickCancel);
}

void TestPurchaseSheet::Answer(bool buys) {
    engine::Destroy(GetNode());
    _answer.TrySetResult(buys);
}

}  // namespace platform
