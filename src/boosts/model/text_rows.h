// Reads the texts that go with a boost table.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "framework/files/csv_table.h"

namespace zandrel {

// What `parse` makes of each row, by the id in the row's first column. A repeated id is a FileError.
template <class Parse>
auto LoadTextRows(const std::string& filePath, Parse parse) {
  std::map<int, std::invoke_result_t<Parse, const CsvRow&>> rows;
  CsvTableLoader::ParseFile(filePath, [&](const CsvRow& row) {
    if (!rows.emplace(row.Int(0), parse(row)).second) throw std::invalid_argument("Repeated id " + row.Text(0));
  });
  return rows;
}

}  // namespace zandrel
