// A password-protected file of named collections, each of which maps text ids to records (base/record.h).
// It is one SQLCipher table of MessagePack documents. Every failure throws DatabaseError. One thread at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"

struct sqlite3;

namespace storage {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The disk, or the file system, has no room for what was written. What was committed before is still there.
class StorageFullError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

class DocumentDatabase {
public:
    enum class Mode {
        ReadOnly,
        /// Creates an owner-only file when there is none. A commit is on disk when it returns.
        ReadWrite,
        /// Without a write log, for a file that is only put to use once it is complete.
        Build,
    };

    /// Checks the whole file, so a wrong password and any damage show here and not in some later query.
    DocumentDatabase(const std::filesystem::path& file, std::string_view password, Mode mode);

    /// False when a transaction is open already.
    bool BeginTrans();
    // False when no transaction is open.
    bool Commit();
    bool Rollback();
    /// Folds the write log into the file.
    void Checkpoint();

private:
    friend class DocumentCollection;

    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void Unlock(std::string_view password);
    void Verify();
    bool IsInTransaction() const;
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, Closer> _connection;
};

/// A collection's documents as they are stored, in ascending order of id. A handle: it must not outlive its database.
class DocumentCollection {
public:
    DocumentCollection(DocumentDatabase& database, std::string_view name);

    std::optional<base::Json> FindDocument(std::string_view id) const;
    std::vector<base::Json> AllDocuments() const;
    /// Both bounds are included.
    std::vector<std::string> IdsBetween(std::string_view first, std::string_view last) const;

    void UpsertDocument(std::string_view id, const base::Json& document) const;
    /// Under an automatic id, which keeps the order of insertion. Do not mix with ids of your own.
    void InsertDocument(const base::Json& document) const;
    bool Delete(std::string_view id) const;

private:
    sqlite3* _connection;
    std::string _name;
};

template <class T>
class Collection : public DocumentCollection {
public:
    using DocumentCollection::DocumentCollection;
    using Predicate = std::function<bool(const T&)>;

    std::optional<T> FindById(std::string_view id) const {
        const std::optional<base::Json> document = FindDocument(id);
        return document ? std::optional(base::FromJson<T>(*document)) : std::nullopt;
    }

    /// Reads the collection through: there are no secondary indexes.
    std::vector<T> Find(const Predicate& matches) const {
        std::vector<T> records;
        for (const base::Json& document : AllDocuments()) {
            if (T record = base::FromJson<T>(document); matches(record)) records.push_back(std::move(record));
        }
        return records;
    }

    std::vector<T> FindAll() const {
        return Find([](const T&) { return true; });
    }

    void Upsert(std::string_view id, const T& record) const { UpsertDocument(id, base::ToJson(record)); }
    void Insert(const T& record) const { InsertDocument(base::ToJson(record)); }
};

/// None without a database.
template <class T>
std::optional<Collection<T>> CollectionOf(DocumentDatabase* database, std::string_view name) {
    return database ? std::optional(Collection<T>(*database, name)) : std::nullopt;
}

/// None without a collection, too.
template <class T>
std::optional<T> FindById(const std::optional<Collection<T>>& collection, std::string_view id) {
    return collection ? collection->FindById(id) : std::nullopt;
}

/// Empty without a collection, too.
template <class T>
std::vector<T> Find(const std::optional<Collection<T>>& collection, const typename Collection<T>::Predicate& matches) {
    return collection ? collection->Find(matches) : std::vector<T>{};
}

}  // namespace storage
