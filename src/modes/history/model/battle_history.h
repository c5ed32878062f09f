// The player's recent battles, as rows and as details with both decks, and the call that fetches them only when a
// battle has been fought since.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/inject/inject.h"
#include "net/protocols/common/battle_kinds.h"
#include "net/protocols/common/loadout.h"
#include "net/protocols/modes/battle_records.h"

namespace zandrel {

class AccountInfo;
class LocalizationTextDefineModel;

struct BattleHistoryMainInfo {
  std::int64_t ID = 0;  // the room's
  std::string BattleRoomIDText;
  zandrel::GameMode GameMode = GameMode::NormalGame;
  zandrel::BattleRoomMode BattleRoomMode = BattleRoomMode::NormalMode;
  bool ForceMatchAI = false;
  BattleResultType Result = BattleResultType::NoResult;
  BattleHistoryPlayerInfo Self;
  BattleHistoryPlayerInfo Oppo;
  std::string InsertTime;  // as the server wrote it
};

struct IdLvData {
  int ID = 0;
  int Lv = 0;
};

struct HeroIdLvData {
  int AvatarID = 0;
  int Lv = 0;
  int EvoLv = 0;
  HeroTransState TransState = HeroTransState::Normal;
};

struct DeckData {
  std::string Mastery;  // as it stands, for the mastery panel and the deck's copy
  IdLvData Arcane;
  std::vector<HeroIdLvData> Heroes;
};

struct BattleHistoryDetailData {
  std::string PlayerName;
  int Lv = 0;
  DeckData DeckDatas;
};

struct BattleHistoryDetail {
  BattleHistoryDetailData Self;
  BattleHistoryDetailData Oppo;
};

// A deck text: "arcane_level|hero_level[_evoLevel_form]-...|mastery". What is missing or no number reads as 0, and a
// text without its three parts is reported.
DeckData StringToDeckConverter(std::string_view deckString);

class GetPlayerBattleHistoryProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(const GetPlayerBattleHistoryResultPackage& package);
  const std::vector<BattleHistoryMainInfo>& GetBattleHistoryInfo() const { return gamesInfo_; }
  std::optional<BattleHistoryDetail> GetBattleHistoryDetailById(std::int64_t id) const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<AccountInfo> account_;
  std::vector<BattleHistoryMainInfo> gamesInfo_;
  std::vector<BattleHistoryDetail> gameDetails_;  // one for each row, in the same order
};

// Asks only when the stored list is stale: at first, and after each battle.
class GetPlayerBattleHistoryQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void Execute();
  void SetBattleHistoryCanBeRefreshFlag() { toUpdate_ = true; }
  void RegisterOnEndOfExecuted(Callback<> action) { onEnd_ = std::move(action); }

 private:
  Inject<GetPlayerBattleHistoryCommand> command_;
  Inject<GetPlayerBattleHistoryProtocolModel> model_;
  Callback<> onEnd_;
  bool toUpdate_ = true;
};

}  // namespace zandrel
