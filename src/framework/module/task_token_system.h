// Hands out cancellation tokens by owner and name, so that a loop can be restarted or stopped by whoever knows its
// name. The tokens survive a restart of the game. An owner that is none, or destroyed, stands for "nobody".
#pragma once

#include <string>
#include <string_view>

#include "framework/module/token_table.h"
#include "framework/pattern/singleton.h"

namespace framework {

using TokenOwner = engine::Ref<const engine::Object>;

class ITaskTokenConnector {
public:
    virtual ~ITaskTokenConnector() = default;

    virtual engine::CancellationToken GetOrCreateToken(TokenOwner owner, std::string_view tokenName) = 0;
    virtual void RemoveToken(TokenOwner owner, std::string_view tokenName) = 0;
};

class TaskTokenSystem final : public Singleton<TaskTokenSystem>, public ITaskTokenConnector {
public:
    static constexpr std::string_view LogTag = "TaskTokenSystem";

    engine::CancellationToken GetOrCreateToken(TokenOwner owner, std::string_view tokenName) override;
    /// Cancels the work under the old token, and gives a fresh one.
    engine::CancellationToken RefreshToken(TokenOwner owner, std::string_view tokenName);
    void RemoveToken(TokenOwner owner, std::string_view tokenName) override;
    /// Throws without an owner.
    void CancelAllTokensFor(TokenOwner owner);
    void CancelAllTokens();
    /// For good: every later call but this one throws.
    void Dispose() override;

    static void Log(std::string_view message);

private:
    TokenTable& Table();

    TokenTable _table;
    bool _isDisposed = false;
};

/// An owner's token name as both registries' shortcuts file it: "default_1234".
std::string ComposeTokenName(TokenOwner owner, std::string_view tokenName);

/// Shortcuts for a component's own tokens. Without an owner they log, and give a token that is never cancelled.
namespace KivEx {

engine::CancellationToken GetTaskToken(TokenOwner owner, std::string_view tokenName = {});
engine::CancellationToken RefreshTaskToken(TokenOwner owner, std::string_view tokenName = {});
void CancelTask(TokenOwner owner, std::string_view tokenName = {});
void CancelAllTokensFor(TokenOwner owner);

}  // namespace KivEx

}  // namespace framework
