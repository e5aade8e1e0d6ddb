// Builds every template as the game would, which finds wrong tags, attributes, links, handlers and sprite names.

#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "pack/step.h"

namespace pack {
namespace {

void CheckTemplates(Context& context) {
    std::vector<std::string> faults;
    try {
        const engine::Engine engine({.contentFolder = context.Output().string()});
        faults = engine::Templates::Get().CheckAll();
    } catch (const std::exception& error) {
        faults = {error.what()};
    }
    // A fault begins with its file's path within the content.
    for (const std::string& fault : faults) context.Report(std::runtime_error((context.Source() / fault).string()));
}

const Step kTemplates{"templates", Phase::Check, {"."}, CheckTemplates};

}  // namespace
}  // namespace pack
