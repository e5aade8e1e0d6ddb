/*
 * Supplies the reporter's records with the store name, the language code and the two-letter
 * country code. The language is asked of the platform at each call and looked up in a constant
 * table; countries are looked up in a second one. The views and the span returned here point into
 * static data, so they stay valid for the whole run and callers need not copy them. StoreName
 * builds a new string instead.
 */
#include "game/analytics/reporter/device_info.h"

#include "base/strings.h"
#include "platform/platform.h"

namespace game {
namespace {

// In the order of platform::SystemLanguage. The service knows no Hindi, and is told English.
constexpr std::string_view kLanguageCodes[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs",    "da",    "nl", "en",
                                               "et", "fo", "fi", "fr", "de", "el", "he", "hu",    "is",    "id", "it",
                                               "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",    "ru",    "sh", "sk",
                                               "sl", "es", "sv", "th", "tr", "uk", "vi", "zh-cn", "zh-tw", "en", "zz"};

// Each row is the two-letter code and then the three-letter one, in the order of Country's fields;
// a swapped pair would still compile but break the lookup. A table is needed because cutting off
// the third letter misleads: AUT would become AU, which is Australia, while Austria is AT. The
// rows are sorted by the three-letter code, but the search goes through them one by one and does
// not depend on that. A three-letter code must not appear twice, as the first match wins.
constexpr Country kCountries[] = {
    {"AW", "ABW"}, {"AF", "AFG"}, {"AO", "AGO"}, {"AI", "AIA"}, {"AX", "ALA"}, {"AL", "ALB"}, {"AD", "AND"},
    {"AE", "ARE"}, {"AR", "ARG"}, {"AM", "ARM"}, {"AS", "ASM"}, {"AQ", "ATA"}, {"TF", "ATF"}, {"AG", "ATG"},
    {"AU", "AUS"}, {"AT", "AUT"}, {"AZ", "AZE"}, {"BI", "BDI"}, {"BE", "BEL"}, {"BJ", "BEN"}, {"BQ", "BES"},
    {"BF", "BFA"}, {"BD", "BGD"}, {"BG", "BGR"}, {"BH", "BHR"}, {"BS", "BHS"}, {"BA", "BIH"}, {"BL", "BLM"},
    {"BY", "BLR"}, {"BZ", "BLZ"}, {"BM", "BMU"}, {"BO", "BOL"}, {"BR", "BRA"}, {"BB", "BRB"}, {"BN", "BRN"},
    {"BT", "BTN"}, {"BV", "BVT"}, {"BW", "BWA"}, {"CF", "CAF"}, {"CA", "CAN"}, {"CC", "CCK"}, {"CH", "CHE"},
    {"CL", "CHL"}, {"CN", "CHN"}, {"CI", "CIV"}, {"CM", "CMR"}, {"CD", "COD"}, {"CG", "COG"}, {"CK", "COK"},
    {"CO", "COL"}, {"KM", "COM"}, {"CV", "CPV"}, {"CR", "CRI"}, {"CU", "CUB"}, {"CW", "CUW"}, {"CX", "CXR"},
    {"KY", "CYM"}, {"CY", "CYP"}, {"CZ", "CZE"}, {"DE", "DEU"}, {"DJ", "DJI"}, {"DM", "DMA"}, {"DK", "DNK"},
    {"DO", "DOM"}, {"DZ", "DZA"}, {"EC", "ECU"}, {"EG", "EGY"}, {"ER", "ERI"}, {"EH", "ESH"}, {"ES", "ESP"},
    {"EE", "EST"}, {"ET", "ETH"}, {"FI", "FIN"}, {"FJ", "FJI"}, {"FK", "FLK"}, {"FR", "FRA"}, {"FO", "FRO"},
    {"FM", "FSM"}, {"GA", "GAB"}, {"GB", "GBR"}, {"GE", "GEO"}, {"GG", "GGY"}, {"GH", "GHA"}, {"GI", "GIB"},
    {"GN", "GIN"}, {"GP", "GLP"}, {"GM", "GMB"}, {"GW", "GNB"}, {"GQ", "GNQ"}, {"GR", "GRC"}, {"GD", "GRD"},
    {"GL", "GRL"}, {"GT", "GTM"}, {"GF", "GUF"}, {"GU", "GUM"}, {"GY", "GUY"}, {"HK", "HKG"}, {"HM", "HMD"},
    {"HN", "HND"}, {"HR", "HRV"}, {"HT", "HTI"}, {"HU", "HUN"}, {"ID", "IDN"}, {"IM", "IMN"}, {"IN", "IND"},
    {"IO", "IOT"}, {"IE", "IRL"}, {"IR", "IRN"}, {"IQ", "IRQ"}, {"IS", "ISL"}, {"IL", "ISR"}, {"IT", "ITA"},
    {"JM", "JAM"}, {"JE", "JEY"}, {"JO", "JOR"}, {"JP", "JPN"}, {"KZ", "KAZ"}, {"KE", "KEN"}, {"KG", "KGZ"},
    {"KH", "KHM"}, {"KI", "KIR"}, {"KN", "KNA"}, {"KR", "KOR"}, {"KW", "KWT"}, {"LA", "LAO"}, {"LB", "LBN"},
    {"LR", "LBR"}, {"LY", "LBY"}, {"LC", "LCA"}, {"LI", "LIE"}, {"LK", "LKA"}, {"LS", "LSO"}, {"LT", "LTU"},
    {"LU", "LUX"}, {"LV", "LVA"}, {"MO", "MAC"}, {"MF", "MAF"}, {"MA", "MAR"}, {"MC", "MCO"}, {"MD", "MDA"},
    {"MG", "MDG"}, {"MV", "MDV"}, {"MX", "MEX"}, {"MH", "MHL"}, {"MK", "MKD"}, {"ML", "MLI"}, {"MT", "MLT"},
    {"MM", "MMR"}, {"ME", "MNE"}, {"MN", "MNG"}, {"MP", "MNP"}, {"MZ", "MOZ"}, {"MR", "MRT"}, {"MS", "MSR"},
    {"MQ", "MTQ"}, {"MU", "MUS"}, {"MW", "MWI"}, {"MY", "MYS"}, {"YT", "MYT"}, {"NA", "NAM"}, {"NC", "NCL"},
    {"NE", "NER"}, {"NF", "NFK"}, {"NG", "NGA"}, {"NI", "NIC"}, {"NU", "NIU"}, {"NL", "NLD"}, {"NO", "NOR"},
    {"NP", "NPL"}, {"NR", "NRU"}, {"NZ", "NZL"}, {"OM", "OMN"}, {"PK", "PAK"}, {"PA", "PAN"}, {"PN", "PCN"},
    {"PE", "PER"}, {"PH", "PHL"}, {"PW", "PLW"}, {"PG", "PNG"}, {"PL", "POL"}, {"PR", "PRI"}, {"KP", "PRK"},
    {"PT", "PRT"}, {"PY", "PRY"}, {"PS", "PSE"}, {"PF", "PYF"}, {"QA", "QAT"}, {"RE", "REU"}, {"RO", "ROU"},
    {"RU", "RUS"}, {"RW", "RWA"}, {"SA", "SAU"}, {"SD", "SDN"}, {"SN", "SEN"}, {"SG", "SGP"}, {"GS", "SGS"},
    {"SH", "SHN"}, {"SJ", "SJM"}, {"SB", "SLB"}, {"SL", "SLE"}, {"SV", "SLV"}, {"SM", "SMR"}, {"SO", "SOM"},
    {"PM", "SPM"}, {"RS", "SRB"}, {"SS", "SSD"}, {"ST", "STP"}, {"SR", "SUR"}, {"SK", "SVK"}, {"SI", "SVN"},
    {"SE", "SWE"}, {"SZ", "SWZ"}, {"SX", "SXM"}, {"SC", "SYC"}, {"SY", "SYR"}, {"TC", "TCA"}, {"TD", "TCD"},
    {"TG", "TGO"}, {"TH", "THA"}, {"TJ", "TJK"}, {"TK", "TKL"}, {"TM", "TKM"}, {"TL", "TLS"}, {"TO", "TON"},
    {"TT", "TTO"}, {"TN", "TUN"}, {"TR", "TUR"}, {"TV", "TUV"}, {"TW", "TWN"}, {"TZ", "TZA"}, {"UG", "UGA"},
    {"UA", "UKR"}, {"UM", "UMI"}, {"UY", "URY"}, {"US", "USA"}, {"UZ", "UZB"}, {"VA", "VAT"}, {"VC", "VCT"},
    {"VE", "VEN"}, {"VG", "VGB"}, {"VI", "VIR"}, {"VN", "VNM"}, {"VU", "VUT"}, {"WF", "WLF"}, {"WS", "WSM"},
    {"YE", "YEM"}, {"ZA", "ZAF"}, {"ZM", "ZMB"}, {"ZW", "ZWE"}};

}  // namespace

// Gives "google", made from the enumerator's name, so renaming the enumerator changes what is
// reported. The store is fixed here and not detected at run time.
std::string StoreMarketInfo::StoreName() {
    return base::ToLower(base::EnumName(EnumStoreMarket::Google));
}

std::string_view LanguageHelper::LanguageTo2LetterISOCode() {
    // The platform's enum value is the index into the table: 0 gives af, 23 gives ko, 40 gives
    // zh-cn. A value added in the middle of that enum needs a row at the same place in the table.
    // The unsigned cast turns a negative value into a huge one, so the single bound check below
    // catches both ends.
    const auto language = static_cast<std::size_t>(platform::Platform::Current().Language());
    // The last row, 43, gives zz; from 44 on the value is past the table and gives en.
    return language < std::size(kLanguageCodes) ? kLanguageCodes[language] : "en";
}

std::span<const Country> Country::List() {
    return kCountries;
}

// Compares whole codes from the top of the table, so "kor" gives KR, while the two-letter "KR"
// matches nothing and gives an empty view. Callers have to be ready for that empty view.
std::string_view Country::Convert3To2(std::string_view threeLetterCode) {
    for (const Country& country : List()) {
        if (base::EqualsIgnoreCase(country.ThreeLetterCode, threeLetterCode)) return country.TwoLetterCode;
    }
    return {};
}

}  // namespace game
