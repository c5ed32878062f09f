/*
 * Loads the names and descriptions of the room modes from a localized file, and joins them with
 * pictures and tints into cards.
 */
#include "battle/model/playground_modes.h"

#include "framework/localization/language.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

// A mode that cannot be read costs only its own row: it is logged and filed under Undefined, and
// the rest of the file still loads.
BattleRoomMode ReadMode(const CsvRow& row) {
  try {
    return row.Get<BattleRoomMode>(0);
  } catch (const std::exception& error) {
    Log(LogLevelEnum::Fatal, error.what());
    return BattleRoomMode::Undefined;
  }
}

PlaygroundModeLocalizationData ReadRow(const CsvRow& row) {
  // A tab in the description becomes a no-break space, at which a line is not wrapped.
  constexpr std::string_view kNoBreakSpace = "\u00A0";
  return {ReadMode(row), row.Text(1), Replace(row.EscapedText(2), "\t", kNoBreakSpace)};
}

}  // namespace

void PlaygroundModeLocalizationTable::LoadLocalization() {
  Load(LanguageSetting::GetLocalizationRootPath() + "/PlaygroundMode/LocalizationPlaygroundModeDefine.csv", ReadRow);
}

const PlaygroundModeLocalizationData& PlaygroundModeLocalizationTable::GetDataTextByMode(BattleRoomMode mode) const {
  return GetOrBlank(mode, "PlaygroundModeLocalizationTable...Mode={0}", LogLevelEnum::Fatal);
}

std::vector<PlaygroundModeInfo> PlaygroundModeInfoBuilder::GetDisplayInfo(
    const std::vector<BattleRoomMode>& modes) const {
  std::vector<PlaygroundModeInfo> cards;
  for (const BattleRoomMode mode : modes) {
    // The reference holds only until the next emplace_back, which may move the cards, so the card
    // is filled within this turn.
    PlaygroundModeInfo& card = cards.emplace_back(PlaygroundModeInfo{.ModeID = mode, .ModeBG = pictures_->Get(mode)});
    const Fields* look = pictures_->Find(mode);
    // The card is already in the list, so the result still has one card for each mode asked for,
    // in the same order.
    if (!look) continue;
    const PlaygroundModeLocalizationData& texts = texts_->GetDataTextByMode(mode);
    card.ModeName = texts.NameText;
    card.InfoText = texts.InfoText;
    card.Tint = look->Color("tint");
  }
  return cards;
}

}  // namespace zandrel
