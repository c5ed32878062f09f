/*
 * Sets the reward panel's texts and picks one of its two messages by the stronghold's state.
 */
#include "social/guild_war/stronghold/stronghold_reward_views.h"

namespace zandrel {

REGISTER_VIEW(GuildWarStrongholdRewardView)

void GuildWarStrongholdRewardView::SetStrongStateType(StrongholdStateType state) {
  // Exactly one message is active; each state other than Clear counts as not passed.
  unPass_->GetObject().SetActive(state != StrongholdStateType::Clear);
  passed_->GetObject().SetActive(state == StrongholdStateType::Clear);
}

void GuildWarStrongholdRewardView::SetTxtDefine(const std::string& title, const std::string& unPassMsg,
                                                const std::string& passedMsg) {
  title_->SetText(title);
  unPass_->SetText(unPassMsg);
  passed_->SetText(passedMsg);
}

}  // namespace zandrel
