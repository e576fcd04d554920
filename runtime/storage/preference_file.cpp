/*
 * Keeps preferences in one SQLite table with a write-ahead journal beside the file. Open checks
 * the file before it changes anything in it, and only then may closing move the journal into it.
 * Changes go through Write and Erase, which Transact can bind into one unit, while Peek reads what
 * it can from a file without setting it up. Statement and Execute pass SQLite's results to Check,
 * which turns a failure into a PreferenceFileError with a cause that callers can act on.
 */
#include "runtime/storage/preference_file.h"

#include <fstream>
#include <initializer_list>

#include <fmt/core.h>
#include <sqlite3.h>

#include "runtime/base/files.h"
#include "runtime/base/log.h"

namespace Runtime {
namespace {

namespace fs = std::filesystem;
using Cause = PreferenceFileError::Cause;

constexpr std::string_view kJournalMark = "\x37\x7F\x06";

// Knows primary result codes only. With extended codes switched on for the connection, a variant
// of "busy" would end up as Unavailable.
Cause CauseOf(int result) {
  switch (result) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
      return Cause::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // The statements are fixed, so it is the table that is wrong.
      return Cause::Damaged;
    default:
      return Cause::Unavailable;
  }
}

void Check(sqlite3* database, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // The message belongs to the latest call on the connection, so it has to be fetched before
  // another one is made.
  throw PreferenceFileError(CauseOf(result), sqlite3_errmsg(database));
}

// Owns one prepared statement. It must be gone before its connection closes, because sqlite3_close
// refuses while statements remain.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database(database) {
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
  }
  ~Statement() { sqlite3_finalize(statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Places count from 1, whereas the columns below count from 0. A value of no handled kind stays
  // unbound, which SQLite stores as null.
  void Bind(int place, const PreferenceValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
      Check(database, sqlite3_bind_int64(statement, place, *integer));
    } else if (const auto* real = std::get_if<double>(&value)) {
      Check(database, sqlite3_bind_double(statement, place, *real));
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      // SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive this call.
      Check(database, sqlite3_bind_text64(statement, place, text->data(), text->size(),
                                          SQLITE_TRANSIENT, SQLITE_UTF8));
    }
  }

  /// True while there is a row to read.
  bool Step() {
    const int result = sqlite3_step(statement);
    Check(database, result);
    return result == SQLITE_ROW;
  }

  std::int64_t Integer(int column) const { return sqlite3_column_int64(statement, column); }

  std::string Text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement, column);
    // The length is asked for after the text, so it counts the bytes of the UTF-8 form. Going by
    // length also keeps any zero bytes inside.
    return {text, text + sqlite3_column_bytes(statement, column)};
  }

  PreferenceValue Value(int column) const {
    switch (sqlite3_column_type(statement, column)) {
      case SQLITE_INTEGER:
        return Integer(column);
      case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
      case SQLITE_TEXT:
        return Text(column);
      default:
        // Nulls and blobs end up here.
        return {};
    }
  }

 private:
  sqlite3* database;
  sqlite3_stmt* statement = nullptr;
};

fs::path JournalOf(const fs::path& path) { return path.string() + "-wal"; }

bool HasJournal(const fs::path& path) {
  std::error_code absent;
  // For a missing file file_size returns the largest number, which is above 0, so the error has to
  // be looked at as well.
  return fs::file_size(JournalOf(path), absent) > 0 && !absent;
}

bool IsEmpty(const fs::path& path) {
  std::error_code absent;
  // A missing file doesn't count as empty, since the error value isn't 0.
  return fs::file_size(path, absent) == 0;
}

bool StartsWith(const fs::path& path, std::string_view expected) {
  // Whatever a missing or short file doesn't fill stays zero and so differs from the mark.
  std::string start(expected.size(), '\0');
  std::ifstream(path, std::ios::binary).read(start.data(), std::ssize(start));
  return start == expected;
}

/// SQLite opens the file and its side files itself, and would wait forever for the other end of a
/// pipe among them. `sides` are those that the connection may open.
void RefuseWhatIsNoFile(const fs::path& path, std::initializer_list<std::string_view> sides) {
  for (const std::string_view side : sides) {
    const fs::path found = path.string() + std::string(side);
    if (Files::IsOtherThanAFile(found)) {
      const std::string which = side.empty() ? "it" : found.filename().string() + " beside it";
      throw PreferenceFileError(Cause::Unavailable, which + " is not a regular file");
    }
  }
}

std::string UriOf(const fs::path& path) {
  std::string uri = "file:";
  // Escaping each byte keeps a "?", "#" or "%" in the path from being read as part of the URI:
  // "a?" becomes "%61%3F".
  for (const unsigned char byte : path.string()) uri += fmt::format("%{:02X}", byte);
  return uri;
}

}  // namespace

PreferenceFile::PreferenceFile(const std::string& name, int flags)
    : database(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &opened, flags | SQLITE_OPEN_URI, nullptr);
  // SQLite can hand out a connection even when opening fails. Storing it before the check gets it
  // closed when the check throws.
  database.reset(opened);
  Check(opened, result);
  // Closing would otherwise rewrite a file that may have just turned out to be damaged.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

