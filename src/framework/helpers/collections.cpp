#include "framework/helpers/collections.h"

#include "engine/engine.h"

namespace framework {

// Takes one draw from the engine's generator; the shuffle then runs independently.
base::Random ListExtension::NewGenerator() {
    return base::Random(engine::Engine::Random().NextBits());
}

}  // namespace framework
