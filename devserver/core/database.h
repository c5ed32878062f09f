// The SQLite file that holds every saved record, as JSON text by owner and kind.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zandrel::devserver {

class Database {
 public:
  explicit Database(const std::string& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void Begin();
  void Commit();
  void RollBack();

  std::optional<std::string> Read(std::string_view owner, std::string_view kind);
  void Write(std::string_view owner, std::string_view kind, std::string_view json);
  void EraseOwner(std::string_view owner);
  // In every record's text.
  void ReplaceText(std::string_view from, std::string_view to);
  // Oldest first.
  std::vector<std::string> OwnersOf(std::string_view kind);
  // A copy of all that is saved, whole, as a file of its own at `path`, which it replaces.
  void CopyTo(const std::string& path);

 private:
  // The first column of every row.
  std::vector<std::string> Run_(const char* sql, std::initializer_list<std::string_view> parameters = {});
  sqlite3_stmt& Prepared_(const char* sql);

  sqlite3* connection_ = nullptr;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;  // Each text prepared once, finalised on closing.
};

}  // namespace zandrel::devserver
