// TODO: report the achievements to the platform.
#pragma once

#include "framework/pattern/singleton.h"

namespace game {

enum class eConditionType;

class StoreAchievementManager final : public framework::Singleton<StoreAchievementManager> {
public:
    void Report(eConditionType) {}
};

}  // namespace game
