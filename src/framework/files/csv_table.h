// The game's CSV tables. The first line is a header, empty lines are skipped, and there is no quoting.
//
//   struct ArenaCreditBuffData {
//     int Rank = 0;
//     int CoinBuff = 0;
//     RECORD(Rank, CoinBuff)  // The columns, in order.
//   };
//   class ArenaCreditBuffTable : public DefineTable<ArenaCreditBuffData, &ArenaCreditBuffData::Rank> {};
//
//   table.Load(ShippedDataPath("Arena/ArenaCreditBuff.csv"));
#pragma once

#include <string>
#include <vector>

#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/files/files.h"
#include "framework/records/value_ref.h"
#include "framework/text/format.h"

namespace zandrel {

// A missing or unreadable cell throws.
class CsvRow {
 public:
  explicit CsvRow(std::string_view line);

  int Count() const { return static_cast<int>(cells_.size()); }
  const std::string& Text(int column) const { return At(cells_, column); }
  std::string EscapedText(int column) const;  // With \n as a line break and \c as a comma.
  int Int(int column) const;
  float Float(int column) const;
  std::vector<int> Ints(int column, char separator) const;  // One cell such as "12_30".
  std::vector<int> IntsFrom(int firstColumn) const;         // Every cell from there on.

  // A bool, a number, an enum by name or number, or a record whose fields take one column each.
  template <class T>
  T Get(int column) const {
    T value{};
    Read_(column, value);
    return value;
  }

 private:
  void Read_(int column, ValueRef value) const;

  std::vector<std::string> cells_;
};

// Rows kept as they stand, for loaders that join two files by position.
class CsvTable {
 public:
  void AddRowData(std::string rowData) { rowData_.push_back(std::move(rowData)); }
  const std::string& GetRowData(int index) const;
  CsvRow GetRow(int index) const { return CsvRow(GetRowData(index)); }
  int GetTotalCounts() const { return Count(rowData_); }
  void Clear() { rowData_.clear(); }

 private:
  std::vector<std::string> rowData_;
};

struct CsvTableLoader {
  // Stops at the first row for which `parse` throws, with a FileError that names the file and the row.
  static void ParseFile(const std::string& filePath, const Callback<const CsvRow&>& parse);
  static CsvTable Load(const std::string& filePath, int startRowIndex = 1);
};

// Rows in file order. `Key` is the member that lookups compare; of two rows with one key the first is found.
template <class Row, auto Key = nullptr>
class DefineTable {
 public:
  // Replaces the rows. The columns are the fields of the row's RECORD line; further columns are ignored.
  void Load(const std::string& filePath) {
    Load(filePath, [](const CsvRow& row) { return row.Get<Row>(0); });
  }

  // The same, with `parse` making a Row of a CsvRow.
  template <class Parse>
  void Load(const std::string& filePath, Parse parse) {
    rows_.clear();
    CsvTableLoader::ParseFile(filePath, [&](const CsvRow& row) { Add(parse(row)); });
  }

  void Add(Row row) { rows_.push_back(std::move(row)); }
  void SetRows(std::vector<Row> rows) { rows_ = std::move(rows); }
  const std::vector<Row>& Rows() const { return rows_; }

  const Row* Find(const auto& key) const { return FindBy(rows_, Key, key); }

  // These log `notFound` for a missing key, which is its {0}. They then give null, a blank row or the first row.
  const Row* FindOrLog(const auto& key, std::string_view notFound, LogLevelEnum level = LogLevelEnum::Error) const {
    const Row* row = Find(key);
    if (!row) Log(level, Format(notFound, key));
    return row;
  }
  const Row& GetOrBlank(const auto& key, std::string_view notFound, LogLevelEnum level = LogLevelEnum::Error) const {
    const Row* row = FindOrLog(key, notFound, level);
    return row ? *row : Blank_();
  }
  const Row& GetOrFirst(const auto& key, std::string_view notFound, LogLevelEnum level = LogLevelEnum::Error) const {
    const Row* row = FindOrLog(key, notFound, level);
    return row ? *row : At(rows_, 0);
  }

 private:
  static const Row& Blank_() {
    static const Row kBlank{};
    return kBlank;
  }

  std::vector<Row> rows_;
};

}  // namespace zandrel
