/*
 * Static entry points that turn names into calls on the engine's audio, which groups sounds into
 * categories. The player's switches act twice: ApplyOption sets the category volumes, and the play
 * methods refuse to start what is switched off. Background music refused that way is remembered in
 * Playback and started by the next ApplyOption that finds music on. Initialize must follow
 * OptionManager's, since it subscribes to its changes and reads its switches.
 */
#include "game/shell/sound_manager.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "framework/module/time_system.h"
#include "game/shell/option_manager.h"

namespace game {
namespace {

using engine::Audio;

constexpr std::string_view kMusic = "BGM";
constexpr std::string_view kBattleEffects = "SFX";
constexpr std::string_view kInterfaceEffects = "SFX_UI";
constexpr std::string_view sfxGroup[] = {kBattleEffects, "SFX_ETC", kInterfaceEffects};

/// Like what is playing, this outlives a restart.
struct Playback {
    std::vector<engine::Sound> listUIBgmStack;
    /// The track that was asked for while the music was off, to be started when it is switched on.
    std::string missedBgm;
    bool isGamePaused = false;
};

Playback& State() {
    return engine::Engine::Service<Playback>();
}

bool IsMusicOn() {
    // Before OptionManager exists music counts as off, so an early PlayBGM is only noted as
    // missed; the ApplyOption in Initialize then starts it if the switch is on.
    return OptionManager::IsCreated() && OptionManager::Inst()->Music;
}

bool IsSfxOn() {
    return OptionManager::IsCreated() && OptionManager::Inst()->Sfx;
}

void SetAudible(std::string_view category, bool isAudible) {
    Audio::Get().SetCategoryVolume(category, isAudible ? 1 : 0);
}

}  // namespace

QS_COMPONENT(SoundManager);

void SoundManager::OnFireAwake() {
    // The button's generic "click" is translated to an effect name; any other string is taken as
    // the effect name itself.
    engine::Button::OnSound().AddListener(
        this, [](const std::string& sound) { PlaySFX(sound == "click" ? "SFX_Click" : sound); });
    if (const auto clock = framework::TimeSystem::Inst()) clock->OnGamePaused.AddListener(&SoundManager::SetGamePaused);
}

void SoundManager::Initialize() {
    BindOption();
    ApplyOption();
    // Playback and sounds survive a restart, so this also resumes a music category that was left
    // paused in UI_INTENSE.
    SetSoundMode(eSoundMode::NORMAL);
}

void SoundManager::BindOption() {
    OptionManager::Inst()->OnOptionChanged.AddListener(this, &SoundManager::ApplyOption);
}

void SoundManager::ApplyOption() {
    Audio::Get().SetVolume(1);
    SetAudible(kMusic, IsMusicOn());
    for (const std::string_view category : sfxGroup) SetAudible(category, IsSfxOn());
    // The copy is needed: PlayBGM overwrites missedBgm while still using its argument, and a view
    // into that string would be lost. If music is still off, the name is simply stored again.
    if (!State().missedBgm.empty()) PlayBGM(std::string(State().missedBgm));
}

bool SoundManager::IsSkipSound() {
    return !IsSfxOn();
}

// The category is paused as well as muted, so the track later goes on from where it stood. In
// UI_INTENSE with effects on, SFX and SFX_ETC get volume 0 and SFX_UI gets 1.
void SoundManager::SetSoundMode(eSoundMode mode) {
    const bool isNormal = mode == eSoundMode::NORMAL;
    if (isNormal) {
        Audio::Get().ResumeCategory(kMusic);
    } else {
        Audio::Get().PauseCategory(kMusic);
    }
    SetAudible(kMusic, isNormal && IsMusicOn());
    for (const std::string_view category : sfxGroup) {
        SetAudible(category, IsSfxOn() && (isNormal || category == kInterfaceEffects));
    }
}

void SoundManager::PlayBGM(std::string_view bgm, eBgmPlayType type, float startTime) {
    State().missedBgm = IsMusicOn() ? std::string_view() : bgm;
    const engine::Sound playing = Audio::Get().Music();
    // OVERRIDE skips the name check, so the same track starts again from startTime.
    if (!IsMusicOn() || (type == eBgmPlayType::NORMAL && playing && playing.Name() == bgm)) return;
    StopBGM();
    Audio::Get().PlayMusic(bgm, {.startTime = startTime});
}

void SoundManager::StopBGM() {
    State().missedBgm.clear();
    Audio::Get().StopMusic();
}

void SoundManager::StopBGM(std::string_view bgm) {
    if (State().missedBgm == bgm) State().missedBgm.clear();
    Audio::Get().Stop(bgm);
}

void SoundManager::PlayUIBGM(std::string_view bgm, eBgmPlayType type) {
    if (!IsMusicOn() || (type == eBgmPlayType::NORMAL && Audio::Get().IsPlaying(bgm))) return;
    // Earlier tracks are paused, not stopped, so they can be resumed. Playing A and then B leaves
    // A paused under B; stopping B resumes A, and stopping A empties the stack and restores
    // NORMAL.
    for (const engine::Sound& earlier : State().listUIBgmStack) earlier.Pause();
    SetSoundMode(eSoundMode::UI_INTENSE);
    State().listUIBgmStack.push_back(Audio::Get().Play(bgm));
}

void SoundManager::StopAndPlayPrevUIBGM(std::string_view bgm) {
    Audio::Get().Stop(bgm);
    std::vector<engine::Sound>& stack = State().listUIBgmStack;
    // Handles of ended sounds test false. Dropping them anywhere in the stack, not just at the
    // top, lets tracks be stopped in any order.
    std::erase_if(stack, [](const engine::Sound& sound) { return !sound; });
    if (stack.empty()) {
        SetSoundMode(eSoundMode::NORMAL);
    } else {
        stack.back().Resume();
    }
}

std::string SoundManager::GetBGMCategory(std::string_view bgm) {
    return Audio::Get().CategoryOf(bgm);
}

engine::Sound SoundManager::PlaySFX(std::string_view sfx, float fixedPitch) {
    if (IsSkipSound() || sfx.empty()) return {};
    return Audio::Get().Play(sfx, {.pitch = fixedPitch});
}

void SoundManager::StopSFX(std::string_view sfx) {
    Audio::Get().Stop(sfx);
}

void SoundManager::PlayAMB(std::string_view sfx) {
    if (!IsSfxOn()) return;
    StopAMB();
    Audio::Get().PlayAmbience(sfx);
}

void SoundManager::StopAMB() {
    Audio::Get().StopAmbience();
}

void SoundManager::StopAll() {
    State().missedBgm.clear();
    Audio::Get().StopCategory(kMusic);
    for (const std::string_view category : sfxGroup) Audio::Get().StopCategory(category);
}

void SoundManager::SetGamePaused(bool paused) {
    // Only a change of state acts: true, true, false pauses once and resumes once. Only the SFX
    // category is held, so interface effects still sound during a pause.
    if (std::exchange(State().isGamePaused, paused) == paused) return;
    if (paused) {
        Audio::Get().PauseCategory(kBattleEffects);
    } else {
        Audio::Get().ResumeCategory(kBattleEffects);
    }
}

}  // namespace game
