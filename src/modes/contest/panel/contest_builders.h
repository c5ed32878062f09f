// What the contest's panels show, built from its state: the main panel's data, the ranking cards, the checkpoint's
// points and the season's end.
#pragma once

#include <string>
#include <vector>

#include "decks/model/cooling_decks.h"
#include "decks/widgets/cooling_team_widgets.h"
#include "modes/contest/model/contest_state.h"
#include "rewards/model/award_content.h"

namespace zandrel {

class AccountInfo;
class CommonAwardObserver;
class GetLobbyHeroProtocolModel;
class HeroParser;
class HeroSkinParser;
class MasteryParser;

struct ContestBattleMainViewDeckData {
  int ID = 0;
  int Number = 0;
  TeamSlotState State = TeamSlotState::Empty;
  bool MasteryUnfinished = false;
  GuildWarSelectTeamAvatarData AvatarData;  // Empty for a deck without heroes.
};

struct ContestBattleMainViewData {
  int Trophies = 0;
  std::string SeasonState;
  ContestBattleLvViewData ContestLvData;
  bool IsJoinedPreviousSeason = false;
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

struct ContestBattleRankingBoardsCardViewData {
  std::string PlayerName;
  std::string BattleCount;
  int Points = 0;
  Sprite Avatar;
  Sprite AvatarFrame;
  bool IsSelf = false;
  int Rank = 0;
  std::string FriendCode;
};

// The player's own row is the one that carries the player's tag, so that a tie of ranks doesn't draw another as them.
class ContestBattleRankingBoardBuilder {
 public:
  static constexpr bool kAutoBind = true;

  std::vector<ContestBattleRankingBoardsCardViewData> BattleRankingBoardsCardViewDatas() const;
  ContestBattleRankingBoardsCardViewData BuildSelfRankingBoardsCardData() const;

 private:
  bool IsSelf_(const ContestBattleRankingBoard& row) const;
  ContestBattleRankingBoardsCardViewData Build_(const ContestBattleRankingBoard& row, bool isSelf) const;

  Inject<ContestBattleStateTxtModel> state_;
  Inject<AccountInfo> account_;
  Inject<GetLobbyHeroProtocolModel> lobbyHero_;
  Inject<HeroSkinParser> skins_;
  Inject<HeroParser> heroes_;
  Inject<LocalizationTextDefineModel> texts_;
};

class ContestBattleFightRewardBuilder {
 public:
  static constexpr bool kAutoBind = true;

  // Never without a checkpoint: there is nothing to show then.
  bool IsNeedShowFightReward() const;
  // The latest checkpoint before now, else the first one.
  DateTime GetCurrentCheckPointTime() const;
  // The first after now, else the largest date-time.
  DateTime GetNextFightRewardCheckPointTime() const;
  int GetRewardPoints() const { return state_->GetLastCheckPointInfo().AddedPoints; }

 private:
  Inject<ContestBattleStateTxtModel> state_;
  Inject<ContestBattleLocalDataTxtModel> localData_;
  Inject<GameDateTimeRegulator> clock_;
};

struct ContestBattleEndViewData {
  int Rank = 0;
  int ChangedTrophies = 0;
  ContestBattleLvViewData PreviousContestLvData;
  ContestBattleLvViewData CurrentContestLvData;
  bool ShowSeasonInfo = false;
  bool HasReward = false;
  AwardDefine RankReward;
  AwardDefine TrophiesReward;
};

class ContestBattleSeasonAnimBuilder {
 public:
  static constexpr bool kAutoBind = true;

  bool IsNeedPlaySeasonEndAnim() const;
  bool IsNeedPlaySeasonStartAnim() const;
  ContestBattleEndViewData BuildEndViewData() const;

 private:
  Inject<ContestBattleStateTxtModel> state_;
  Inject<ContestBattleLocalDataTxtModel> localData_;
  Inject<HasContestBattlePendingRewardProtocolModel> pending_;
  Inject<ContestBattleLvParser> levels_;
};

}  // namespace zandrel
