// The older token registry. It is a manager, so unlike TaskTokenSystem everything it holds is cancelled by a restart.
#pragma once

#include <string_view>

#include "framework/module/task_token_system.h"
#include "framework/pattern/manager_controller.h"

namespace framework {

/// Pass no owner (`{}`) for a global token.
class TaskTokenManager final : public Singleton<TaskTokenManager>, public IManager {
public:
    bool IsInitialized() const override { return _isInitialized; }
    bool Initialize() override;
    void Dispose() override;

    engine::CancellationSource CheckAndCreateCancellationToken(TokenOwner owner, std::string_view tokenName);
    engine::CancellationSource RefreshCancellationToken(TokenOwner owner, std::string_view tokenName);
    void RemoveCancellationToken(TokenOwner owner, std::string_view tokenName);
    void RemoveAllCancellationToken(TokenOwner owner);
    void CancelAllTokensFor(TokenOwner owner) { RemoveAllCancellationToken(owner); }
    void CancelAllTasks();

private:
    TokenTable _table;
    bool _isInitialized = false;
};

/// The same shortcuts as KivEx has, into this registry.
namespace TaskTokenExtension {

engine::CancellationToken GetTaskToken(TokenOwner owner, std::string_view tokenName = {});
engine::CancellationToken RefreshTaskToken(TokenOwner owner, std::string_view tokenName = {});
void CancelTask(TokenOwner owner, std::string_view tokenName = {});
void CancelAllTokensFor(TokenOwner owner);

}  // namespace TaskTokenExtension

}  // namespace framework
