// Plays all music and effects by name. It follows the player's switches, holds the battle's effects while time stands
// still, and gives every button its click.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "framework/pattern/singleton_behaviour.h"
#include "game/prelude.h"

namespace game {

class SoundManager final : public framework::SingletonBehaviour<SoundManager> {
public:
    /// NORMAL lets a track that is already playing go on.
    enum class eBgmPlayType { NORMAL, OVERRIDE };
    /// In UI_INTENSE only the interface is heard.
    enum class eSoundMode { NORMAL, UI_INTENSE };

    /// After OptionManager's.
    void Initialize();

    static void PlayBGM(std::string_view bgm, eBgmPlayType type = eBgmPlayType::NORMAL, float startTime = 0);
    static void StopBGM();
    static void StopBGM(std::string_view bgm);
    /// Music of the interface, which stands in for the background music until it is stopped. It nests.
    static void PlayUIBGM(std::string_view bgm, eBgmPlayType type = eBgmPlayType::NORMAL);
    static void StopAndPlayPrevUIBGM(std::string_view bgm);
    /// Empty for an unknown name.
    static std::string GetBGMCategory(std::string_view bgm);

    static engine::Sound PlaySFX(std::string_view sfx, float fixedPitch = 0);
    static void StopSFX(std::string_view sfx);
    static void PlayAMB(std::string_view sfx);
    static void StopAMB();
    static void PlayClick() { PlaySFX("SFX_UI_Button_Tap"); }
    static void StopAll();

    static bool IsSkipSound();
    static void SetSoundMode(eSoundMode mode);
    static void SetGamePaused(bool paused);

private:
    void OnFireAwake() override;
    void BindOption();
    void ApplyOption();
};

}  // namespace game
