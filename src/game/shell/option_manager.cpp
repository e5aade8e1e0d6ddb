/*
 * Moves the three switches between the preferences and the public fields. Callers set the fields
 * and then call Save, which stores them and tells the listeners; Load tells nobody.
 */
#include "game/shell/option_manager.h"

#include "platform/platform.h"

namespace game {

bool OptionManager::Initialize() {
    framework::ManagerController::Inst()->Add(this);
    Load();
    return _isInitialized = true;
}

void OptionManager::Dispose() {
    Singleton::Dispose();
    framework::ManagerController::Inst()->Remove(this);
    OnOptionChanged.RemoveAllListeners();
    _isInitialized = false;
}

void OptionManager::Load() {
    // A key that was not stored reads as 1, so the switches start on.
    const auto isOn = [](std::string_view key) { return platform::Prefs().GetInt(key, 1) == 1; };
    Music = isOn(KEY_MUSIC);
    Sfx = isOn(KEY_SFX);
    BattleEffects = isOn(KEY_BATTLE_EFFECTS);
}

void OptionManager::Save() {
    platform::Preferences& preferences = platform::Prefs();
    preferences.SetInt(KEY_MUSIC, Music);
    preferences.SetInt(KEY_SFX, Sfx);
    preferences.SetInt(KEY_BATTLE_EFFECTS, BattleEffects);
    Apply();
}

}  // namespace game
