#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Thrown out of a wait whose token was cancelled. It ends the task without a log line.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

namespace detail {
struct CancellationState;
}

/// Lets work see that its owner no longer wants it. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const;
    /// False for a token that no source gave out, which is never cancelled.
    bool CanBeCancelled() const { return _state != nullptr; }
    void ThrowIfCancelled() const;
    /// The callback runs inside Cancel, or at once if that has happened. The result is for Unregister.
    int Register(std::function<void()> callback) const;
    void Unregister(int registration) const;

    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationSource;

    std::shared_ptr<detail::CancellationState> _state;
};

/// Shared by a source and its tokens. Every waiting task and routine asks it once a frame, so that much is inline.
struct detail::CancellationState {
    ~CancellationState();

    void Cancel();

    std::map<int, std::function<void()>> callbacks;
    std::vector<std::pair<CancellationToken, int>> links;
    int lastRegistration = 0;
    bool isCancelled = false;
};

inline bool CancellationToken::IsCancelled() const {
    return _state && _state->isCancelled;
}

/// The owner's end of a token. Copies are the same source, and dropping it cancels nothing.
class CancellationSource {
public:
    CancellationSource();
    /// A source that is also cancelled when either token is.
    static CancellationSource Linked(const CancellationToken& first, const CancellationToken& second = {});

    const CancellationToken& Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }
    void Cancel();
    /// Cancels the work so far and becomes a fresh source, whose token it returns.
    CancellationToken Renew();

private:
    CancellationToken _token;
};

}  // namespace engine
