/*
 * Maps an owner and a name to a table key and hands out the token of the source found there. The
 * class methods accept a missing owner and file it under a shared global key, except for the one
 * that cancels by owner. The KivEx shortcuts are stricter: they log a missing owner and do not
 * touch the table. Public calls reach the table through an accessor that throws after disposal.
 */
#include "framework/module/task_token_system.h"

#include "framework/utils/kiv.h"

namespace framework {
namespace {

using engine::CancellationToken;

// Set up during static initialization; the constant exists only so that its initializer registers
// the hook, and nothing reads it.
[[maybe_unused]] const bool kIsHooked = engine::Engine::AddStartUpHook(
    engine::StartUp::Reset, [] { TaskTokenSystem::Log("OnSubSystemRegistration completed"); });

// No owner with the name "TimeSystem" gives the global key and "TimeSystem", so whoever passes the
// same name gets the same token. The clock's ticking loop is filed this way.
TokenKey KeyOf(TokenOwner owner, std::string_view tokenName) {
    return {owner ? owner.Id() : TokenKey::GlobalKey, std::string(tokenName)};
}

bool HasOwner(TokenOwner owner) {
    if (!owner) kiv::LogError("key is null");
    return static_cast<bool>(owner);
}

}  // namespace

CancellationToken TaskTokenSystem::GetOrCreateToken(TokenOwner owner, std::string_view tokenName) {
    return Table().GetOrCreate(KeyOf(owner, tokenName)).Token();
}

CancellationToken TaskTokenSystem::RefreshToken(TokenOwner owner, std::string_view tokenName) {
    RemoveToken(owner, tokenName);
    return GetOrCreateToken(owner, tokenName);
}

void TaskTokenSystem::RemoveToken(TokenOwner owner, std::string_view tokenName) {
    Table().Cancel(KeyOf(owner, tokenName));
}

void TaskTokenSystem::CancelAllTokensFor(TokenOwner owner) {
    // Fetched before the owner is checked, so a disposed system throws its own error even when the
    // owner is missing too.
    TokenTable& table = Table();
    if (!owner) throw std::invalid_argument("owner");
    table.CancelOwner(owner.Id());
}

void TaskTokenSystem::CancelAllTokens() {
    Table().CancelAll();
}

void TaskTokenSystem::Dispose() {
    // Uses the member and not Table(), which would throw on a second Dispose.
    _table.CancelAll();
    _isDisposed = true;
}

void TaskTokenSystem::Log(std::string_view message) {
    kiv::Log(base::Format("[TaskTokenSystem : {0}] {1}", LogTag, message));
}

TokenTable& TaskTokenSystem::Table() {
    if (_isDisposed) throw std::logic_error("TaskTokenSystem has been disposed.");
    return _table;
}

// With an owner id of 42, "loop" becomes "loop_42" and an empty name "default_42". Getting,
// refreshing and cancelling must all compose the name this way to meet at the same entry.
std::string ComposeTokenName(TokenOwner owner, std::string_view tokenName) {
    return base::Format("{0}_{1}", tokenName.empty() ? "default" : tokenName, owner.Id());
}

CancellationToken KivEx::GetTaskToken(TokenOwner owner, std::string_view tokenName) {
    if (!HasOwner(owner)) return {};
    return TaskTokenSystem::Inst()->GetOrCreateToken(owner, ComposeTokenName(owner, tokenName));
}

CancellationToken KivEx::RefreshTaskToken(TokenOwner owner, std::string_view tokenName) {
    if (!HasOwner(owner)) return {};
    return TaskTokenSystem::Inst()->RefreshToken(owner, ComposeTokenName(owner, tokenName));
}

void KivEx::CancelTask(TokenOwner owner, std::string_view tokenName) {
    if (HasOwner(owner)) TaskTokenSystem::Inst()->RemoveToken(owner, ComposeTokenName(owner, tokenName));
}

void KivEx::CancelAllTokensFor(TokenOwner owner) {
    if (HasOwner(owner)) TaskTokenSystem::Inst()->CancelAllTokensFor(owner);
}

}  // namespace framework
