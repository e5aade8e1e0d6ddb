/*
 * Counts holders by shared ownership: the service keeps one reference to a token, so any count
 * above one is a living QuitDelay.
 */
#include "engine/quit_delay.h"

#include "engine/engine.h"

namespace engine {
namespace {

struct QuitDelays {
    std::shared_ptr<const void> token = std::make_shared<char>();
};

}  // namespace

QuitDelay::QuitDelay() : _share(Engine::Service<QuitDelays>().token) {}

bool QuitDelay::IsAnyHeld() {
    return Engine::Service<QuitDelays>().token.use_count() > 1;
}

}  // namespace engine
