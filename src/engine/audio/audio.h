#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioDevice;

/// One playing of a sound. It reads as none once the sound has ended, and then ignores every request.
class Sound {
public:
    Sound() = default;

    explicit operator bool() const;
    bool operator==(const Sound&) const = default;

    std::string Name() const;
    bool IsPaused() const;
    /// How far it has played, in seconds.
    float Position() const;
    /// As it is heard, after fades and the volumes of its category and of the whole.
    float Volume() const;
    void Pause() const;
    void Resume() const;
    void Stop(float fadeTime = 0) const;

private:
    friend class Audio;
    explicit Sound(uint64_t id) : _id(id) {}

    uint64_t _id = 0;
};

struct PlayOptions {
    float volume = 1;
    /// 2 is an octave up. 0 leaves it to the sound, which may vary a little each time.
    float pitch = 0;
    float startTime = 0;
    float fadeIn = 0;
    /// Music loops whatever this says.
    bool loop = false;
};

/// Plays the named sounds of content/sounds. Each belongs to a category with its own volume; one at a time may hold the
/// music channel, and one the ambience channel. All of this works the same without a device, only unheard.
class Audio {
public:
    Audio();
    ~Audio();

    static Audio& Get();

    /// Until this is called nothing is heard. A machine without sound is no error.
    void OpenDevice();
    /// Replaces the game's own sounds with those of another packed folder.
    void LoadBank(const std::filesystem::path& folder);

    /// None for an unknown name, which is logged, and for a sound that was started only a moment ago. Beyond the
    /// sound's number of voices, the oldest gives way.
    Sound Play(std::string_view name, const PlayOptions& options = {});
    void Stop(std::string_view name);
    /// Paused sounds do not count.
    bool IsPlaying(std::string_view name) const;

    Sound PlayMusic(std::string_view name, const PlayOptions& options = {});
    Sound Music() const { return _music; }
    void StopMusic(float fadeTime = 0);
    Sound PlayAmbience(std::string_view name, PlayOptions options = {});
    void StopAmbience(float fadeTime = 0);

    /// Empty for an unknown name.
    std::string CategoryOf(std::string_view name) const;
    void SetVolume(float volume) { _volume = volume; }
    void SetCategoryVolume(std::string_view category, float volume);
    float CategoryVolume(std::string_view category) const;
    /// Pauses what is playing now. Sounds started later are heard.
    void PauseCategory(std::string_view category);
    void ResumeCategory(std::string_view category);
    void StopCategory(std::string_view category);

private:
    friend class Sound;

    struct Item {
        std::string name;
        std::string category;
        float length = 0;
        bool loops = false;
        int maxVoices = 1;
        float minGap = 0;
        float pitchJitter = 0;
        /// The newest voice that was started for it, to turn away a repeat within the gap without a look at all.
        uint64_t latestId = 0;
        int latestChannel = 0;
    };

    /// Its place in `_voices` is its channel on the device.
    struct Voice {
        uint64_t id = 0;  ///< 0 while the channel is free; later voices have higher ones.
        const Item* item = nullptr;
        PlayOptions options;
        float age = 0;
        float fade = 1;
        float fadeRate = 0;
        bool paused = false;

        float Position() const { return options.startTime + age * options.pitch; }
        bool IsIn(std::string_view category) const { return item && item->category == category; }
    };

    void Advance();
    void OnApplicationPause(bool isPaused);
    Voice* Find(Sound sound);
    bool IsTooSoon(const Item& item) const;
    Voice* ClaimVoice(const Item& item);
    int ChannelOf(const Voice& voice) const;
    float VolumeOf(const Voice& voice) const;
    void SetPaused(Voice& voice, bool paused);
    void End(Voice& voice);

    /// Looked up by name for every hit's sound, so by hash. A node stays where it is while the map grows.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::filesystem::path _folder;
    std::unordered_map<std::string, Item, NameHash, std::equal_to<>> _items;
    /// The item that Play found last.
    Item* _lastAsked = nullptr;
    std::map<std::string, float, std::less<>> _categoryVolumes;
    std::vector<Voice> _voices;
    std::unique_ptr<AudioDevice> _device;
    uint64_t _lastId = 0;
    Sound _music;
    Sound _ambience;
    float _volume = 1;
};

}  // namespace engine
