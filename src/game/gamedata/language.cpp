/*
 * Picks a row's text for a language through one switch, and names the fields of the payload's
 * types for base::FieldList.
 */
#include "game/gamedata/language.h"

#include <utility>

#include "base/record.h"

namespace game {

const SpecLocalize::Text& SpecLocalize::In(eLanguage language) const {
    switch (language) {
        case eLanguage::kr: return kr;
        case eLanguage::cn_t: return cn_t;
        case eLanguage::jp: return jp;
        case eLanguage::de: return de;
        case eLanguage::ru: return ru;
        case eLanguage::es: return es;
        case eLanguage::pt: return pt;
        case eLanguage::fr: return fr;
        default: return en;
    }
}

SpecLocalize::Text& SpecLocalize::In(eLanguage language) {
    // Borrows the const overload so that the switch exists once. Dropping const is allowed because
    // this object was reached as non-const.
    return const_cast<Text&>(std::as_const(*this).In(language));
}

void SpecLocalize::Fields(base::FieldList& fields) {
    QS_ADD_FIELDS(fields, key, kr, en, cn_t, jp, de, ru, es, pt, fr);
}

void TempLocalize::Fields(base::FieldList& fields) {
    QS_ADD_FIELDS(fields, Expandable, Stable, Post);
}

}  // namespace game
