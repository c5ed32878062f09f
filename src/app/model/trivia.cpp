/*
 * Loads the two text tables and looks up their entries: a tip by a random index, a symbol by its
 * key.
 */
#include "app/model/trivia.h"

#include "framework/localization/language.h"
#include "framework/random/random.h"
#include "framework/text/strings.h"

namespace zandrel {

void TriviaDefineTable::Load() {
  // The second column holds the tip. A tab becomes a no-break space, and the mark \c becomes a
  // comma, which would otherwise separate columns.
  DefineTable::Load(LanguageSetting::GetLocalizationRootPath() + "/Trivia/LocalizationTrivia.csv",
                    [](const CsvRow& row) { return Replace(Replace(row.Text(1), "\t", "\u00A0"), "\\c", ","); });
}

std::string TriviaParser::GetRandomTrivia() const {
  // An empty table has no index to draw, so it must be ruled out before the call to Range.
  if (table_->GetAllTrivia().empty()) return {};
  const int index = Random::Range(0, Count(table_->GetAllTrivia()));
  const std::string& trivia = GetTriviaByIndex(index);
  Log(LogLevelEnum::Debug, Format("Index: {0}Msg: {1}", index, trivia));
  return trivia;
}

void SpecialSignTable::Load() {
  DefineTable::Load(ShippedDataPath("SpecialSign/SpecialSign.csv"), [](const CsvRow& row) {
    return SpecialSignData{row.Text(0), row.Text(1)};
  });
}

std::string SpecialSignTable::GetSpecialSign(const std::string& key) const {
  const SpecialSignData* sign = FindOrLog(key, "GetSpecialSign Failed: , not found by key: {0}", LogLevelEnum::Fatal);
  return sign ? sign->SpecialSign : "??";
}

}  // namespace zandrel
