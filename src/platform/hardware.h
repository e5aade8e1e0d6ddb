// What the system tells about the machine's processor and memory. What it does not tell stays empty or 0.
#pragma once

#include <string>

namespace platform {

struct Hardware {
    static Hardware Read();

    std::string ProcessorName;
    int ProcessorCount = 0;
    int ProcessorMegahertz = 0;
    int MemoryMegabytes = 0;
};

}  // namespace platform
