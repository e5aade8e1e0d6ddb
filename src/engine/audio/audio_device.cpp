/*
 * Plays samples through SDL_mixer in float stereo. Load keeps a file's samples after the first
 * read; Start plays them as they are, or plays a copy changed for pitch and start and kept with
 * the channel. The mixer gets pointers into these buffers, so a channel has to be halted before
 * its buffer changes or goes. Limit runs on the mixer's thread over the sum of the channels.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr std::size_t kEars = 2;
constexpr int kBufferFrames = 1024;

/// The mixer has no pitch of its own, so a voice is stretched before it starts.
std::vector<float> Stretch(const std::vector<float>& samples, float pitch) {
    if (pitch == 1) return samples;
    std::vector<float> stretched;
    // Blending needs the frame after this one too, hence the 2. At pitch 2, 100 frames become 50;
    // at position 1.5 the output is halfway between frames 1 and 2.
    for (double position = 0; (position + 2) * kEars <= static_cast<double>(samples.size()); position += pitch) {
        const auto frame = static_cast<std::size_t>(position);
        const auto between = static_cast<float>(position - static_cast<double>(frame));
        for (std::size_t at = frame * kEars; at < (frame + 1) * kEars; ++at) {
            stretched.push_back(std::lerp(samples[at], samples[at + kEars], between));
        }
    }
    return stretched;
}

}  // namespace

void Limit(std::span<float> samples, float& gain) {
    constexpr float kCeiling = 0.95f;
    constexpr float kRecovery = 5e-5f;  // About a quarter of a second.
    for (float& sample : samples) {
        gain += (1 - gain) * kRecovery;
        // Checked after the recovery step, so a risen gain cannot pass the ceiling: a sample of
        // 1.9 at gain 1 sets the gain to 0.5 and comes out at 0.95.
        if (std::abs(sample) * gain > kCeiling) gain = kCeiling / std::abs(sample);
        sample *= gain;
    }
}

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kEars, kBufferFrames, nullptr, 0) == 0) {
            return std::unique_ptr<AudioDevice>(new AudioDevice);
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    base::LogInfo(fmt::format("Playing without sound: {}", SDL_GetError()));
    return nullptr;
}

AudioDevice::AudioDevice() : _channels(kChannelCount) {
    Mix_AllocateChannels(kChannelCount);
    Mix_SetPostMix(
        [](void* gain, Uint8* bytes, int size) {
            Limit({reinterpret_cast<float*>(bytes), size / sizeof(float)}, *static_cast<float*>(gain));
        },
        &_limiterGain);
}

AudioDevice::~AudioDevice() {
    for (int channel = 0; channel < kChannelCount; ++channel) Stop(channel);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Samples& AudioDevice::Load(const std::filesystem::path& file) {
    const auto [entry, isNew] = _files.try_emplace(file);
    // A file that failed keeps its empty entry, so it is logged once and Start then stays silent.
    if (!isNew) return entry->second;
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        entry->second.assign(first, first + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
    } else {
        base::LogError(fmt::format("Cannot read the sound {}: {}", file.string(), Mix_GetError()));
    }
    return entry->second;
}

void AudioDevice::Start(int channel, const std::filesystem::path& file, float pitch, float startTime, bool loop) {
    Stop(channel);
    Samples* samples = &Load(file);
    if (pitch != 1 || startTime > 0) {
        Samples& variation = _channels[channel].variation = Stretch(*samples, pitch);
        // Seconds of the file shrink by the pitch: 1 second at pitch 2 is 22,050 frames, or 44,100
        // samples. Multiplying by kEars last keeps left and right in place.
        const std::size_t skipped =
            std::min(static_cast<std::size_t>(startTime / pitch * kSampleRate) * kEars, variation.size());
        // A loop keeps the skipped beginning at its end, so later rounds play the whole file; a
        // one-shot drops it.
        std::rotate(variation.begin(), variation.begin() + static_cast<std::ptrdiff_t>(skipped), variation.end());
        if (!loop) variation.resize(variation.size() - skipped);
        samples = &variation;
    }
    if (samples->empty()) return;
    const auto size = static_cast<Uint32>(samples->size() * sizeof(float));
    _channels[channel].chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples->data()), size);
    Mix_PlayChannel(channel, _channels[channel].chunk, loop ? -1 : 0);
}

void AudioDevice::SetVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void AudioDevice::SetPaused(int channel, bool paused) {
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void AudioDevice::Stop(int channel) {
    // Halted first, as the mixer may still be reading the chunk. The pointer is cleared so that a
    // second Stop does not free it again.
    Mix_HaltChannel(channel);
    Mix_FreeChunk(std::exchange(_channels[channel].chunk, nullptr));
}

}  // namespace engine
