/*
 * Keeps a table of voices, one per device channel, and mirrors them to the device if one is open.
 * Play turns a name into an item, claims a voice for it and hands back a Sound, which holds
 * nothing but the voice's id and looks the voice up again on each call. Advance runs at the end of
 * the frame to age voices, move their fades and free those that are done. Time is counted here,
 * not asked of the device, so voices end on schedule without one.
 */
#include "engine/audio/audio.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>

#include "base/log.h"
#include "engine/audio/audio_device.h"
#include "engine/engine.h"

namespace engine {

Sound::operator bool() const {
    return Audio::Get().Find(*this) != nullptr;
}

std::string Sound::Name() const {
    const Audio::Voice* voice = Audio::Get().Find(*this);
    return voice ? voice->item->name : "";
}

bool Sound::IsPaused() const {
    const Audio::Voice* voice = Audio::Get().Find(*this);
    return voice && voice->paused;
}

float Sound::Position() const {
    const Audio::Voice* voice = Audio::Get().Find(*this);
    // Voice::Position keeps counting through the loops, so the remainder is taken: 5 seconds into
    // a loop 2 seconds long reads as 1.
    return voice ? std::fmod(voice->Position(), voice->item->length) : 0;
}

float Sound::Volume() const {
    const Audio::Voice* voice = Audio::Get().Find(*this);
    return voice ? Audio::Get().VolumeOf(*voice) : 0;
}

void Sound::Pause() const {
    if (Audio::Voice* voice = Audio::Get().Find(*this)) Audio::Get().SetPaused(*voice, true);
}

void Sound::Resume() const {
    if (Audio::Voice* voice = Audio::Get().Find(*this)) Audio::Get().SetPaused(*voice, false);
}

void Sound::Stop(float fadeTime) const {
    Audio::Voice* voice = Audio::Get().Find(*this);
    if (!voice) return;
    // Advance skips paused voices, so a fade on one would stand still; it is ended at once
    // instead. The rate is per second: a fadeTime of 2 gives -0.5, and a voice whose fade is
    // already at 0.5 is gone after 1 second.
    if (fadeTime > 0 && !voice->paused) {
        voice->fadeRate = -1 / fadeTime;
    } else {
        Audio::Get().End(*voice);
    }
}

Audio::Audio() : _voices(AudioDevice::kChannelCount) {
    const std::filesystem::path content = Engine::Current().Config().contentFolder;
    if (!content.empty()) LoadBank(content / "sounds");
    Engine::On(Phase::EndOfFrame).AddListener(this, &Audio::Advance);
    Engine::Current().OnPause.AddListener(this, &Audio::OnApplicationPause);
}

Audio::~Audio() = default;

Audio& Audio::Get() {
    return Engine::Service<Audio>();
}

void Audio::OpenDevice() {
    if (!_device) _device = AudioDevice::Open();
}

void Audio::LoadBank(const std::filesystem::path& folder) {
    // Voices and _lastAsked point into _items, so both must let go before the map is cleared.
    for (Voice& voice : _voices) End(voice);
    _lastAsked = nullptr;
    _items.clear();
    _folder = folder;
    std::ifstream list(folder / "bank.txt");
    Item item;
    // Fields are split at white space, so a name cannot hold a blank. Reading stops at the first
    // entry that does not parse; a missing file leaves the bank empty.
    while (list >> item.name >> item.category >> item.length >> item.loops >> item.maxVoices >> item.minGap >>
           item.pitchJitter) {
        _items[item.name] = item;
    }
}

Sound Audio::Play(std::string_view name, const PlayOptions& options) {
    // The same sound is asked for over and over in a busy frame.
    if (!_lastAsked || _lastAsked->name != name) {
        const auto entry = _items.find(name);
        if (entry == _items.end()) {
            base::LogError(fmt::format("There is no sound named '{}'", name));
            return {};
        }
        _lastAsked = &entry->second;
    }
    Item& item = *_lastAsked;
    if (IsTooSoon(item)) return {};
    Voice* voice = ClaimVoice(item);
    if (!voice) return {};

    *voice = {.id = ++_lastId, .item = &item, .options = options};
    item.latestId = voice->id;
    item.latestChannel = ChannelOf(*voice);
    voice->options.loop |= item.loops;
    // The jitter is in semitones: 12 gives a factor between 0.5 and 2, and 0 gives exactly 1. The
    // cosmetic source is used so that sounds do not shift the random numbers that decide the game.
    if (!(options.pitch > 0)) {
        voice->options.pitch = std::exp2(Engine::CosmeticRandom().Range(-item.pitchJitter, item.pitchJitter) / 12);
    }
    if (options.fadeIn > 0) {
        voice->fade = 0;
        voice->fadeRate = 1 / options.fadeIn;
    }
    // Volume goes first, as Start sets the channel playing at once and it may still carry the last
    // voice's volume. Start also halts whatever a taken-over voice was playing.
    if (_device) {
        _device->SetVolume(ChannelOf(*voice), VolumeOf(*voice));
        _device->Start(ChannelOf(*voice), _folder / (item.name + ".wav"), voice->options.pitch, options.startTime,
                       voice->options.loop);
    }
    return Sound(voice->id);
}

// A hit's sound is asked for thousands of times a frame and turned away nearly always. A voice that has ended or gone
// to another sound has another id, and then ClaimVoice looks at them all.
bool Audio::IsTooSoon(const Item& item) const {
    if (item.latestId == 0) return false;
    const Voice& latest = _voices[item.latestChannel];
    return latest.id == item.latestId && !latest.options.loop && latest.age < item.minGap;
}

Audio::Voice* Audio::ClaimVoice(const Item& item) {
    // A free voice has the lowest id of all, so the oldest one-shot is taken only when none is free.
    Voice* oldest = nullptr;
    Voice* oldestOfItem = nullptr;
    int voicesOfItem = 0;
    for (Voice& voice : _voices) {
        if (!voice.options.loop && (!oldest || voice.id < oldest->id)) oldest = &voice;
        if (voice.item != &item) continue;
        if (!voice.options.loop && voice.age < item.minGap) return nullptr;
        if (!oldestOfItem || voice.id < oldestOfItem->id) oldestOfItem = &voice;
        ++voicesOfItem;
    }
    // An item at its limit replaces its own oldest voice, looping or not, even while other
    // channels are free. Below the limit the result is null when all channels hold loops, and Play
    // gives up.
    return voicesOfItem >= item.maxVoices ? oldestOfItem : oldest;
}

void Audio::Stop(std::string_view name) {
    for (Voice& voice : _voices) {
        if (voice.item && voice.item->name == name) End(voice);
    }
}

bool Audio::IsPlaying(std::string_view name) const {
    return std::any_of(_voices.begin(), _voices.end(),
                       [&](const Voice& voice) { return voice.item && voice.item->name == name && !voice.paused; });
}

Sound Audio::PlayMusic(std::string_view name, const PlayOptions& options) {
    // The old music fades out over the time the new one fades in. It goes even if Play then finds
    // no such sound, which leaves _music as none.
    StopMusic(options.fadeIn);
    return _music = Play(name, options);
}

void Audio::StopMusic(float fadeTime) {
    std::exchange(_music, {}).Stop(fadeTime);
}

Sound Audio::PlayAmbience(std::string_view name, PlayOptions options) {
    StopAmbience(options.fadeIn);
    options.loop = true;
    return _ambience = Play(name, options);
}

void Audio::StopAmbience(float fadeTime) {
    std::exchange(_ambience, {}).Stop(fadeTime);
}

std::string Audio::CategoryOf(std::string_view name) const {
    const auto entry = _items.find(name);
    return entry == _items.end() ? "" : entry->second.category;
}

void Audio::SetCategoryVolume(std::string_view category, float volume) {
    _categoryVolumes[std::string(category)] = volume;
}

float Audio::CategoryVolume(std::string_view category) const {
    const auto entry = _categoryVolumes.find(category);
    return entry == _categoryVolumes.end() ? 1 : entry->second;
}

void Audio::PauseCategory(std::string_view category) {
    for (Voice& voice : _voices) {
        if (voice.IsIn(category)) SetPaused(voice, true);
    }
}

// Also wakes voices that were paused one by one through their Sound, since a voice has a single
// flag.
void Audio::ResumeCategory(std::string_view category) {
    for (Voice& voice : _voices) {
        if (voice.IsIn(category)) SetPaused(voice, false);
    }
}

void Audio::StopCategory(std::string_view category) {
    for (Voice& voice : _voices) {
        if (voice.IsIn(category)) End(voice);
    }
}

void Audio::Advance() {
    const float deltaTime = Time::DeltaTime(Clock::Real);
    for (Voice& voice : _voices) {
        if (!voice.item || voice.paused) continue;
        // Tested before the frame's time is added, because a voice started during this frame is
        // given the whole frame at once.
        const bool hasPlayedOut = !voice.options.loop && voice.Position() >= voice.item->length;
        voice.age += deltaTime;
        voice.fade = base::Clamp01(voice.fade + voice.fadeRate * deltaTime);
        // A fade-in also starts at 0, so the sign of the rate tells the two apart.
        if (hasPlayedOut || (voice.fade == 0 && voice.fadeRate < 0)) {
            End(voice);
        } else if (_device) {
            _device->SetVolume(ChannelOf(voice), VolumeOf(voice));
        }
    }
}

void Audio::OnApplicationPause(bool isPaused) {
    if (!_device) return;
    // The voices' own flags stay as they are, so those paused by the game stay silent when the
    // application resumes.
    for (const Voice& voice : _voices) _device->SetPaused(ChannelOf(voice), isPaused || voice.paused);
}

Audio::Voice* Audio::Find(Sound sound) {
    for (Voice& voice : _voices) {
        // A free voice has id 0, like a Sound that is none; the item check keeps them from
        // matching.
        if (voice.item && voice.id == sound._id) return &voice;
    }
    return nullptr;
}

int Audio::ChannelOf(const Voice& voice) const {
    return static_cast<int>(&voice - _voices.data());
}

float Audio::VolumeOf(const Voice& voice) const {
    return _volume * CategoryVolume(voice.item->category) * voice.options.volume * voice.fade;
}

void Audio::SetPaused(Voice& voice, bool paused) {
    voice.paused = paused;
    if (_device) _device->SetPaused(ChannelOf(voice), paused);
}

void Audio::End(Voice& voice) {
    if (_device) _device->Stop(ChannelOf(voice));
    voice = {};
}

}  // namespace engine
