// Who the in-house reporter speaks for, and what this device remembers of its users and its time in the foreground.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/async/event.h"
#include "engine/scene/component.h"

namespace game {

class VAppAuth {
public:
    static VAppAuth& Get();

    /// From the section "VelmoraAuth" of the settings. None when there is no such section.
    std::optional<std::string> Token() const;
    /// 0 until one is given.
    int64_t UID() const { return _uid; }
    void SetUID(int64_t uid);

    engine::Event<int64_t> OnUID;

private:
    int64_t _uid = 0;
};

/// Tells whether a user, or the device itself, is here for the first time: at all, or in this version of the game.
class UIDManager {
public:
    static constexpr int64_t InvalidUID = -1;

    static UIDManager& Get();

    void Initialize();

    bool IsUIDFirstLogin = false;
    bool IsDeviceFirstLogin = false;
    bool IsUIDVersionFirstLogin = false;
    bool IsDeviceVersionFirstByDeviceUniqueIdentifier = false;

private:
    void SetUID(int64_t uid);
};

/// Adds up the time that the game spends in the foreground, across launches.
class ProgressStepTimeManager final : public engine::Component {
public:
    static void Init();
    /// Whole seconds; 0 before Init.
    static int GetTime();

    void OnApplicationPause(bool isPaused) override;

private:
    float Bank();

    static inline engine::Ref<ProgressStepTimeManager> s_instance;
    double _baseTime = 0.0;
};

}  // namespace game
