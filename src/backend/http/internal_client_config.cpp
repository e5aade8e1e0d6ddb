#include "backend/http/internal_client_config.h"

#include "storage/spec/spec_version.h"

namespace backend {

int InternalClientConfig::SpecVersion() const {
    return storage::SpecVersion::Game;
}

std::vector<SyncManifestExperiment> InternalClientConfig::Experiments() const {
    const auto& experiment = storage::SpecVersion::GameExperiment;
    if (!experiment.IsValid()) return {};
    return {{experiment.Key, experiment.Variant, experiment.Version}};
}

}  // namespace backend
