// The cache database, "specdata/rt_specdata" in the data folder, which the spec cache and the level cache share.
// It opens at the first request and stays open for as long as the platform lives.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "storage/document_database.h"
#include "storage/spec/spec_records.h"

namespace storage {

/// An owner of the cache database. Every collection is none while the database cannot be opened.
class IRuntimeDocDbLoader {
public:
    virtual ~IRuntimeDocDbLoader() = default;

    std::optional<Collection<RtSpecInfo>> GetSpecInfoCollection(std::string_view password);
    std::optional<Collection<RtSpecBinary>> GetSpecBinaryCollection(std::string_view password);
    std::optional<Collection<RtSpecExperimentInfo>> GetSpecExperimentInfoCollection(std::string_view password);
    std::optional<Collection<RtSpecExperimentBinary>> GetSpecExperimentBinaryCollection(std::string_view password);
    std::optional<Collection<RtLevelInfo>> GetLevelInfoCollection(std::string_view password);
    std::optional<Collection<RtLevelData>> GetLevelDataCollection(std::string_view password);

    virtual void Checkpoint() = 0;
    /// True when a new transaction began.
    virtual bool BeginTrans(std::string_view password) = 0;
    virtual bool Commit() = 0;
    virtual bool Rollback() = 0;

protected:
    /// The open database, or null.
    virtual DocumentDatabase* EnsureDb(std::string_view password) = 0;
};

class RuntimeDocDbLoader : public IRuntimeDocDbLoader {
public:
    /// The injected owner, or else the current platform's.
    static IRuntimeDocDbLoader& Instance();
    /// Null restores the platform's owner.
    static void Override(IRuntimeDocDbLoader* injected) { _injected = injected; }

    ~RuntimeDocDbLoader() override;

    void Checkpoint() override;
    bool BeginTrans(std::string_view password) override;
    bool Commit() override;
    bool Rollback() override;
    /// Checkpoints and closes the database; the next request opens it again.
    void DisposeDb();

private:
    DocumentDatabase* EnsureDb(std::string_view password) override;

    static inline IRuntimeDocDbLoader* _injected = nullptr;
    std::optional<DocumentDatabase> _db;
};

namespace RuntimeSpecDBLoader {

/// Runs the writes of `body` as one. When it or the commit fails, that is logged, nothing changes and this is false.
bool RunInTransaction(std::string_view password, const std::function<void()>& body);

}  // namespace RuntimeSpecDBLoader
}  // namespace storage
