// The player's three switches, kept in the preferences. All are off until they have been loaded.
#pragma once

#include <string_view>

#include "engine/async/event.h"
#include "framework/pattern/manager_controller.h"

namespace game {

class OptionManager final : public framework::Singleton<OptionManager>, public framework::IManager {
public:
    static constexpr std::string_view KEY_MUSIC = "Option_Music";
    static constexpr std::string_view KEY_SFX = "Option_SFX";
    static constexpr std::string_view KEY_BATTLE_EFFECTS = "Option_BattleEffects";

    bool IsInitialized() const override { return _isInitialized; }
    bool Initialize() override;
    void Dispose() override;

    void Load();
    void Save();
    /// Announces the switches without storing them.
    void Apply() const { OnOptionChanged.Dispatch(); }

    bool Music = false;
    bool Sfx = false;
    bool BattleEffects = false;
    engine::Event<> OnOptionChanged;

private:
    bool _isInitialized = false;
};

}  // namespace game
