// The contest's ranking cards, on the main panel and on last season's ranking.
#pragma once

#include <string>
#include <vector>

#include "engine/sprites/sprite.h"
#include "modes/contest/model/contest_state.h"

namespace zandrel {

class AccountInfo;
class GetLobbyHeroProtocolModel;
class HeroParser;
class HeroSkinParser;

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

}  // namespace zandrel
