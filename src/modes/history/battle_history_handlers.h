// The battle records' steps: the name of each kind of battle, and the rows of the recent battles with the detail of
// both decks, asked of the server again only once a battle has been fought.
#pragma once

#include <string>

#include "decks/model/decks.h"
#include "modes/history/history_views.h"
#include "modes/history/model/battle_history.h"

namespace zandrel {

class CommonAwardObserver;
class CopyBagHeroObserver;
class GameDateTimeRegulator;
class HeroUnitParser;
class HeroRaritySettingTable;
class HeroSkinParser;
class LocalizationTextDefineModel;
class TimeUnitParser;

// The text key of each kind of battle; a kind without a name of its own has the empty key.
class BattleModeNameBuilder {
 public:
  static constexpr bool kAutoBind = true;

  static std::string GetGameModeNameKey(GameMode gameMode);
  std::string GetBattleModeName(GameMode gameMode) const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
};

class BattleHistoryContentBuilderHandler {
 public:
  static constexpr bool kAutoBind = true;

  void SetUp();
  // Asks the server only when a battle has been fought since the last time.
  void BuildContent();
  void BuildDetails(std::int64_t id, const std::string& battleRoomIDText);

  void RegisterOnArcaneButtonClick(Callback<int, int> action) { onArcaneButtonClick_ = std::move(action); }
  void RegisterOnMasteryButtonClick(Callback<int, const std::string&> action) {
    onMasteryButtonClick_ = std::move(action);
  }
  void RegisterOnHeroButtonClick(Callback<int, int, int> action) { onHeroButtonClick_ = std::move(action); }

 private:
  void OpenPanel_();
  BattleHistoryDetailInfo GetContentDatas_(const BattleHistoryDetailData& data);
  std::vector<BattleHistoryHeroContent> GetHeroesContentDatas_(const std::vector<HeroIdLvData>& heroes) const;
  // The opponent's, never the player's own.
  static CopyBagHeroData GetCopyData_(const BattleHistoryDetail& detail);
  void CopyDeck_(const BattleHistoryDetail& detail);

  Inject<GetPlayerBattleHistoryQueueCommand> getHistory_;
  Inject<GetPlayerBattleHistoryProtocolModel> history_;
  Inject<BattleHistoryView> view_;
  Inject<BattleHistoryDetailView> detailView_;
  Inject<CommonAwardObserver> awards_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<TimeUnitParser> timeUnits_;
  Inject<HeroUnitParser> heroes_;
  Inject<BattleModeNameBuilder> modeNames_;
  Inject<HeroRaritySettingTable> rarities_;
  Inject<HeroSkinParser> skins_;
  Inject<CopyBagHeroObserver> copiedDeck_;
  Callback<int, const std::string&> onMasteryButtonClick_;  // player level, mastery set
  Callback<int, int> onArcaneButtonClick_;                  // arcane, level
  Callback<int, int, int> onHeroButtonClick_;               // hero, level, avatar
};

}  // namespace zandrel
