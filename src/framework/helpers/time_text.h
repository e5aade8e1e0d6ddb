// Countdowns as the player reads them.
#pragma once

#include <cstdint>
#include <string>

#include "base/date_time.h"

namespace framework::CommonExtension {

/// The two largest units, "1D 1H", or everything from the hours down, "25H 1M 1S".
std::string ToLeftTimeString(base::TimeSpan leftTimeSpan, bool isAlwaysShowSecond = false);
std::string ToLeftTimeString(int64_t unixSeconds, bool isAlwaysShowSecond = false);

/// "100:00:59": the hours do not wrap at a day.
std::string ToLeftTimeStringHHMMSS(base::TimeSpan leftTimeSpan);
std::string ToLeftTimeStringHHMMSS(int64_t unixSeconds);

}  // namespace framework::CommonExtension
