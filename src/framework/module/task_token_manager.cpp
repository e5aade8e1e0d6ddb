/*
 * Keeps cancellation sources in a table under owner id and name, and ties them to the life of a
 * manager: Initialize registers it, and Dispose withdraws it and cancels what is left. Components
 * come in through the extension functions, which turn away a missing owner, compose the name and
 * hand out only the token. The manager's own methods give the source, with which the caller can
 * also cancel.
 */
#include "framework/module/task_token_manager.h"

#include "base/log.h"

namespace framework {
namespace {

bool HasOwner(TokenOwner owner) {
    if (!owner) base::LogError("key is null");
    return static_cast<bool>(owner);
}

}  // namespace

bool TaskTokenManager::Initialize() {
    ManagerController::Inst()->Add(this);
    _isInitialized = true;
    return true;
}

void TaskTokenManager::Dispose() {
    Singleton::Dispose();
    ManagerController::Inst()->Remove(this);
    CancelAllTasks();
    _isInitialized = false;
}

engine::CancellationSource TaskTokenManager::CheckAndCreateCancellationToken(TokenOwner owner,
                                                                             std::string_view tokenName) {
    return _table.GetOrCreate({owner.Id(), std::string(tokenName)});
}

// The old entry has to go first: while it is live, the lookup would return the same source, and
// the earlier work would run on beside the new.
engine::CancellationSource TaskTokenManager::RefreshCancellationToken(TokenOwner owner, std::string_view tokenName) {
    RemoveCancellationToken(owner, tokenName);
    return CheckAndCreateCancellationToken(owner, tokenName);
}

void TaskTokenManager::RemoveCancellationToken(TokenOwner owner, std::string_view tokenName) {
    _table.Cancel({owner.Id(), std::string(tokenName)});
}

void TaskTokenManager::RemoveAllCancellationToken(TokenOwner owner) {
    _table.CancelOwner(owner.Id());
}

void TaskTokenManager::CancelAllTasks() {
    _table.CancelAll();
}

// For an owner with id 42, the name "loop" is filed as "loop_42". A token taken from the manager
// directly as "loop" is therefore a different entry, and CancelTask here does not reach it.
engine::CancellationToken TaskTokenExtension::GetTaskToken(TokenOwner owner, std::string_view tokenName) {
    if (!HasOwner(owner)) return {};
    return TaskTokenManager::Inst()->CheckAndCreateCancellationToken(owner, ComposeTokenName(owner, tokenName)).Token();
}

engine::CancellationToken TaskTokenExtension::RefreshTaskToken(TokenOwner owner, std::string_view tokenName) {
    if (!HasOwner(owner)) return {};
    return TaskTokenManager::Inst()->RefreshCancellationToken(owner, ComposeTokenName(owner, tokenName)).Token();
}

void TaskTokenExtension::CancelTask(TokenOwner owner, std::string_view tokenName) {
    if (HasOwner(owner)) TaskTokenManager::Inst()->RemoveCancellationToken(owner, ComposeTokenName(owner, tokenName));
}

// Needs no composed name, since the table matches on the owner's id alone. It thus also cancels
// tokens that this owner got directly from the manager.
void TaskTokenExtension::CancelAllTokensFor(TokenOwner owner) {
    if (HasOwner(owner)) TaskTokenManager::Inst()->RemoveAllCancellationToken(owner);
}

}  // namespace framework
