#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Ends objects and frees their memory when it is safe. Internal to the engine.
class Lifetimes {
public:
    ~Lifetimes();

    static void Adopt(Object* object);
    void End(Object& object);
    void EndLater(Ref<Object> object, double when) { _condemned.push_back({object, when}); }
    /// Ends every object that the engine owns. Returns whether there was one.
    bool EndAll();

    /// The last step of a frame, when no callback is on the stack.
    void FinishFrame();
    void FreeUnpinned();

private:
    struct Condemned {
        Ref<Object> object;
        double when;
    };

    std::vector<Condemned> _condemned;
    std::vector<Object*> _ended;
};

}  // namespace engine
