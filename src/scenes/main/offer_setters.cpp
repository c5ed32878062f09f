#include "scenes/main/offer_setters.h"

#include "offers/event_buttons/lobby_event_buttons.h"
#include "rewards/event_quests/event_quest_facade.h"
#include "rewards/model/season_pass.h"
#include "rewards/season_pass/season_pass_facade.h"
#include "scenes/scene_services.h"

namespace zandrel {
namespace {

void DirectToObtainWay(const EventButtonDefine& define) {
  switch (GetEventButtonDefineProtocolModel::GetObtainWayType(define)) {
    case ObtainWayType::ToEventQuest:
      return Get<EventQuestFacade>().OpenPanel(ObtainWayParser::GetEventID(define.Redirect));
    case ObtainWayType::ToSeasonPass:
      return Get<SeasonPassFacade>().ShowSeasonPassPanelToTargetLevel(SeasonPassLevelSettingTable::PokerSkinLevel());
    default:
      // TODO(offers): ObtainWayObserver::StartDirectToObtainWay, for the store, the events and the tiered top-up
      return;
  }
}

}  // namespace

void LobbyEventButtonSetter::SetUp() {
  auto& carousel = Get<LobbyEventButtonFacade>();
  carousel.RegisterOnDirectToObtainWay(DirectToObtainWay);
  carousel.SetUp();
}

void LobbyEventButtonSetter::OnUpdate(float deltaTime) { Get<LobbyEventButtonFacade>().OnUpdate(deltaTime); }

}  // namespace zandrel
