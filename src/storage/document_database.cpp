/*
 * Keeps JSON documents as MessagePack blobs in one table of an encrypted SQLite file, where a
 * collection is just a value in the first key column. Opening follows a fixed order: open the
 * file, set the key, check the content, then prepare the journal and the table if the file is
 * writable. Collections share the database's connection, so their writes belong to whatever
 * transaction it has open. SQLite's errors surface as exceptions, with a full disk kept apart from
 * the rest.
 */
#include "storage/document_database.h"

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC
#endif
#include <fmt/core.h>
#include <sqlite3.h>

#include "base/crypto.h"
#include "base/strings.h"
#include "platform/files.h"

namespace storage {
namespace {

/// One prepared statement. The texts bound to its parameters must outlive it.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql, std::initializer_list<std::string_view> texts = {})
        : _connection(connection) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
        // Owned before anything is bound, so a bind that throws still finalizes the statement.
        _statement.reset(statement);
        for (const std::string_view text : texts) {
            // SQLite binds a null pointer as NULL, which equals nothing in a WHERE clause; an
            // empty view may hold one, hence the literal.
            Check(sqlite3_bind_text64(statement, ++_bound, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                                      SQLITE_UTF8));
        }
    }

    // Fills the parameter after the texts, so it must follow them in the SQL.
    void BindBlob(base::ByteView bytes) {
        Check(sqlite3_bind_blob64(_statement.get(), ++_bound, bytes.data(), bytes.size(), SQLITE_STATIC));
    }

    /// Runs to the next row; false at the end.
    bool Step() {
        const int status = sqlite3_step(_statement.get());
        if (status != SQLITE_ROW && status != SQLITE_DONE) Check(status);
        return status == SQLITE_ROW;
    }

    /// The row's one column, until the next step.
    base::ByteView Value() const {
        // Also reads text columns, as their raw bytes; the ids and the check's result come through
        // here.
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(_statement.get(), 0));
        return {data, static_cast<std::size_t>(sqlite3_column_bytes(_statement.get(), 0))};
    }

private:
    void Check(int status) const {
        // The low byte holds the primary code, so extended variants of SQLITE_FULL match too.
        if ((status & 0xff) == SQLITE_FULL) throw StorageFullError(sqlite3_errmsg(_connection));
        if (status != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(_connection));
    }

    sqlite3* _connection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement{nullptr, sqlite3_finalize};
    int _bound = 0;
};

}  // namespace

void DocumentDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

