/*
 * Reads the developer switches from the platform settings on first use and registers the result as
 * an engine service. Later calls find that service and do not read the settings again.
 */
#include "framework/utils/user_config.h"

#include "framework/module/time_system.h"
#include "platform/platform.h"

namespace framework {

void UserConfig::Switches::Fields(base::FieldList& fields) {
    // The strings are the keys looked up in the settings section, so changing one here detaches
    // its switch from existing settings.
    fields("로컬_데이터_로드", loadLocalPlayer);
    fields("로컬_스펙_로드", loadLocalSpec);
    fields("로컬_로컬라이즈_로드", loadLocalLocalize);
    fields("게임_시간_초", gameSeconds);
    fields("게임_시간_분", gameMinutes);
    fields("게임_시간_시", gameHours);
    fields("게임_시간_일", gameDays);
    fields("게임_배속", gameSpeed);
}

engine::Ref<UserConfig> UserConfig::Inst() {
    constexpr std::string_view kSection = "UserConfig";
    if (UserConfig* loaded = engine::Engine::FindService<UserConfig>()) return loaded;

    const platform::Settings& settings = platform::Platform::Current().Settings();
    if (!settings[kSection].IsObject()) return {};
    auto config = std::make_unique<UserConfig>();
    config->_switches = settings.Section<Switches>(kSection);
    return &engine::Engine::Provide(std::move(config));
}

void UserConfig::ApplySpeed() {
    TimeSystem::Inst()->UpdateTimeScale();
}

}  // namespace framework
