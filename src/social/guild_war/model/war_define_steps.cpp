/*
 * Merges both seasons' strongholds into one table and decides when the damage table must come from
 * the server.
 */
#include "social/guild_war/model/war_define_steps.h"

namespace zandrel {

std::vector<StrongholdDefine> GetGuildWarStrongholdDefineQueueCommand::ItemsOf_(const Result& result) {
  std::vector<StrongholdDefine> items = result.Current;
  // Last season's rows go behind the current ones, so a first-match lookup prefers the current
  // season when both hold the same pair.
  items.insert(items.end(), result.Last.begin(), result.Last.end());
  return items;
}

bool GetStrongholdMaxBattleDamageDefineQueueCommand::TryLoad_() {
  // Tested before the recorded flag, because an empty answer marks the table for reloading without
  // clearing that flag.
  if (model_->NeedReload()) return false;
  if (model_->IsAlreadyRecord()) return true;
  return DefineOfItems::TryLoad_();
}

}  // namespace zandrel