DocumentDatabase::DocumentDatabase(const std::filesystem::path& file, std::string_view password, Mode mode) {
    try {
        // The flags below lack SQLITE_OPEN_CREATE, so SQLite itself would not make a missing file.
        if (mode != Mode::ReadOnly) platform::TouchFile(file);
    } catch (const platform::FileError& error) {
        throw DatabaseError(error.what());
    }
    sqlite3* connection = nullptr;
    // An absolute path cannot be taken for a "file:" address with options.
    const int status = sqlite3_open_v2(std::filesystem::absolute(file).c_str(), &connection,
                                       mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr);
    // SQLite can hand out a connection even when opening fails, so it is owned before the status
    // is checked.
    _connection.reset(connection);
    if (status != SQLITE_OK) throw DatabaseError(sqlite3_errstr(status));

    // The key must be set before the first read. A wrong password usually shows only in Verify,
    // when pages are decrypted.
    Unlock(password);
    Verify();
    if (mode == Mode::ReadOnly) {
        // An empty file passes the check, but holds no table.
        Execute("SELECT 1 FROM documents LIMIT 1");
        return;
    }
    // Build trades crash safety for speed: a crash midway can ruin the file. Otherwise each commit
    // is synced to the write-ahead log.
    Execute(mode == Mode::Build ? "PRAGMA journal_mode = MEMORY" : "PRAGMA journal_mode = WAL");
    Execute(mode == Mode::Build ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = FULL");
    Execute("CREATE TABLE IF NOT EXISTS documents (collection TEXT, id TEXT, body BLOB, PRIMARY KEY (collection, id))");
}

void DocumentDatabase::Unlock(std::string_view password) {
    // A raw key skips the library's key stretching, which would slow every start and cannot protect a password that
    // ships with the game.
    const std::string key = fmt::format("x'{}'", base::ToHex(base::Sha256(base::AsBytes(password))));
    const int status = sqlite3_key(_connection.get(), key.data(), static_cast<int>(key.size()));
    if (status != SQLITE_OK) throw DatabaseError(sqlite3_errstr(status));
}

void DocumentDatabase::Verify() {
    Statement check(_connection.get(), "PRAGMA quick_check(1)");
    if (!check.Step() || base::AsText(check.Value()) != "ok") throw DatabaseError("the database is damaged");
}

bool DocumentDatabase::BeginTrans() {
    // SQLite does not nest BEGIN. False means that an outer caller owns the transaction and should
    // be the one to end it.
    if (IsInTransaction()) return false;
    // Takes the write lock now, so a conflict with another writer appears here and not at the
    // first write.
    Execute("BEGIN IMMEDIATE");
    return true;
}

bool DocumentDatabase::Commit() {
    if (!IsInTransaction()) return false;
    Execute("COMMIT");
    return true;
}

bool DocumentDatabase::Rollback() {
    if (!IsInTransaction()) return false;
    Execute("ROLLBACK");
    return true;
}

void DocumentDatabase::Checkpoint() {
    // Copies the log into the main file and cuts the log to zero bytes.
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

bool DocumentDatabase::IsInTransaction() const {
    // Asks SQLite instead of keeping a flag, because some errors, such as a full disk, can make it
    // roll back by itself.
    return sqlite3_get_autocommit(_connection.get()) == 0;
}

void DocumentDatabase::Execute(const char* sql) {
    Statement statement(_connection.get(), sql);
    while (statement.Step()) continue;
}

DocumentCollection::DocumentCollection(DocumentDatabase& database, std::string_view name)
    : _connection(database._connection.get()), _name(name) {}

std::optional<base::Json> DocumentCollection::FindDocument(std::string_view id) const {
    Statement query(_connection, "SELECT body FROM documents WHERE collection = ? AND id = ?", {_name, id});
    if (!query.Step()) return std::nullopt;
    return base::Json::FromMessagePack(query.Value());
}

std::vector<base::Json> DocumentCollection::AllDocuments() const {
    Statement query(_connection, "SELECT body FROM documents WHERE collection = ? ORDER BY id", {_name});
    std::vector<base::Json> documents;
    while (query.Step()) documents.push_back(base::Json::FromMessagePack(query.Value()));
    return documents;
}

std::vector<std::string> DocumentCollection::IdsBetween(std::string_view first, std::string_view last) const {
    // Both ends are included, and ids compare as text: "10" comes before "9".
    Statement query(_connection, "SELECT id FROM documents WHERE collection = ? AND id BETWEEN ? AND ? ORDER BY id",
                    {_name, first, last});
    std::vector<std::string> ids;
    while (query.Step()) ids.emplace_back(base::AsText(query.Value()));
    return ids;
}

void DocumentCollection::UpsertDocument(std::string_view id, const base::Json& document) const {
    const base::Bytes body = document.ToMessagePack();
    // Replaces the whole body and merges nothing; the primary key decides what counts as the same
    // document.
    Statement upsert(_connection, "INSERT OR REPLACE INTO documents VALUES (?, ?, ?)", {_name, id});
    upsert.BindBlob(body);
    upsert.Step();
}

void DocumentCollection::InsertDocument(const base::Json& document) const {
    const base::Bytes body = document.ToMessagePack();
    // Numbers the document one above the collection's highest id: "000000000041" is followed by
    // "000000000042". An empty collection still yields one row, with a null max, and so starts at
    // 1. The zero padding makes text order agree with number order, which max(id) relies on.
    Statement insert(_connection,
                     "INSERT INTO documents SELECT ?1, printf('%012d', ifnull(max(id), 0) + 1), ?2 "
                     "FROM documents WHERE collection = ?1",
                     {_name});
    insert.BindBlob(body);
    insert.Step();
}

bool DocumentCollection::Delete(std::string_view id) const {
    Statement(_connection, "DELETE FROM documents WHERE collection = ? AND id = ?", {_name, id}).Step();
    // Counts the rows of the latest write on this connection, so no other write may come between.
    return sqlite3_changes(_connection) > 0;
}

}  // namespace storage
