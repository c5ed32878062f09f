// Splitting, joining and parsing of UTF-8 texts. Nothing here depends on the C locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

// Keeps empty pieces, so the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Join(const std::vector<int>& numbers, std::string_view separator);

// Trimming and changes of case know ASCII only.
std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

bool ContainsText(std::string_view text, std::string_view part);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string PadLeft(std::string_view text, int width, char filler = ' ');
std::string PadRight(std::string_view text, int width, char filler = ' ');
std::string_view WithoutByteOrderMark(std::string_view text);
// A path as a dialog shows it: one of more characters than a phone's screen has room for below a message loses its
// middle to "…", keeping the folder that it starts from and the file's name at its end.
std::string ShortenedPath(std::string_view path);

// The whole text must be the value; blanks around it and a plus sign are allowed.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<uint64_t> TryParseULong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);  // "true" or "false" in any case.

// These throw std::invalid_argument instead.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
uint64_t ParseULong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);
std::vector<int> ParseInts(std::string_view text, char separator);  // The empty text gives no numbers.

}  // namespace zandrel
