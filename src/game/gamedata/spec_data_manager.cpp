/*
 * Holds the loaded tables, options and texts and answers lookups in them. Load unpacks and parses
 * a payload, puts its tables in place and drops the row caches that point into the former ones.
 * InitSpecData must follow, as it builds the options and the rows' derived members from the new
 * tables. Options are kept twice, by key and by enum value, and a rebuild takes a new stamp. Texts
 * come separately: InitLocalizeData merges them into a map by key, from which GetLocalizeText
 * picks the current language.
 */
#include "game/gamedata/spec_data_manager.h"

#include <stdexcept>
#include <vector>

#include "base/record.h"
#include "engine/frame_costs.h"
#include "engine/ui/text.h"
#include "framework/utils/kiv.h"
#include "game/gamedata/language_manager.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/rows/option_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/gamedata/spec_databases.h"
#include "storage/lz4_size_prefixed_block.h"
#include "storage/spec/spec_version.h"

namespace game {
namespace {

using framework::kiv;

/// Rows are held by plain pointers all over the game, so no load is ever freed.
void KeepForEver(const SpecTables& tables) {
    // Allocated with new and never deleted, so the kept loads also survive the destruction of
    // static objects at exit.
    static auto* const s_loads = new std::vector<SpecTables>();
    s_loads->push_back(tables);
}

void DropRowCaches() {
    TTowerMissile::InvalidateCache();
    TBuff::InvalidateCache();
}

void LogLoadFailure(std::string_view what, int version, std::string_view details = {}) {
    base::LogError(base::Format("[SpecDataManager] {0} 요청 version: {1}, 생성 SpecVersion: {2}, ClusterId: {3}{4}",
                                what, version, SpecGenerationInfo::SpecVersion, SpecGenerationInfo::ClusterId,
                                details));
}

}  // namespace

// Defined here so that the header can do with a forward declaration of SpecLocalize. std::less<>
// lets a string_view be looked up without building a string.
struct SpecDataManager::Texts : std::map<std::string, SpecLocalize, std::less<>> {};

namespace {

std::uint64_t NextOptionsStamp() {
    // One counter serves all managers, so a stamp remembered from one manager does not match that
    // of another.
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

// The row caches are static and may still point to rows of an earlier manager's tables.
SpecDataManager::SpecDataManager() : _optionsStamp(NextOptionsStamp()), _dicLocalize(std::make_unique<Texts>()) {
    DropRowCaches();
}

// Defaulted here because unique_ptr can delete Texts only where that type is complete.
SpecDataManager::~SpecDataManager() = default;

bool SpecDataManager::Initialize() {
    framework::ManagerController::Inst()->Add(this);
    _isInitialized = true;
    kiv::LogColor("SpecDataManager.Init:: Initialized successfully.");
    return true;
}

void SpecDataManager::Dispose() {
    Singleton::Dispose();
    framework::ManagerController::Inst()->Remove(this);
    optionData.clear();
    _optionsById.clear();
    // The options are gone, so whoever kept a value under the old stamp must notice.
    _optionsStamp = NextOptionsStamp();
    _isInitialized = false;
}

// The try block spans the whole body: a std::exception from unpacking or parsing ends as a log
// entry and false, not in the caller.
bool SpecDataManager::Load(std::span<const std::uint8_t> lz4MsgPackData, int version) try {
    const engine::CostScope cost("data", "tables");
    const base::Bytes payload = storage::LZ4SizePrefixedBlock::Decompress(lz4MsgPackData);
    // Empty output is taken as a failed decompression.
    if (payload.empty()) {
        LogLoadFailure(base::Format("압축 해제 실패 - 입력 {0} bytes,", lz4MsgPackData.size()), version);
        return false;
    }
    // Parsing is finished before the assignment begins, so a payload that throws there leaves the
    // previous tables untouched. The qualified call replaces just the SpecTables part; options and
    // texts stay as they are until they are rebuilt.
    SpecTables::operator=(FromMessagePack(payload));
    KeepForEver(*this);
    DropRowCaches();
    storage::SpecVersion::SetGame(version);
    return true;
} catch (const std::exception& error) {
    LogLoadFailure("Spec 로드 실패 -", version, std::string("\n") + error.what());
    return false;
}

bool SpecDataManager::LoadFromBuiltin() {
    auto& shipped = SpecDataResourceLoader::Spec();
    return LoadStored("Built-in", shipped.GetSpecGame().value_or(base::Bytes()), shipped.GetSpecGameVersion());
}

bool SpecDataManager::LoadFromLatestCache() {
    auto& cache = RuntimeSpecDataCache::Spec();
    constexpr auto kAll = storage::SpecDataSource::All;
    return LoadStored("Cache", cache.GetSpecGame(kAll).value_or(base::Bytes()), cache.GetSpecGameVersion(kAll));
}

// A source without data arrives here as empty bytes, and the log then names the source instead of
// reporting a failed decompression.
bool SpecDataManager::LoadStored(std::string_view source, std::span<const std::uint8_t> payload, int version) {
    if (!payload.empty()) return Load(payload, version);
    LogLoadFailure(base::Format("{0} Spec 데이터 로드 실패 -", source), version);
    return false;
}

void SpecDataManager::InitSpecData() {
    const engine::CostScope cost("data", "lists");
    // Options are built before the rows, so they already match the new tables while the rows are
    // initialized.
    InitOptions();
    SpecCall::InitSpecLists();
    _isInitSpecData = true;
}

void SpecDataManager::InitOptions() {
    _optionsStamp = NextOptionsStamp();
    optionData.clear();
    for (const game::TOption& option : TOption().All()) {
        // The first row with a key wins; a later one is logged and ignored.
        if (optionData.emplace(option.key, option.value).second) continue;
        kiv::LogErrorFormat("SpecContentsOption:: ContainsKey. key: {0}, value: {1}", option.key, option.value);
    }
    _optionsById.clear();
    for (const base::EnumTable::Member& member : EnumTableOf(eOption{}).Members()) {
        const auto found = optionData.find(member.name);
        if (found == optionData.end() || member.value < 0) continue;
        // The array grows to the highest value that has an option. If only the values 0 and 3 have
        // one, it ends with four entries, of which 1 and 2 are unset.
        if (std::cmp_greater_equal(member.value, _optionsById.size())) _optionsById.resize(member.value + 1);
        _optionsById[member.value] = found->second;
    }
}

// Tries the array first and falls back to the lookup by name, which logs and throws on a miss. A
// negative enum value becomes a huge size_t and so fails the bounds check.
double SpecDataManager::GetOption(eOption option) const {
    // Every hit reads options.
    if (const auto id = static_cast<std::size_t>(option); id < _optionsById.size() && _optionsById[id]) {
        return *_optionsById[id];
    }
    const auto* member = EnumTableOf(option).Find(static_cast<int>(option));
    return member ? GetOption(member->name) : GetOption(base::EnumName(option));
}

double SpecDataManager::GetOption(std::string_view key) const {
    if (const auto found = optionData.find(key); found != optionData.end()) return found->second;
    kiv::LogErrorFormat("GetOption: There's no option key that is {0}", key);
    throw std::out_of_range("The option is not in the table.");
}

// Unlike GetOption, a miss is not logged.
double SpecDataManager::GetOptionOrDefault(std::string_view key, double defaultValue) const {
    const auto found = optionData.find(key);
    return found == optionData.end() ? defaultValue : found->second;
}

void SpecDataManager::InitLocalizeData(std::string_view data) {
    const engine::CostScope cost("data", "texts");
    auto payload = base::FromJsonText<TempLocalize>(data);
    // The order decides between duplicates: a key in Expandable beats the same key in Stable, and
    // that one beats Post.
    for (std::vector<SpecLocalize>* list : {&payload.Expandable, &payload.Stable, &payload.Post}) {
        for (SpecLocalize& row : *list) {
            // The key is copied because the row may be moved from in the next line. Rows with an
            // empty key are skipped silently.
            const std::string key = row.key;
            if (key.empty() || _dicLocalize->try_emplace(key, std::move(row)).second) continue;
            kiv::LogError("로컬라이즈 초기화 경고 - 이미 존재하는 키 : " + key);
        }
    }
    _isInitLocalizeData = true;

    // From here on the keys in templates have texts.
    engine::TextKeys::Get().SetResolver([](const std::string& key) { return Localize(key); });
}

// Pointers handed out by GetLocalizeText may point into this map and must not be used afterwards.
void SpecDataManager::ClearLocalizeData() {
    _dicLocalize->clear();
    _isInitLocalizeData = false;
}

bool SpecDataManager::HasLocalizeKey(std::string_view localKey) const {
    return _dicLocalize->contains(localKey);
}

const std::string* SpecDataManager::GetLocalizeText(std::string_view localKey) const {
    const auto found = _dicLocalize->find(localKey);
    if (found == _dicLocalize->end()) {
        // Static, because its address is returned and has to outlive the call.
        static const std::string kEmpty;
        base::LogError(base::Format("GetLocalizeText: There's no localize key that is {0}", localKey));
        engine::TextKeys::Get().onMissing.Dispatch(localKey);
        return &kEmpty;
    }
    const Ref<LanguageManager> languages = LanguageManager::Inst();
    // Without a language manager the English text is used.
    const SpecLocalize::Text& text =
        languages ? languages->ChooseLocalizeSpecLanguage(found->second) : found->second.en;
    return text ? &*text : nullptr;
}

void SpecDataManager::ForEachLocalize(const std::function<void(const SpecLocalize&)>& visit) const {
    for (const auto& [key, text] : *_dicLocalize) visit(text);
}

// An unknown key and a missing Korean text both give an empty string, and neither is logged.
std::string SpecDataManager::GetLocalizeKr(std::string_view localKey) const {
    const auto found = _dicLocalize->find(localKey);
    return found == _dicLocalize->end() ? "" : found->second.kr.value_or("");
}

}  // namespace game
