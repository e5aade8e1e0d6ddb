// The monkey: a player who taps anything at any moment, leaves and comes back, moves the clock, and plays on a server
// that fails. It looks for crashes, logged errors and stalls. A stall is a state from which neither taps nor the back
// key lead back to the lobby.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <set>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "framework/module/scene/director.h"
#include "game/gamedata/lobby_enums.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/shell/popups/popup_manager.h"
#include "playtest/driver.h"
#include "playtest/finger.h"
#include "playtest/inspection.h"
#include "playtest/script.h"
#include "playtest/verb.h"

namespace playtest {
namespace {

using base::Vec2;
using engine::Node;
using engine::Ref;

constexpr int kFramesPerSecond = 60;
/// Away from the lobby for this long, the monkey checks that it can still get back.
constexpr int64_t kSuspectFrames = 5 * 60 * kFramesPerSecond;
/// And it checks now and then in any case, wherever it is.
constexpr int kActionsBetweenProbes = 300;
/// How hard a check tries before it calls the state a stall.
constexpr int kProbeRounds = 400;
constexpr double kProbeLimitSeconds = 20 * 60;
constexpr std::size_t kRememberedActions = 30;

/// What a failing network makes the game log. The monkey brings such faults on itself, so they are no finding.
constexpr std::string_view kNetworkErrors[] = {
    "save failed",
    "load fail",
    "로그인 실패:: 인증 실패",
    "플랫폼 연동 실패 - Platform",
    "네트워크에 연결되어 있지 않습니다",
    "Request timeout",
    "Cannot connect",
    "status: 0",
    "status: 5",
    "status:0,",
    "status:5",
    // A player who closes the store's sheet cancels the purchase.
    "UserCancelled",
};

bool IsInLobby() {
    return game::Facade::CurrentSceneType == game::eSceneType::LOBBY && game::PDManager::IsCreated() &&
           game::PDManager::Inst()->IsInitialized() && !framework::Director::Inst()->IsLoading() &&
           game::PopupManager::AllStackCount() == 0;
}

void CollectTappable(Ref<Node> node, std::vector<Ref<Node>>& found) {
    if (!node->IsActiveInHierarchy()) return;
    if (node->GetComponent<engine::IClickHandler>()) found.push_back(node);
    for (Node* child : node->ChildPointers()) CollectTappable(child, found);
}

std::vector<Ref<Node>> Tappable() {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& root : engine::Scenes::Get().AllRoots()) CollectTappable(root, found);
    return found;
}

class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed, bool isTracing, int slowestShown)
        : _driver(driver),
          _finger(driver),
          _random(seed),
          _isTracing(isTracing),
          _slowestShown(static_cast<std::size_t>(std::max(slowestShown, 0))) {
        for (const std::string_view text : kNetworkErrors) _driver.AllowError(std::string(text));
    }

    base::Json Run(int64_t frames) {
        Begin();
        while (_driver.FrameCount() < frames) {
            Act();
            Observe();
            if (ShouldProbe()) Probe();
        }
        Probe();
        return Result();
    }

    std::string Describe() const {
        if (!_driver.IsRunning())
            return fmt::format("after {} frames, with the game not running", _driver.FrameCount());
        std::string state = fmt::format("after {} frames, in the scene {}, with the popups [{}]\nthe last actions: {}",
                                        _driver.FrameCount(), base::EnumName(*game::Facade::CurrentSceneType),
                                        fmt::join(OpenPopupTypes(), ", "), fmt::join(_actions, "; "));
        {
            for (const Ref<Node>& node : Tappable()) {
                const Reach reach = ReachFor(node);
                state += fmt::format("\n  {} [{}]", node->Path(), reach.point ? "tap" : reach.obstacle);
            }
        }
        return state;
    }

