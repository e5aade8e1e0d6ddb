#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <vector>

struct Mix_Chunk;

namespace engine {

/// The loudspeaker: numbered channels that each play one file. What they add up to is limited, so it never clips.
class AudioDevice {
public:
    static constexpr int kChannelCount = 32;

    /// None on a machine that cannot play sound.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    /// `startTime` is in seconds of the file.
    void Start(int channel, const std::filesystem::path& file, float pitch, float startTime, bool loop);
    void SetVolume(int channel, float volume);
    void SetPaused(int channel, bool paused);
    void Stop(int channel);

private:
    using Samples = std::vector<float>;

    struct Channel {
        Mix_Chunk* chunk = nullptr;
        Samples variation;  ///< The file's samples at another pitch or from another start.
    };

    AudioDevice();
    Samples& Load(const std::filesystem::path& file);

    std::map<std::filesystem::path, Samples> _files;
    std::vector<Channel> _channels;
    float _limiterGain = 1;  ///< Belongs to the mixer's thread.
};

/// Turns the samples down at once where they would pass full scale, and lets `gain` recover slowly afterwards.
void Limit(std::span<float> samples, float& gain);

}  // namespace engine
