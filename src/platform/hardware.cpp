/*
 * Takes the processor count and the memory size from SDL, and the name and clock from
 * /proc/cpuinfo. If that file cannot be read, the last two keep their defaults.
 */
#include "platform/hardware.h"

#include <SDL_cpuinfo.h>

#include <fstream>

#include "base/math.h"
#include "base/strings.h"

namespace platform {

Hardware Hardware::Read() {
    Hardware hardware{.ProcessorCount = SDL_GetCPUCount(), .MemoryMegabytes = SDL_GetSystemRAM()};
    std::ifstream processors("/proc/cpuinfo");
    // The first processor's lines end at an empty one.
    for (std::string line; std::getline(processors, line) && !line.empty();) {
        // Without a colon, npos + 1 wraps to 0 and the whole line is taken.
        const std::string_view value = base::Trim(std::string_view(line).substr(line.find(':') + 1));
        if (line.starts_with("model name")) hardware.ProcessorName = value;
        if (line.starts_with("cpu MHz"))
            hardware.ProcessorMegahertz = base::RoundToInt(base::ParseDouble(value).value_or(0));
    }
    return hardware;
}

}  // namespace platform
