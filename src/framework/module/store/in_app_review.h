// Asks the store for its rating sheet. Where the store cannot show one, the game's store page is opened instead, unless
// the build was never given its address.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/task.h"

namespace framework {

class InAppReview {
public:
    using Callback = std::function<void()>;

    /// Returns at once. The callback runs when the store is done, also after an error.
    void RequestReview(Callback callback = {});

    /// Opens the store page, or logs that its address is missing.
    static void ReviewException();
    /// The page's address: the setting "storeReview.pageLink" with the package id in place of "{0}".
    static std::string StorePageLink();

    /// The marker of a store page address that nobody filled in.
    static constexpr std::string_view kUnsetMarker = "FIX_ME";

private:
    static engine::Task<> Review(Callback callback);
};

}  // namespace framework