private:
    /// A new player, one part of the way in, or a veteran.
    void Begin() {
        _profile = _random.Range(0, 3);
        if (_profile == 1) {
            for (const char* line : {"level 6", "cleared 4", "give GOLD 20000", "give GEM 600"}) Do(line);
        } else if (_profile == 2) {
            for (const char* line : {"veteran", "cleared 14", "give GEM 5000"}) Do(line);
        }
        _driver.Game();
    }

    void Do(const std::string& line) {
        Remember(line);
        RunStep(_driver, line);
    }

    void Remember(std::string action) {
        if (_actions.size() == kRememberedActions) _actions.pop_front();
        _driver.SetPlace(fmt::format("{}: {}", base::EnumName(*game::Facade::CurrentSceneType), action));
        _actions.push_back(fmt::format("{}: {}", _driver.FrameCount(), std::move(action)));
        if (_isTracing) fmt::print(stderr, "{}\n", _actions.back());
    }

    Vec2 AnyPoint() {
        const base::Rect area = engine::Canvas::ScreenArea();
        return area.min + area.Size() * Vec2(_random.Value(), _random.Value());
    }

    /// Something that a tap would reach, or any point when nothing is.
    Vec2 SomethingToTap(std::string& what) {
        std::vector<Ref<Node>> nodes = Tappable();
        _random.Shuffle(nodes);
        constexpr std::size_t kTries = 6;
        for (std::size_t i = 0; i < std::min(nodes.size(), kTries); ++i) {
            if (const Reach reach = ReachFor(nodes[i]); reach.point) {
                what = nodes[i]->Path();
                return *reach.point;
            }
        }
        what = "anywhere";
        return AnyPoint();
    }

    void Act() {
        _driver.Game();
        ++_actionCount;
        const int roll = _random.Range(0, 1000);
        if (roll < 450) {
            std::string what;
            const Vec2 point = SomethingToTap(what);
            Remember("tap " + what);
            _finger.TapAt(point);
        } else if (roll < 570) {
            const Vec2 point = AnyPoint();
            Remember(fmt::format("tap-at {:.0f} {:.0f}", point.x, point.y));
            _finger.TapAt(point);
        } else if (roll < 650) {
            const Vec2 from = AnyPoint();
            const Vec2 distance = _random.InsideUnitCircle() * 900.f;
            Remember(fmt::format("drag {:.0f} {:.0f} by {:.0f} {:.0f}", from.x, from.y, distance.x, distance.y));
            _finger.Drag(from, distance, _random.Range(0.05f, 0.8f));
        } else if (roll < 680) {
            const Vec2 point = AnyPoint();
            Remember(fmt::format("hold {:.0f} {:.0f}", point.x, point.y));
            _finger.Hold(point, _random.Range(0.4f, 2.5f));
        } else if (roll < 790) {
            Remember("back");
            _finger.PressBack();
        } else if (roll < 900) {
            Do(fmt::format("wait {:.2f}", _random.Range(0.1f, 4.f)));
        } else if (roll < 915) {
            TypeSomething();
        } else if (roll < 935) {
            Do(fmt::format("pause {}", PickOne({"2", "40", "10m", "2h", "30h"})));
        } else if (roll < 955) {
            JumpClock();
        } else if (roll < 965) {
            Do(_random.Range(0, 2) == 0 ? "restart" : "kill");
        } else {
            BreakServer();
        }
        EndFaultWhenDue();
    }

    const char* PickOne(std::initializer_list<const char*> choices) {
        return choices.begin()[_random.Range(0, static_cast<int>(choices.size()))];
    }

    void TypeSomething() {
        if (!engine::Input::Get().Focus()) return Do("wait 0.5");
        const std::string text =
            PickOne({"a", "Monkey 1", "한국어", "', \"; --", "0000000000000000000000000000000", " "});
        Remember("type " + text);
        engine::Input::Get().FeedText(text);
        _driver.Step();
        if (_random.Range(0, 2) == 0) Do(fmt::format("key {}", PickOne({"enter", "backspace", "select-all"})));
    }

    void JumpClock() {
        // Mostly forward, as time goes; now and then back, as a player who sets the clock does.
        const bool isBack = _random.Range(0, 8) == 0;
        Do(fmt::format("clock {}{}", isBack ? "-" : "+", PickOne({"30", "10m", "1h", "5h", "1d", "3d", "8d"})));
    }

    void BreakServer() {
        if (_faultEndsAt) return;
        const int kind = _random.Range(0, 5);
        if (kind == 0) Do("server down");
        if (kind == 1) Do("server maintenance");
        if (kind == 2) Do(fmt::format("server-slow {}", PickOne({"1", "4", "12"})));
        if (kind == 3) Do(fmt::format("server-fail /api/player-data/set {} 3", PickOne({"0", "500", "503"})));
        if (kind == 4) Do("server optional-update");
        _faultEndsAt = _driver.FrameCount() + kFramesPerSecond * _random.Range(5, 120);
    }

    void EndFaultWhenDue() {
        if (_faultEndsAt && _driver.FrameCount() >= *_faultEndsAt) EndFault();
    }

    void EndFault() {
        _faultEndsAt.reset();
        Do("server up");
    }

    void Observe() {
        if (!_driver.IsRunning()) return;
        if (_driver.Game().Engine().IsQuitRequested()) {
            // The player chose to leave the game; they come back to it.
            Remember("the game quit");
            _driver.Quit();
            _driver.Game();
        }
        std::vector<std::string> popups = OpenPopupTypes();
        if (popups != _openPopups) Remember(fmt::format("popups [{}]", fmt::join(popups, ", ")));
        _popupTypes.insert(popups.begin(), popups.end());
        _openPopups = std::move(popups);
        if (IsInLobby()) _lastLobbyFrame = _driver.FrameCount();
    }

    bool ShouldProbe() const {
        return _driver.FrameCount() - _lastLobbyFrame > kSuspectFrames || _actionCount % kActionsBetweenProbes == 0;
    }

    /// Tries the back key and whatever can be tapped until the lobby is reached. Not reaching it is a stall. Each tap
    /// goes to what has been tapped least in this probe, so that every way out is tried in the end.
    void Probe() {
        ++_probeCount;
        if (_faultEndsAt) EndFault();
        Remember("probe");
        std::map<std::string, int> taps;
        const int64_t limit = _driver.FrameCount() + static_cast<int64_t>(kProbeLimitSeconds * kFramesPerSecond);
        for (int round = 0; round < kProbeRounds && _driver.FrameCount() < limit; ++round) {
            Observe();
            if (IsInLobby()) return;
            if (round % 3 == 0) {
                _finger.PressBack();
            } else {
                _finger.TapAt(LeastTapped(taps));
            }
            // Now and then long enough for a battle to go on, or for what waits on the clock.
            _driver.Wait(round % 20 == 19 ? 20 : 0.5);
        }
        Observe();
        if (!IsInLobby()) throw Failure("stall: neither taps nor the back key lead to the lobby");
    }

    Vec2 LeastTapped(std::map<std::string, int>& taps) {
        std::vector<Ref<Node>> nodes = Tappable();
        _random.Shuffle(nodes);
        std::optional<Vec2> point;
        std::string chosen;
        int fewest = std::numeric_limits<int>::max();
        for (const Ref<Node>& node : nodes) {
            const std::string path = node->Path();
            if (taps[path] >= fewest) continue;
            if (const Reach reach = ReachFor(node); reach.point) {
                point = reach.point;
                chosen = path;
                fewest = taps[path];
            }
        }
        if (!point) return AnyPoint();
        ++taps[chosen];
        return *point;
    }

    /// The slowest frames in real time, each with the action that it came in and what it spent its time on.
    base::Json SlowestFrames() const {
        base::Json::Array frames;
        for (const Driver::SlowFrame& frame : _driver.SlowestFrames(_slowestShown)) {
            frames.emplace_back(base::Json::Object{{"ms", std::round(frame.milliseconds * 10) / 10},
                                                   {"in", frame.place},
                                                   {"frame", frame.frame},
                                                   {"causes", frame.Causes()}});
        }
        return frames;
    }

    base::Json Result() const {
        base::Json::Array types;
        for (const std::string& type : _popupTypes) types.emplace_back(type);
        return base::Json::Object{{"frames", _driver.FrameCount()},
                                  {"popup_types", static_cast<int64_t>(_popupTypes.size())},
                                  {"popups", std::move(types)},
                                  {"actions", _actionCount},
                                  {"probes", _probeCount},
                                  {"slowest_frames", SlowestFrames()},
                                  {"save", std::array{"new", "developing", "veteran"}[_profile]}};
    }

    Driver& _driver;
    Finger _finger;
    base::Random _random;
    bool _isTracing;
    std::size_t _slowestShown;
    int _profile = 0;
    int64_t _actionCount = 0;
    int64_t _probeCount = 0;
    int64_t _lastLobbyFrame = 0;
    std::optional<int64_t> _faultEndsAt;
    std::set<std::string> _popupTypes;
    std::vector<std::string> _openPopups;
    std::deque<std::string> _actions;
};

base::Json RunMonkey(const Arguments& arguments) {
    Driver driver(arguments.Options());
    driver.SetPaintsFrames(arguments.Text("--paint") == "on");
    Monkey monkey(driver, arguments.Seed(), arguments.Text("--trace") == "on", arguments.Int("--slowest"));
    try {
        base::Json result = monkey.Run(arguments.Int("--frames"));
        driver.Quit();
        return result;
    } catch (const std::exception& error) {
        throw Failure(fmt::format("{}\n{}", error.what(), monkey.Describe()));
    }
}

const Verb kMonkey{"monkey",
                   "Taps, drags, leaves, moves the clock and breaks the server at random; fails on a stall or an error",
                   {{"--frames", "How long it plays", "20000"},
                    {"--trace", "on prints every action", "off"},
                    {"--paint", "on paints every frame as the window does, and counts that in slowest_frames", "off"},
                    {"--slowest", "How many of the slowest frames it names", "3"}},
                   RunMonkey};

}  // namespace
}  // namespace playtest
