/*
 * Stores the preferences in one SQLite table. The constructor opens the file and prepares the
 * table, ReadAll checks the file and loads its rows, and Write saves the given keys. Check turns
 * SQLite's error codes into exceptions, so that a caller can tell a damaged file, which SetAside
 * moves away, from trouble such as a lock.
 */
#include "engine/io/prefs_database.h"

#include <sqlite3.h>

#include <limits>

namespace tuppence {
namespace {

// How long to wait for a second copy of the game to finish its commit.
constexpr int kLockPatienceMs = 500;

int Check(sqlite3* connection, int status) {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
  // Our statements are fixed, so a plain error means that the table is not ours.
  const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
  if (damaged) throw PrefsDatabase::Damaged(sqlite3_errmsg(connection));
  throw PrefsDatabase::Failure(sqlite3_errmsg(connection));
}

void Execute(sqlite3* connection, const char* sql) {
  Check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) : connection_(connection) {
    Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr));
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  template <class... Parameters>
  void Run(const Parameters&... parameters) {
    // The comma fold runs from left to right, so the places count from 1 in the order of the
    // arguments, as SQLite numbers them.
    int place = 0;
    (Check(connection_, Bind(++place, parameters)), ...);
    NextRow();
    // Without the reset, the next Run could not bind new values.
    sqlite3_reset(statement_);
  }

  bool NextRow() { return Check(connection_, sqlite3_step(statement_)) == SQLITE_ROW; }

  std::string TextAt(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
  }

  Prefs::Value ValueAt(int column) const {
    // The value column has no declared type, so SQLite gives each value back in the class it was
    // bound as: 1 returns as an int, 1.0 as a float.
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int(statement_, column);
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(statement_, column));
      case SQLITE_NULL:  // how SQLite stores it
        return std::numeric_limits<float>::quiet_NaN();
      default:
        return TextAt(column);
    }
  }

 private:
  int Bind(int place, int value) { return sqlite3_bind_int(statement_, place, value); }
  int Bind(int place, float value) { return sqlite3_bind_double(statement_, place, value); }
  int Bind(int place, const std::string& text) {
    // SQLITE_STATIC makes no copy, so the text must live until the step is done; Run takes that
    // step before it returns.
    return sqlite3_bind_text64(statement_, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  sqlite3* connection_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

PrefsDatabase::PrefsDatabase(const std::filesystem::path& path) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(std::filesystem::absolute(path).c_str(), &connection);
  // SQLite usually gives a handle even when opening fails, so it is owned before Check can throw.
  connection_.reset(connection);
  Check(connection, status);
  // SQLite opens a write-protected file for reading without an error, which would otherwise show
  // only at the first write.
  if (sqlite3_db_readonly(connection, "main") == 1) throw Failure("the file is read-only");
  sqlite3_busy_timeout(connection, kLockPatienceMs);
  // With a write-ahead log a commit is whole or absent after any crash, and no frame waits for the disk.
  Execute(connection,
          "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
          "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

PrefsDatabase::Values PrefsDatabase::ReadAll() {
  Statement check(connection_.get(), "PRAGMA quick_check(1)");
  if (!check.NextRow() || check.TextAt(0) != "ok") throw Damaged("it fails the integrity check");

  Values values;
  Statement rows(connection_.get(), "SELECT key, value FROM prefs");
  while (rows.NextRow()) values.emplace(rows.TextAt(0), rows.ValueAt(1));
  return values;
}

void PrefsDatabase::Write(const Keys& keys, const Values& values) {
  sqlite3* connection = connection_.get();
  // Takes the write lock at once, so waiting for another copy happens here and not halfway. It
  // stands outside the try, as a failed BEGIN leaves nothing to roll back.
  Execute(connection, "BEGIN IMMEDIATE");
  try {
    Statement store(connection, "REPLACE INTO prefs (key, value) VALUES (?, ?)");
    Statement remove(connection, "DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : keys) {
      if (const auto entry = values.find(key); entry != values.end()) {
        std::visit([&](const auto& value) { store.Run(key, value); }, entry->second);
      } else {
        remove.Run(key);
      }
    }
    Execute(connection, "COMMIT");
  } catch (const Failure&) {
    // The status is ignored, since SQLite may already have rolled back by itself, and the first
    // error is the one to report.
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::filesystem::path PrefsDatabase::SetAside(const std::filesystem::path& path) {
  std::string aside;
  // Tries numbers from 1: prefs.db becomes prefs.db.damaged-1, or prefs.db.damaged-2 where that
  // exists.
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    aside = path.string() + ".damaged-" + std::to_string(number);
  }
  for (const char* suffix : {"-wal", "-shm", ""}) {
    // The write-ahead log may hold commits that the main file lacks, so it moves under the
    // matching name, such as prefs.db.damaged-1-wal.
    const std::string file = path.string() + suffix;
    if (std::filesystem::exists(file)) std::filesystem::rename(file, aside + suffix);
  }
  return aside;
}

}  // namespace tuppence
