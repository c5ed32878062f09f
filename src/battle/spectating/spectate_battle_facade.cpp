/*
 * Carries a question about players from the observer to the server, and tells the observer once
 * the parsed answer is in the model, so that its listener reads the new states.
 */
#include "battle/spectating/spectate_battle_facade.h"

namespace zandrel {

void GetPlayerBattleStatesQueueCommand::Send(const SerachBattleStateData& data) {
  GetPlayerBattleStatesPackage request;
  request.Tags.reserve(data.PlayerTags.size());
  // The parser expects the same prefix on the answer's texts and cuts it off again.
  for (const std::string& tag : data.PlayerTags) request.Tags.push_back(std::string(kOnlineStatePrefix) + tag);
  // The question is captured by copy, because its guild-war flag is needed when the answer comes,
  // after the caller's data may be gone.
  command_->Send(std::move(request), [this, data](const GetPlayerBattleStatesResultPackage& answer) {
    model_->RecorderPlayerBattleStateInfos(
        GetPlayerBattleStatesParser::ParsePlayerBattleStateInfoFromServer(data, answer));
    onReceivePackageEvent_();
  });
}

void SpectateBattleFacade::SetUp() {
  observer_->RegisterOnGetSpectateBattleInfos(
      [this](const SerachBattleStateData& data) { GetSpectateBattleInfos_(data); });
}

void SpectateBattleFacade::GetSpectateBattleInfos_(const SerachBattleStateData& data) {
  getStates_->RegisterOnReceivePackageEvent([this] { observer_->ReceiveSpectateBattleInfo(); });
  getStates_->Send(data);
}

}  // namespace zandrel
