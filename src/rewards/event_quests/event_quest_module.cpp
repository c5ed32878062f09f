#include "rewards/event_quests/event_quest_module.h"

#include "app/model/account_steps.h"
#include "framework/inject/kernel.h"
#include "framework/text/format.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/rewards/event_quests.h"
#include "net/unheard_writes.h"
#include "rewards/event_quests/event_quest_facade.h"
#include "rewards/event_quests/event_quest_presenters.h"
#include "rewards/event_quests/event_quest_views.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void EventQuestModule(Kernel& kernel) {
  kernel.BindEach<EventQuestFacade, EventQuestPresenter, LobbyNoviceQuestButtonFacade,
                  LobbyReturningPlayerQuestButtonFacade>();
  BindToTemplate<LobbyNoviceQuestButtonView>(kernel, "rewards/event_quests/novice_button");
  BindToTemplate<LobbyReturningPlayerQuestButtonView>(kernel, "rewards/event_quests/returning_button");
  BindToAssetKeyViewFactory<EventQuestView, EventQuestCanvasAttr>(kernel, "rewards/event_quests/event_quests");
  // A claim pays a quest's or the progress's awards and marks them claimed; the open event reads its own state. A
  // sign-up is read with the event's state as it opens.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<ClaimEventQuestAwardCommand, ClaimEventQuestProgressAwardCommand>(
      UnheardReads::OfAwards(), [&kernel] { kernel.Get<EventQuestFacade>().ShowAsRead(); });
  unheard.Name<SignUpPeriodEventQuestCommand>(UnheardReads(),
                                              [&kernel] { kernel.Get<EventQuestFacade>().ShowAsRead(); });
  // The event's quests, which its panel reads again itself: a quest of a day, the progress awards, the sign-up.
  unheard.EntityUnread("event_quest");
  unheard.WritesFrom<ClaimEventQuestAwardCommand>([](const ClaimEventQuestAwardRequestPackage& request) {
    return UnheardKeys{Format("event_quest/{0}/{1}/{2}", request.EventID, request.Day, request.QuestID)};
  });
  unheard.Writes<ClaimEventQuestProgressAwardCommand>({"event_quest/progress"});
  unheard.Writes<SignUpPeriodEventQuestCommand>({"event_quest/sign_up"});
}

}  // namespace zandrel
