#pragma once

#include "base/math.h"
#include "engine/async/time.h"
#include "engine/scene/object.h"

namespace engine {
class Binder;
class CancellationSource;
class CancellationToken;
class Component;
class Node;
class Routine;
class RoutineHandle;
template <class... Args>
class Event;
}  // namespace engine

/// The few names that all game code uses without their namespace. Everything else says where it comes from.
namespace game {

using base::Color;
using base::Vec2;
using engine::Node;
using engine::Ref;
using engine::Time;

}  // namespace game
