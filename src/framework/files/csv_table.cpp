/*
 * Reads CSV files line by line and turns cells into typed values. Scan does the walking for both
 * loaders and adds the place to any error, while CellReader fills a value, nested records
 * included, from neighbouring cells.
 */
#include "framework/files/csv_table.h"

#include "framework/localization/localization.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

// Fills a value from consecutive cells.
class CellReader final : ValueVisitor {
 public:
  CellReader(const CsvRow& row, int column) : row_(row), column_(column) {}

  // A record takes no cell itself but passes its fields back here, so the column runs on through
  // nested records: an int followed by a record of two, read from column 2, takes columns 2, 3 and
  // 4.
  void Read(const ValueRef& value) {
    if (value.Type->Kind == ValueKind::Record) return value.Type->Visit(value.Address, *this);
    value.ParsePlainText(row_.Text(column_++));
  }

 private:
  void VisitFields(const char*, std::initializer_list<ValueRef> fields) override {
    for (const ValueRef& field : fields) Read(field);
  }

  // Only a reference, so the reader must not outlive the row.
  const CsvRow& row_;
  int column_;
};

void Scan(const std::string& filePath, int startRow, const Callback<const std::string&>& parse) {
  const std::vector<std::string> lines = FileLoader::LoadFile(filePath);
  // A file with just a header passes and yields no rows.
  if (lines.empty()) throw FileError(Format("file:{0} has is empty", filePath));
  for (int row = startRow; row < Count(lines); ++row) {
    try {
      if (const std::string& line = At(lines, row); !line.empty()) parse(line);
    } catch (const std::exception& error) {
      // Rows count from 0 but are reported from 1, with empty lines included, so the number
      // matches the line in the file.
      throw FileError(Format("{0}:{1}: {2}", filePath, row + 1, error.what()));
    }
  }
}

}  // namespace

CsvRow::CsvRow(std::string_view line) : cells_(Split(line, ',')) {}

std::string CsvRow::EscapedText(int column) const { return LocalizationRegulator::ParseRegulateContent(Text(column)); }
int CsvRow::Int(int column) const { return ParseInt(Text(column)); }
float CsvRow::Float(int column) const { return ParseFloat(Text(column)); }
std::vector<int> CsvRow::Ints(int column, char separator) const { return ParseInts(Text(column), separator); }

std::vector<int> CsvRow::IntsFrom(int firstColumn) const {
  std::vector<int> numbers;
  // Starting at or past the last column's end gives an empty list, not an error.
  for (int column = firstColumn; column < Count(); ++column) numbers.push_back(Int(column));
  return numbers;
}

void CsvRow::Read_(int column, ValueRef value) const { CellReader(*this, column).Read(value); }

const std::string& CsvTable::GetRowData(int index) const {
  if (!HasIndex(rowData_, index))
    throw std::out_of_range(Format("index: {0} out of range: {1}", index, rowData_.size()));
  return At(rowData_, index);
}

void CsvTableLoader::ParseFile(const std::string& filePath, const Callback<const CsvRow&>& parse) {
  Scan(filePath, 1, [&](const std::string& line) { parse(CsvRow(line)); });
}

CsvTable CsvTableLoader::Load(const std::string& filePath, int startRowIndex) {
  CsvTable table;
  Scan(filePath, startRowIndex, [&](const std::string& line) { table.AddRowData(line); });
  return table;
}

}  // namespace zandrel