PreferenceFile PreferenceFile::Open(const fs::path& path, std::chrono::milliseconds patience) {
  std::error_code shownByOpening;
  // A failure is ignored here because opening the file then fails too and reports it.
  fs::create_directories(path.parent_path(), shownByOpening);
  RefuseWhatIsNoFile(path, {"", "-wal", "-shm", "-journal"});
  // SQLite would take such a file for a new one and delete the journal, which may hold everything.
  // One that is new indeed gets its first page before it gets a journal.
  if (HasJournal(path) && IsEmpty(path)) throw PreferenceFileError(Cause::Damaged, "it is empty");

  PreferenceFile file(UriOf(path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // Comes before the first query, so that the check already waits for a lock that another
  // connection holds.
  file.SetPatience(patience);
  // Stops at the first problem found. The statement ends with this `if`, as SQLite can't switch
  // the journal mode while one is still running.
  if (Statement check(file.database.get(), "PRAGMA quick_check(1)");
      check.Step() && check.Text(0) != "ok") {
    throw PreferenceFileError(Cause::Damaged, check.Text(0));
  }
  // CREATE leaves an existing table as it is, whatever its columns. The SELECT returns no row but
  // fails if `key` or `value` is missing, which then counts as Damaged.
  file.Execute(
      "PRAGMA synchronous = NORMAL;"
      "PRAGMA journal_mode = WAL;"
      "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value);"
      "SELECT key, value FROM preferences LIMIT 0");
  // The file has passed, so the last connection to close may fold the journal into it again.
  sqlite3_db_config(file.database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return file;
}

std::optional<PreferenceValues> PreferenceFile::Peek(const fs::path& path) {
  // A journal has to be read too, and only a connection that takes itself for the sole one does so
  // without an index file.
  std::error_code absent;
  const char* options = fs::exists(JournalOf(path), absent) ? "?vfs=unix-none" : "?immutable=1";
  try {
    // Its index stays in memory, so an unusable index file still leaves the rest to be read.
    RefuseWhatIsNoFile(path, {"", "-wal", "-journal"});
    PreferenceFile file(UriOf(path) + options, SQLITE_OPEN_READONLY);
    // Has to precede the first read, or SQLite would look for the shared index file.
    file.Execute("PRAGMA locking_mode = EXCLUSIVE");
    return file.ReadAll();
  } catch (const PreferenceFileError&) {
    return std::nullopt;
  }
}

// SQLite reports neither case: it takes an empty file for a new database and skips a journal with
// a bad header. Call this before Open, which fills an empty file.
void PreferenceFile::WarnOfSilentLosses(const fs::path& path) {
  if (IsEmpty(path)) Log::Warning("{} is empty, so there is nothing to go on from", path.string());
  if (HasJournal(path) && !StartsWith(JournalOf(path), kJournalMark)) {
    Log::Warning("{} is unreadable, so the latest changes are lost", JournalOf(path).string());
  }
}

bool PreferenceFile::SetAside(const fs::path& path, std::string_view reason) {
  // The file goes first. If that fails, its journal is left in place, because the two are only
  // complete together.
  if (!Files::KeepAsDamaged(path, reason)) return false;
  std::error_code absent;
  // This is only an index of the journal, which SQLite can rebuild, so nothing is lost with it.
  fs::remove(path.string() + "-shm", absent);
  return !HasJournal(path) ||
         Files::KeepAsDamaged(JournalOf(path), "so is the file that it belongs to");
}

void PreferenceFile::SetPatience(std::chrono::milliseconds patience) {
  // With 0 or less SQLite doesn't wait at all.
  sqlite3_busy_timeout(database.get(), static_cast<int>(patience.count()));
}

std::int64_t PreferenceFile::Version() {
  // The number changes when another connection commits, not through this one's own writes. It
  // means something only when compared with an earlier one from the same connection.
  Statement version(database.get(), "PRAGMA data_version");
  version.Step();
  return version.Integer(0);
}

PreferenceValues PreferenceFile::ReadAll() {
  PreferenceValues values;
  for (Statement rows(database.get(), "SELECT key, value FROM preferences"); rows.Step();) {
    values[rows.Text(0)] = rows.Value(1);
  }
  return values;
}

void PreferenceFile::Write(const std::string& key, const PreferenceValue& value) {
  // The key is the primary key, so an existing row is replaced. Writing no value leaves a row with
  // a null, unlike Erase.
  Statement write(database.get(), "REPLACE INTO preferences(key, value) VALUES(?, ?)");
  write.Bind(1, key);
  write.Bind(2, value);
  write.Step();
}

void PreferenceFile::Erase(const std::string& key) {
  Statement erase(database.get(), "DELETE FROM preferences WHERE key = ?");
  erase.Bind(1, key);
  erase.Step();
}

void PreferenceFile::Transact(const std::function<void()>& work) {
  // Takes the write lock at once, so a busy file is noticed before `work` runs, and nobody else
  // can write between its reads and writes. Transactions don't nest, so `work` must not call
  // Transact.
  Execute("BEGIN IMMEDIATE");
  try {
    work();
    Execute("COMMIT");
  } catch (...) {
    // Bypasses Execute so that a failing rollback can't replace the error that is being passed on.
    // A failed COMMIT comes here as well.
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Passive means that it waits for no reader or writer. What it can't move yet stays in the journal
// for a later call.
void PreferenceFile::Checkpoint() { Execute("PRAGMA wal_checkpoint(PASSIVE)"); }

void PreferenceFile::Execute(const char* sql) {
  Check(database.get(), sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace Runtime
