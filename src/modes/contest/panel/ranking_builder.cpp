/*
 * Turns the contest state's ranking rows into card data, for the whole list and for the player's
 * own card. Both ways end in Build_, which is told whether the row is the player's and then takes
 * the name and avatar from the account and lobby instead of the row. No result is kept, so each
 * call reads the state again.
 */
#include "modes/contest/panel/ranking_builder.h"

#include "app/model/account_info.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"

namespace zandrel {

bool ContestBattleRankingBoardBuilder::IsSelf_(const ContestBattleRankingBoard& row) const {
  // An empty tag never counts as the player's; otherwise untagged rows would match an account
  // whose invite code is empty too.
  return !row.PlayerTag.empty() && row.PlayerTag == account_->FriendInviteCode;
}

ContestBattleRankingBoardsCardViewData ContestBattleRankingBoardBuilder::Build_(const ContestBattleRankingBoard& row,
                                                                                bool isSelf) const {
  const int avatarId = isSelf ? lobbyHero_->GetCurrentAvatarId() : row.AvatarID;
  return {.PlayerName = isSelf ? account_->Name : row.PlayerName,
          .BattleCount = texts_->GetTextByKey("RankedMatchTime", row.BattleCount),
          .Points = row.Points,
          .Avatar = skins_->GetHeroHeadIconByAvatarID(avatarId),
          .AvatarFrame =
              heroes_->GetHeroInfo(HeroSkinIDConverter::ConvertToHeroID(avatarId), HeroTransState::Normal).HeroFrame,
          .IsSelf = isSelf,
          .Rank = row.Rank,
          .FriendCode = row.PlayerTag};
}

std::vector<ContestBattleRankingBoardsCardViewData> ContestBattleRankingBoardBuilder::BattleRankingBoardsCardViewDatas()
    const {
  std::vector<ContestBattleRankingBoardsCardViewData> cards;
  for (const ContestBattleRankingBoard& row : state_->GetRankingBoards()) cards.push_back(Build_(row, IsSelf_(row)));
  return cards;
}

ContestBattleRankingBoardsCardViewData ContestBattleRankingBoardBuilder::BuildSelfRankingBoardsCardData() const {
  const auto& rows = state_->GetRankingBoards();
  const auto own = std::ranges::find_if(rows, [this](const ContestBattleRankingBoard& row) { return IsSelf_(row); });
  // A player without a row still gets a card: their own name and avatar, with the default row's
  // values for the rest.
  return Build_(own == rows.end() ? ContestBattleRankingBoard{} : *own, true);
}

}  // namespace zandrel
