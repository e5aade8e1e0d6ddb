#include "storage/spec/runtime_database.h"

#include "base/format.h"
#include "base/log.h"
#include "platform/platform.h"

namespace storage {
namespace {

void RollBack(IRuntimeDocDbLoader& loader) {
    try {
        loader.Rollback();
    } catch (const std::exception& error) {
        base::LogWarning(std::string("런타임 Spec 캐시 롤백 실패: ") + error.what());
    }
}

}  // namespace

std::optional<Collection<RtSpecInfo>> IRuntimeDocDbLoader::GetSpecInfoCollection(std::string_view password) {
    return CollectionOf<RtSpecInfo>(EnsureDb(password), DBSpecInfoConst::CollectionRtSpecInfo);
}

std::optional<Collection<RtSpecBinary>> IRuntimeDocDbLoader::GetSpecBinaryCollection(std::string_view password) {
    return CollectionOf<RtSpecBinary>(EnsureDb(password), DBSpecInfoConst::CollectionRtSpecBinary);
}

std::optional<Collection<RtSpecExperimentInfo>> IRuntimeDocDbLoader::GetSpecExperimentInfoCollection(
    std::string_view password) {
    return CollectionOf<RtSpecExperimentInfo>(EnsureDb(password), DBSpecInfoConst::CollectionRtSpecExperimentInfo);
}

std::optional<Collection<RtSpecExperimentBinary>> IRuntimeDocDbLoader::GetSpecExperimentBinaryCollection(
    std::string_view password) {
    return CollectionOf<RtSpecExperimentBinary>(EnsureDb(password), DBSpecInfoConst::CollectionRtSpecExperimentBinary);
}

std::optional<Collection<RtLevelInfo>> IRuntimeDocDbLoader::GetLevelInfoCollection(std::string_view password) {
    return CollectionOf<RtLevelInfo>(EnsureDb(password), DBSpecInfoConst::CollectionRtLevelInfo);
}

std::optional<Collection<RtLevelData>> IRuntimeDocDbLoader::GetLevelDataCollection(std::string_view password) {
    return CollectionOf<RtLevelData>(EnsureDb(password), DBSpecInfoConst::CollectionRtLevelData);
}

IRuntimeDocDbLoader& RuntimeDocDbLoader::Instance() {
    return _injected ? *_injected : platform::Platform::Current().Service<RuntimeDocDbLoader>();
}

RuntimeDocDbLoader::~RuntimeDocDbLoader() {
    DisposeDb();
}

void RuntimeDocDbLoader::Checkpoint() {
    if (_db) _db->Checkpoint();
}

bool RuntimeDocDbLoader::BeginTrans(std::string_view password) {
    return EnsureDb(password) && _db->BeginTrans();
}

bool RuntimeDocDbLoader::Commit() {
    return _db && _db->Commit();
}

bool RuntimeDocDbLoader::Rollback() {
    return _db && _db->Rollback();
}

void RuntimeDocDbLoader::DisposeDb() {
    try {
        if (_db) _db->Checkpoint();
    } catch (const DatabaseError& error) {
        base::LogWarning(std::string("Runtime spec DB Checkpoint 실패: ") + error.what());
    }
    _db.reset();
}

DocumentDatabase* RuntimeDocDbLoader::EnsureDb(std::string_view password) {
    if (_db) return &*_db;
    const auto folder = platform::Platform::Current().DataPath() / DBSpecInfoConst::DBRuntimeSubDir;
    try {
        return &_db.emplace(folder / DBSpecInfoConst::DBRuntimeFileName, password, DocumentDatabase::Mode::ReadWrite);
    } catch (const DatabaseError& error) {
        base::LogError(std::string("Runtime spec DB 열기 실패: ") + error.what());
        return nullptr;
    }
}

bool RuntimeSpecDBLoader::RunInTransaction(std::string_view password, const std::function<void()>& body) {
    IRuntimeDocDbLoader& loader = RuntimeDocDbLoader::Instance();
    const bool ownsTransaction = loader.BeginTrans(password);
    try {
        body();
        if (!ownsTransaction || loader.Commit()) return true;
        base::LogError("런타임 Spec 캐시 저장 실패: 트랜잭션 커밋이 수행되지 않음");
    } catch (const std::exception& error) {
        if (ownsTransaction) RollBack(loader);
        base::LogError(base::Format("런타임 Spec 캐시 저장 실패(롤백됨): {0}", error.what()));
    }
    return false;
}

}  // namespace storage
