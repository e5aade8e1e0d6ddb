#include "playtest/inspection.h"

#include "engine/scene/templates.h"

namespace playtest {

engine::Ref<engine::Node> Present(const std::string& templateName) {
    const engine::Ref<engine::Node> node = engine::Instantiate(templateName);
    node->SetActive(true);
    return node;
}

// TODO: both wait for the interface's texts and canvases.
std::vector<std::string> ClippedTexts() {
    return {};
}

std::vector<std::string> OpenPopupTypes() {
    return {};
}

}  // namespace playtest
