// TODO: the overlay and its requests.
#pragma once

#include <string_view>

#include "framework/pattern/singleton.h"

namespace game {

enum class eLoadingType { None, JUST_WAIT_BLOCK, SOFT_WAIT_BLOCK, HARD_BLOCK };

class LoadingManager final : public framework::Singleton<LoadingManager> {
public:
    void AddRequest(std::string_view /*key*/, eLoadingType) {}
    void RemoveRequest(std::string_view /*key*/) {}
};

}  // namespace game
