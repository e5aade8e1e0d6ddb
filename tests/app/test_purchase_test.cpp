/*
 * Runs the application with a purchase open and settles it through the buttons on screen, once by
 * cancelling and once by buying.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "backend/purchase/velmora_iap.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace app {
namespace {

using backend::EnumResult;
using backend::VelmoraIap;

TEST(TestPurchase, IsDecidedAtTheSheet) {
    const support::LogCapture log;
    const support::TempFolder folder;
    App game({.dataFolder = folder.Path(), .firstScene = ""});
    VelmoraIap::Initialize({std::make_shared<backend::VelmoraIapGeneral>(), {{{.Id = "gems"}}}}).Forget();
    game.Engine().StepFrames(2);

    for (const auto& [pressed, outcome] :
         {std::pair("btnCancelPurchase", EnumResult::FAIL), {"btnTestPurchase", EnumResult::SUCCESS}}) {
        const auto buying = VelmoraIap::Instance()->Purchase("gems");
        // A whole second of frames passes without an outcome, so the result checked below has to
        // come from the press.
        game.Engine().StepSeconds(1);
        ASSERT_FALSE(buying.IsCompleted());
        for (const auto& button : engine::FindObjectsOfType<engine::Button>()) {
            if (button->GetNode()->Name() == pressed) button->onClick.Dispatch();
        }
        game.Engine().Step();
        EXPECT_EQ(buying.Result().Result, outcome);
        // The sheet must be gone, or the next round would find leftover buttons of the same names.
        EXPECT_TRUE(engine::FindObjectsOfType<engine::Button>().empty());
    }
}

}  // namespace
}  // namespace app
