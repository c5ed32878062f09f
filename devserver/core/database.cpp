/*
 * Runs each operation as one SQL text through Run_, which takes the compiled statement from
 * Prepared_, binds the texts, steps it to its end and returns the first column of its rows.
 * Failures come out as std::runtime_error. Writes between Begin and Commit are saved together;
 * outside them SQLite commits each statement by itself.
 */
#include "devserver/core/database.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace zandrel::devserver {

Database::Database(const std::string& path) {
  // The destructor doesn't run for a constructor that throws, so the catch block releases the same
  // things. Even a failed sqlite3_open can leave a connection to close.
  try {
    if (sqlite3_open(path.c_str(), &connection_) != SQLITE_OK) throw std::runtime_error("Cannot open " + path);
    // A commit survives a kill of the process without waiting for the disk.
    Run_("PRAGMA journal_mode = WAL");
    Run_("PRAGMA synchronous = NORMAL");
    Run_("CREATE TABLE IF NOT EXISTS state (owner TEXT, kind TEXT, json TEXT NOT NULL, PRIMARY KEY (owner, kind))");
  } catch (...) {
    for (const auto& entry : statements_) sqlite3_finalize(entry.second);
    sqlite3_close(connection_);
    throw;
  }
}

Database::~Database() {
  // Statements go first, because sqlite3_close refuses to close a connection that still has some.
  for (const auto& entry : statements_) sqlite3_finalize(entry.second);
  sqlite3_close(connection_);
}

void Database::Begin() { Run_("BEGIN"); }

void Database::CopyTo(const std::string& path) {
  // VACUUM INTO fails if its target already holds data. It also fails inside a transaction, so
  // this can't follow Begin directly.
  std::filesystem::remove(path);
  Run_("VACUUM INTO ?", {path});
}

void Database::Commit() { Run_("COMMIT"); }

void Database::RollBack() {
  // Autocommit is on when no transaction is open, as after an error for which SQLite rolled back
  // by itself. ROLLBACK would then fail.
  if (!sqlite3_get_autocommit(connection_)) Run_("ROLLBACK");
}

std::optional<std::string> Database::Read(std::string_view owner, std::string_view kind) {
  auto rows = Run_("SELECT json FROM state WHERE owner = ? AND kind = ?", {owner, kind});
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

void Database::Write(std::string_view owner, std::string_view kind, std::string_view json) {
  // Updating in place keeps the row's rowid, by which OwnersOf sorts; replacing the row would move
  // its owner to the end.
  Run_("INSERT INTO state VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET json = excluded.json", {owner, kind, json});
}

void Database::EraseOwner(std::string_view owner) { Run_("DELETE FROM state WHERE owner = ?", {owner}); }

void Database::ReplaceText(std::string_view from, std::string_view to) {
  Run_("UPDATE state SET json = replace(json, ?1, ?2) WHERE instr(json, ?1) > 0", {from, to});
}

std::vector<std::string> Database::OwnersOf(std::string_view kind) {
  return Run_("SELECT owner FROM state WHERE kind = ? ORDER BY rowid", {kind});
}

std::vector<std::string> Database::Run_(const char* sql, std::initializer_list<std::string_view> parameters) {
  const auto failure = [&] { return std::runtime_error(std::string(sql) + ": " + sqlite3_errmsg(connection_)); };
  sqlite3_stmt* prepared = &Prepared_(sql);
  // Ready for the next use however this one ends, and holding none of these parameters' texts.
  const auto reset = [](sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  };
  const std::unique_ptr<sqlite3_stmt, decltype(reset)> statement(prepared, reset);

  int position = 0;
  // SQLITE_STATIC makes SQLite keep these pointers without copying. The caller's texts outlive
  // them, since the bindings are cleared before this method returns.
  for (const std::string_view text : parameters) {
    // A null pointer would bind NULL, not the empty text.
    sqlite3_bind_text(prepared, ++position, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_STATIC);
  }
  std::vector<std::string> rows;
  int status = 0;
  while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    rows.emplace_back(text ? text : "");
  }
  if (status != SQLITE_DONE) throw failure();
  return rows;
}

sqlite3_stmt& Database::Prepared_(const char* sql) {
  // The transparent comparison looks the text up without building a std::string.
  if (const auto found = statements_.find(std::string_view(sql)); found != statements_.end()) return *found->second;
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(connection_, sql, -1, &prepared, nullptr) != SQLITE_OK) {
    throw std::runtime_error(std::string(sql) + ": " + sqlite3_errmsg(connection_));
  }
  statements_.emplace(sql, prepared);
  return *prepared;
}

}  // namespace zandrel::devserver
