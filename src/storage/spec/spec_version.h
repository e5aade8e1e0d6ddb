#pragma once

#include "storage/spec/spec_types.h"

namespace storage {

/// Which game payload is loaded. Every request tells the server, so that it knows what data the client runs on.
struct SpecVersion {
    /// 0 until the first load.
    static inline int Game = 0;
    static inline SpecExperiment GameExperiment;

    /// An invalid experiment clears the previous one.
    static void SetGame(int version, const SpecExperiment& experiment = {}) {
        Game = version;
        GameExperiment = experiment.IsValid() ? experiment : SpecExperiment{};
    }
};

}  // namespace storage
