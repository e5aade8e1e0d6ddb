#include "framework/pattern/static.h"

#include <vector>

#include "engine/engine.h"

namespace framework {

struct StaticBase::Registry {
    ~Registry() {
        // Ending one value may touch another static, which then joins the list.
        while (!statics.empty()) {
            StaticBase* last = statics.back();
            statics.pop_back();
            last->Reset();
            last->_isEnlisted = false;
        }
    }

    std::vector<StaticBase*> statics;
};

void StaticBase::Enlist() {
    if (!engine::Engine::Exists()) return;
    engine::Engine::Service<Registry>().statics.push_back(this);
    _isEnlisted = true;
}

}  // namespace framework
