/*
 * Turns a remaining time into text, either in units or as a clock. The overloads for seconds take
 * unixSeconds as a length of time, not as a date, and hand it on as a TimeSpan.
 */
#include "framework/helpers/time_text.h"

#include "base/format.h"

namespace framework::CommonExtension {
namespace {

using base::Format;
using base::TimeSpan;

int64_t WholeHours(TimeSpan span) {
    // Days count in and a begun hour is dropped: 1 day 1:59 gives 25.
    return span.Ticks() / TimeSpan::kTicksPerHour;
}

}  // namespace

std::string ToLeftTimeString(TimeSpan left, bool isAlwaysShowSecond) {
    if (WholeHours(left) >= 1) {
        if (isAlwaysShowSecond) return Format("{0:0}H {1:0}M {2:0}S", WholeHours(left), left.Minutes(), left.Seconds());
        if (left.Days() >= 1) return Format("{0:0}D {1:0}H", left.Days(), left.Hours());
        // Less than a day is left here, so Hours() misses nothing: 90 minutes give "1H 30M".
        return Format("{0:0}H {1:0}M", left.Hours(), left.Minutes());
    }
    // Below an hour isAlwaysShowSecond changes nothing: "45S", or "5M 0S".
    if (left.Minutes() == 0) return Format("{0:0}S", left.Seconds());
    return Format("{0:0}M {1:0}S", left.Minutes(), left.Seconds());
}

std::string ToLeftTimeString(int64_t unixSeconds, bool isAlwaysShowSecond) {
    return ToLeftTimeString(TimeSpan::FromSeconds(static_cast<double>(unixSeconds)), isAlwaysShowSecond);
}

std::string ToLeftTimeStringHHMMSS(TimeSpan left) {
    return Format("{0:00}:{1:00}:{2:00}", WholeHours(left), left.Minutes(), left.Seconds());
}

std::string ToLeftTimeStringHHMMSS(int64_t unixSeconds) {
    return ToLeftTimeStringHHMMSS(TimeSpan::FromSeconds(static_cast<double>(unixSeconds)));
}

}  // namespace framework::CommonExtension
