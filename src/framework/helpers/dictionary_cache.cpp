#include "framework/helpers/dictionary_cache.h"

#include <vector>

namespace framework {
namespace {

// Every cache takes itself out again, so nothing is left over when a game ends.
std::vector<IClearable*> _clearables;

}  // namespace

IClearable::~IClearable() {
    std::erase(_clearables, this);
}

void DictionaryCacheHandler::AddClearable(IClearable& clearable) {
    _clearables.push_back(&clearable);
}

void DictionaryCacheHandler::ClearAll() {
    // By index: clearing one cache can destroy another.
    for (std::size_t i = 0; i < _clearables.size(); ++i) _clearables[i]->Clear();
}

}  // namespace framework
