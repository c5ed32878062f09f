// What the contest's main panel shows, built from its state: the standing, the season and the decks.
#pragma once

#include <string>
#include <vector>

#include "decks/model/cooling_decks.h"
#include "decks/widgets/cooling_team_widgets.h"
#include "modes/contest/model/contest_defines.h"
#include "modes/contest/model/contest_state.h"

namespace zandrel {

class HeroParser;
class HeroSkinParser;
class MasteryParser;

struct ContestBattleMainViewDeckData {
  // What the bet event passes on; the builder's methods take the index instead.
  int ID = 0;
  // The index plus one: the deck at index 0 is drawn as 1.
  int Number = 0;
  // As it was at the build; a cooldown that ends later shows only in the next one.
  TeamSlotState State = TeamSlotState::Empty;
  bool MasteryUnfinished = false;
  GuildWarSelectTeamAvatarData AvatarData;  // Empty for a deck without heroes.
};

struct ContestBattleMainViewData {
  int Trophies = 0;
  std::string SeasonState;
  ContestBattleLvViewData ContestLvData;
  // Decides whether the button for last season's ranking is shown.
  bool IsJoinedPreviousSeason = false;
  // In deck order, so a position here is the index that the builder's methods take.
  std::vector<ContestBattleMainViewDeckData> DeckDatas;
  bool IsRest = false;
  bool IsRegistered = false;
  std::string CanNotBattle;
  bool HasPendingReward = false;
};

class ContestBattleMainBuilder {
 public:
  static constexpr bool kAutoBind = true;

  ContestBattleMainViewData BuildViewData() const;
  int GetDeckID(int index) const;
  std::string GetDeckCDTime(int index) const;
  // Asks the parser at each call, unlike the stored State, so a countdown can notice the end.
  bool IsDeckCDEnd(int index) const;
  bool HasNotInCDDeck() const;

 private:
  Inject<ContestBattleStateTxtModel> state_;
  Inject<ContestBattleLvParser> levels_;
  Inject<HasContestBattlePendingRewardProtocolModel> pending_;
  Inject<GetCoolingDeckInfoLocalModel> decks_;
  Inject<CoolingDeckParser> deckParser_;
  Inject<MasteryParser> mastery_;
  Inject<HeroSkinParser> skins_;
  Inject<HeroParser> heroes_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
