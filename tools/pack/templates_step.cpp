// Builds every template as the game would, which finds wrong tags, attributes, links, handlers and sprite names.

#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "pack/step.h"

namespace pack {
namespace {

/// The engine reads the packed copies, but it is the sources that the author has to open.
std::string PointedAtSource(std::string fault, const Context& context) {
    const std::string output = context.Output().string();
    if (fault.starts_with(output)) fault.replace(0, output.size(), context.Source().string());
    return fault;
}

void CheckTemplates(Context& context) {
    std::vector<std::string> faults;
    try {
        const engine::Engine engine({.contentFolder = context.Output().string()});
        faults = engine::Templates::Get().CheckAll();
    } catch (const std::exception& error) {
        faults = {error.what()};
    }
    for (const std::string& fault : faults) context.Report(std::runtime_error(PointedAtSource(fault, context)));
}

const Step kTemplates{"templates", Phase::Check, {"."}, CheckTemplates};

}  // namespace
}  // namespace pack
