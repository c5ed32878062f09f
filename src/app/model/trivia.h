// Two small text tables: the tips shown while the player waits, and the symbols that texts are built from.
#pragma once

#include <string>
#include <vector>

#include "framework/files/csv_table.h"
#include "framework/inject/inject.h"

namespace zandrel {

class TriviaDefineTable : public DefineTable<std::string> {
 public:
  void Load();  // In the current language.

  const std::vector<std::string>& GetAllTrivia() const { return Rows(); }
};

class TriviaParser {
 public:
  std::string GetRandomTrivia() const;  // Empty if there is none.
  const std::string& GetTriviaByIndex(int index) const { return At(table_->GetAllTrivia(), index); }

 private:
  Inject<TriviaDefineTable> table_;
};

struct SpecialSignData {
  std::string Key;
  std::string SpecialSign;
};

class SpecialSignTable : public DefineTable<SpecialSignData, &SpecialSignData::Key> {
 public:
  void Load();

  std::string GetSpecialSign(const std::string& key) const;  // "up" or "star".
};

}  // namespace zandrel
