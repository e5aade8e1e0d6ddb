#pragma once

#include <string>

namespace backend {

class IRequestIdFactory {
public:
    virtual ~IRequestIdFactory() = default;

    virtual std::string New() = 0;
};

/// Makes ULIDs: 10 characters of time and 16 of randomness. All factories share one state, so ids keep rising in text
/// order, even while the clock stands still or steps back.
class RequestIdFactory final : public IRequestIdFactory {
public:
    std::string New() override;
};

}  // namespace backend
