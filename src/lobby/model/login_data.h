// The step that hands out the bundle of player data that the main scene starts with.
#pragma once

#include "app/model/notifications.h"
#include "net/protocols/lobby/login_data.h"
#include "net/steps.h"
#include "rewards/model/event_quests.h"
#include "rewards/model/novice_login.h"
#include "rewards/model/season_pass.h"

namespace zandrel {

class AccountInfo;
class GetArenaAwardInfoProtocolModel;
class GetArenaRankProtocolModel;

class GetLoginDataQueueCommand : public RequestStep<GetLoginDataCommand> {
  void Store_(const Result& result) override;

  Inject<AccountInfo> account_;
  Inject<GetArenaRankProtocolModel> arenaRank_;
  Inject<GetArenaAwardInfoProtocolModel> arenaAwards_;
  Inject<GetSeasonPassInfoProtocolModel> seasonPass_;
  Inject<NoviceLoginAwardProtocolModel> noviceAwards_;
  Inject<GetEventQuestDefineProtocolModel> eventQuests_;
  Inject<NotifyModel> notifications_;
};

}  // namespace zandrel
