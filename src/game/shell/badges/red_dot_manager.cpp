/*
 * Runs the badge checks whose flags are up and keeps the tree that they write to. AddRequest only
 * sets bits; CheckTimer looks for them every 0.3 seconds and starts a pass. UpdateRedDotData goes
 * through the table, clears a flag just before its check, and waits for the next frame when its
 * time slice is used up. Initialize starts the timers; Dispose stops them and empties the tree.
 */
#include "game/shell/badges/red_dot_manager.h"

#include <chrono>

#include "engine/async/wait.h"
#include "framework/utils/kiv.h"
#include "game/gamedata/rows/item_rows.h"

namespace game {
namespace {

constexpr float kCheckIntervalSeconds = 0.3f;
constexpr float kAllFlagsIntervalSeconds = 60;

int64_t ReadSteadyClock() {
    if (!engine::Engine::Current().Config().wallClock) return 0;
    return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::microseconds(1);
}

eRedDotFlag FlagsOfCurrency(const TItem& item) {
    using enum eRedDotFlag;
    const eItem id = item.Type;
    if (id == eItem::GOLD) return TOWER | TRAIT | EQUIPMENT;
    if (id == eItem::ENERGY) return ENERGY;
    if (id == eItem::TRAIT_STONE) return TRAIT;
    // This range and the next include both ends and depend on the order of the enumerators, so a
    // value inserted between the ends joins the group.
    if (id >= eItem::EQ_LEVEL_SCROLL_SHIELD && id <= eItem::EQ_LEVEL_SCROLL_SHOES) return EQUIPMENT;
    if (id >= eItem::PACKAGE_NEWBIE_1 && id <= eItem::PACKAGE_NEWBIE_5) return NEWBIE_PACKAGE;
    if (id != eItem::GEM && id != eItem::DUNGEON_KEY_EQUIPMENT && id != eItem::DUNGEON_KEY_SHIELD) {
        framework::kiv::Log("경고: 아이템 수량 변화에 따른 레드닷 이벤트를 구현해주세요.! 타입 : " + item.type_string);
    }
    return NONE;
}

eRedDotFlag FlagsOf(const TItem& item) {
    switch (item.main_type) {
        case eItemMainType::CURRENCY: return FlagsOfCurrency(item);
        case eItemMainType::EQUIPMENT: return eRedDotFlag::EQUIPMENT;
        case eItemMainType::TOWER_CARD: return eRedDotFlag::TOWER;
        case eItemMainType::CHIP: return eRedDotFlag::CHIP;
        case eItemMainType::PROFILE: return eRedDotFlag::PROFILE;
        case eItemMainType::CHARACTER_SKIN:
        case eItemMainType::WEAPON_SKIN:
        case eItemMainType::CORE_SKIN:
        case eItemMainType::DOME_SKIN: return eRedDotFlag::SKIN;
        default: return eRedDotFlag::NONE;
    }
}

}  // namespace

RedDotManager::RedDotManager() : readMicroseconds(ReadSteadyClock) {}

bool RedDotManager::Initialize() {
    framework::ManagerController::Inst()->Add(this);
    // Ends the timers of an earlier Initialize, so that two sets never run at once, and gives the
    // new ones a fresh source.
    CancelWork();
    UpdateRedDotData().Forget();
    _isInitialized = true;
    CheckTimer(_work.Token()).Forget();
    AllFlagTimer(_work.Token()).Forget();
    return true;
}

void RedDotManager::Dispose() {
    Singleton::Dispose();
    framework::ManagerController::Inst()->Remove(this);
    CancelWork();
    // The root holds pointers into Dic, so they go together with the nodes. The work is cancelled
    // first, as a pass that resumed later would build the tree again.
    RootNode.children.clear();
    RootNode.value = false;
    Dic.clear();
    _redDotFlag = 0;
    _isInitialized = false;
}

void RedDotManager::CancelWork() {
    std::exchange(_work, engine::CancellationSource()).Cancel();
}

Ref<RedDot> RedDotManager::GetRedDot(std::string_view path) {
    RedDotManager& manager = *Inst();
    if (const auto known = manager.Dic.find(path); known != manager.Dic.end()) return &known->second;

    // For "HOME/PATROL/CLAIM" the last slash is at 11, so the parent is "HOME/PATROL", made the
    // same way up to "HOME", which hangs from RootNode. A map keeps its nodes in place as it
    // grows, which the Parent and children pointers rely on.
    const std::size_t slash = path.rfind('/');
    RedDot& parent = slash == std::string_view::npos ? manager.RootNode : *GetRedDot(path.substr(0, slash));
    RedDot& node = manager.Dic[std::string(path)];
    // Without a slash, npos + 1 wraps to 0 and the key is the whole path.
    node.key = path.substr(slash + 1);
    node.Path = parent.Path + "/" + node.key;
    node.Parent = &parent;
    parent.children.push_back(&node);
    return &node;
}

void RedDotManager::AddRequest(eRedDotFlag flag) {
    // Without a manager the request is dropped; HasRequest and RemoveRequest need one.
    if (const auto manager = Inst()) manager->_redDotFlag |= static_cast<std::uint64_t>(flag);
}

void RedDotManager::AddRequest(std::initializer_list<eRedDotFlag> flags) {
    for (const eRedDotFlag flag : flags) AddRequest(flag);
}

bool RedDotManager::HasRequest(eRedDotFlag flag) {
    return (Inst()->_redDotFlag & static_cast<std::uint64_t>(flag)) != 0;
}

void RedDotManager::RemoveRequest(eRedDotFlag flag) {
    Inst()->_redDotFlag &= ~static_cast<std::uint64_t>(flag);
}

void RedDotManager::CheckByItemUpdate(const TItem& item) {
    AddRequest(FlagsOf(item));
}

engine::Task<> RedDotManager::CheckTimer(engine::CancellationToken token) {
    while (true) {
        co_await engine::Delay(kCheckIntervalSeconds, engine::Clock::Unscaled, token, engine::Phase::EndOfFrame);
        // The pass is awaited, so this timer cannot start a second one while the first is spread
        // over frames.
        if (HasRequest(eRedDotFlag::ALL)) co_await UpdateRedDotData();
    }
}

engine::Task<> RedDotManager::AllFlagTimer(engine::CancellationToken token) {
    while (true) {
        co_await engine::Delay(kAllFlagsIntervalSeconds, token);
        AddRequest(eRedDotFlag::ALL);
    }
}

engine::Task<> RedDotManager::UpdateRedDotData() {
    // Until something shows a badge the requests can wait.
    if (Dic.empty()) co_return;

    const engine::CancellationToken token = _work.Token();
    eRedDotFlag served = eRedDotFlag::NONE;
    StartTimer();
    for (const BadgeCheck& check : checks) {
        served = served | check.flag;
        if (!HasRequest(check.flag)) continue;
        // Cleared first: a request that comes while the pass waits for the next frame is for the next pass.
        RemoveRequest(check.flag);
        if (Run(check)) co_await CheckEndYield(token);
    }
    // Drops the flags that no check serves, such as the high bits of ALL; otherwise
    // HasRequest(ALL) would stay true and each tick would start a pass. Served flags raised
    // meanwhile survive.
    _redDotFlag &= static_cast<std::uint64_t>(served);
}

// A check that throws is logged and the pass goes on. Its flag is already down, so it runs again
// only once the flag is raised anew, by a request or by AllFlagTimer.
bool RedDotManager::Run(const BadgeCheck& check) {
    try {
        const bool isUnlocked = check.IsUnlocked();
        if (isUnlocked || check.whenLocked == BadgeCheck::WhenLocked::Clear) check.run(isUnlocked);
        return isUnlocked;
    } catch (const std::exception& error) {
        framework::kiv::LogError(error.what());
        return false;
    }
}

engine::Task<> RedDotManager::CheckEndYield(engine::CancellationToken token) {
    // Rounds down: 1999 microseconds give 1 and the pass goes on; 2000 give 2, which is more than
    // msThres, and it waits for the next frame.
    const int64_t wholeMilliseconds = (readMicroseconds() - _sliceStart) / 1000;
    if (wholeMilliseconds <= msThres) co_return;
    co_await engine::NextFrame(token);
    StartTimer();
}

}  // namespace game
