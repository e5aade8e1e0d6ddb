// The languages of the game, and the payload that carries every text in all of them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/enum.h"

namespace base {
class FieldList;
}

namespace game {

/// The names are the payload's column names and the values of the preference "Language".
QS_ENUM(eLanguage, none, en, kr, cn_t, jp, de, ru, es, pt, fr);

/// One text in every language. A column that the payload leaves out is none, which is not the same as empty.
struct SpecLocalize {
    using Text = std::optional<std::string>;

    std::string key;
    Text kr, en, cn_t, jp, de, ru, es, pt, fr;

    /// English for `none` and for a value that is no language.
    const Text& In(eLanguage language) const;
    Text& In(eLanguage language);
    void Fields(base::FieldList& fields);
};

/// Of two rows with one key the first counts, with the lists in this order.
struct TempLocalize {
    std::vector<SpecLocalize> Expandable;
    std::vector<SpecLocalize> Stable;
    std::vector<SpecLocalize> Post;

    void Fields(base::FieldList& fields);
};

}  // namespace game
