/*
 * Shows a stronghold's reward by joining its define, which gives the award, with the map state,
 * which tells whether it is cleared. SetUp sets both messages beforehand, and Open only chooses
 * between them.
 */
#include "social/guild_war/stronghold/stronghold_reward_presenters.h"

#include "framework/localization/localization.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

void GuildWarStrongholdRewardPresenter::SetUp() {
  view_->SetTxtDefine(texts_->GetTextByKey("GuildBattleStrongholdRewardTitle"),
                      texts_->GetTextByKey("GuildBattleRewardRemindInfo"),
                      texts_->GetTextByKey("GuildBattleRewardMailboxInfo"));
  view_->RegisterOnClickExit([this] { Close(); });
}

void GuildWarStrongholdRewardPresenter::Open(int areaId, int strongholdId) {
  const StrongholdDefine define = defines_->GetStrongholdDefine(areaId, strongholdId);
  // Fills the view's own tile in place, so nothing has to be handed back.
  awards_->FillTile(
      view_->Award(),
      AwardDefine{.AwardType = define.AwardType, .AwardItemID = define.AwardID, .AwardNumber = define.AwardNumber});
  view_->SetStrongStateType(map_->GetStrongholdState(areaId, strongholdId).State);
  view_->Show();
}

}  // namespace zandrel
