// Keeps the tree of badges, whose nodes are addressed by paths such as "HOME/PATROL/CLAIM". Game code never computes a
// badge: it raises the group's flag with AddRequest, and a pass soon runs the flagged checks, spread over frames. Once
// a minute all flags are raised, for the badges that only the clock changes.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "framework/pattern/manager_controller.h"
#include "game/shell/badges/badge_checks.h"
#include "game/shell/badges/red_dot.h"

namespace game {

struct TItem;

class RedDotManager final : public framework::Singleton<RedDotManager>, public framework::IManager {
public:
    /// A pass gives the frame back once it has held it for more than this many whole milliseconds.
    static constexpr int64_t msThres = 1;

    RedDotManager();

    bool IsInitialized() const override { return _isInitialized; }
    bool Initialize() override;
    void Dispose() override;

    static void SetRedDot(std::string_view path, bool value) { GetRedDot(path)->SetValue(value); }
    /// Makes the node and its ancestors if they are missing. It reads as none after a restart.
    static Ref<RedDot> GetRedDot(std::string_view path);

    static void AddRequest(eRedDotFlag flag);
    static void AddRequest(std::initializer_list<eRedDotFlag> flags);
    static bool HasRequest(eRedDotFlag flag);
    static void RemoveRequest(eRedDotFlag flag);
    static void RemoveAllRequest() { RemoveRequest(eRedDotFlag::ALL); }
    /// Raises the flags of whatever the item pays for.
    static void CheckByItemUpdate(const TItem& item);

    /// One pass over the flagged groups.
    engine::Task<> UpdateRedDotData();

    std::span<const BadgeCheck> checks = AllBadgeChecks();
    /// A clock that also runs within a frame. In a repeatable run it stands still, so a pass takes one frame.
    std::function<int64_t()> readMicroseconds;

private:
    engine::Task<> CheckTimer(engine::CancellationToken token);
    engine::Task<> AllFlagTimer(engine::CancellationToken token);
    /// False when the check is locked, and so has no work to account for.
    bool Run(const BadgeCheck& check);
    engine::Task<> CheckEndYield(engine::CancellationToken token);
    void StartTimer() { _sliceStart = readMicroseconds(); }
    void CancelWork();

    RedDot RootNode;
    std::map<std::string, RedDot, std::less<>> Dic;
    std::uint64_t _redDotFlag = 0;
    engine::CancellationSource _work;
    int64_t _sliceStart = 0;
    bool _isInitialized = false;
};

}  // namespace game
