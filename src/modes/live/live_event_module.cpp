/*
 * Joins the live event to the rest of the app through one kernel. Classes and views are bound
 * first; the lobby's force-update and cover hooks and the rules for writes whose answer went
 * unheard are added after. The hooks and rules hold lambdas that capture the kernel by reference
 * and look their objects up when they run, so the kernel has to outlive them. An unheard comment
 * or claim ends in ShowAsRead of the reply or gift handler, once the fresh values are in.
 */
#include "modes/live/live_event_module.h"

#include "app/model/account_steps.h"
#include "app/model/entity_keys.h"
#include "app/model/lobby_parts.h"
#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "modes/live/dock/comment_dock.h"
#include "modes/live/history/story_history.h"
#include "modes/live/host/host_views.h"
#include "modes/live/live_event_facade.h"
#include "modes/live/live_event_handlers.h"
#include "modes/live/panels/gift_handler.h"
#include "modes/live/panels/panel_presenters.h"
#include "modes/live/panels/panel_views.h"
#include "modes/live/reply/reply_handler.h"
#include "modes/live/reply/reply_presenters.h"
#include "modes/live/reply/reply_views.h"
#include "modes/live/story/story_player.h"
#include "net/protocols/modes/live_event.h"
#include "net/unheard_writes.h"
#include "ui/lobby_canvases.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {

void AIDrawEventModule(Kernel& kernel) {
  kernel.BindEach<AIDrawEventUILoader, AIDrawEventDefine, AIDrawEventFacade, AIDrawEventStateUpdater,
                  AIDrawEventReplyHandler, AIDrawEventGiftHandler, StoryPresenter, AIDrawEventCustomReplyPresenter,
                  CharacterPresenter, AIDrawEventStoryHistoryPresenter, AIDrawEventScrollingCommentDockPresenter,
                  AIDrawEventMainButtonsPresenter, AIDrawEventTutorialPresenter, AIDrawEventLiveMsgPresenter,
                  AIDrawEventRecommendPresenter, AIDrawEventDonateDialogPresenter, AIDrawEventGiftPresenter>();
  // These calls run in stacking order, so moving one changes which view lies over which; a new
  // view goes in at its depth.
  BindToAssetKeyViewFactory<CharacterView, AIDrawEventCanvasAttr>(kernel, "live/character");
  BindToAssetKeyViewFactory<AIDrawEventScrollingCommentDockView, AIDrawEventCanvasAttr>(kernel, "live/comment_dock");
  BindToAssetKeyViewFactory<AIDrawEventPlayerDonateCommentView, AIDrawEventCanvasAttr>(kernel,
                                                                                       "live/player_donate_comment");
  BindToAssetKeyViewFactory<AIDrawEventCharacterResponseView, AIDrawEventCanvasAttr>(kernel, "live/character_response");
  BindToAssetKeyViewFactory<AIDrawEventVoiceoverView, AIDrawEventCanvasAttr>(kernel, "live/voiceover");
  BindToAssetKeyViewFactory<AIDrawEventCustomReplyView, AIDrawEventCanvasAttr>(kernel, "live/custom_reply");
  BindToAssetKeyViewFactory<AIDrawEventRecommendView, AIDrawEventCanvasAttr>(kernel, "live/recommend");
  BindToAssetKeyViewFactory<AIDrawEventLiveMsgView, AIDrawEventCanvasAttr>(kernel, "live/live_msg");
  BindToAssetKeyViewFactory<AIDrawEventRewardView, AIDrawEventCanvasAttr>(kernel, "live/reward");
  BindToAssetKeyViewFactory<AIDrawEventMainButtonsView, AIDrawEventCanvasAttr>(kernel, "live/main_buttons");
  BindToAssetKeyViewFactory<AIDrawEventDonateDialogView, AIDrawEventCanvasAttr>(kernel, "live/donate_dialog");
  BindToAssetKeyViewFactory<AIDrawEventStoryHistoryView, AIDrawEventCanvasAttr>(kernel, "live/story_history");
  BindToAssetKeyViewFactory<AIDrawEventTutorialView, AIDrawEventCanvasAttr>(kernel, "live/tutorial");
  LobbyParts& parts = kernel.Get<LobbyParts>();
  // Both files that decide whether a gift may be claimed go: the list of claimed gifts, and the
  // one with the live, gift and comment. The tutorial's file is not touched here, so this hook
  // does not bring the tips back.
  parts.forceUpdate.Add([&kernel] {
    kernel.Get<AIDrawEventCanClaimGiftLocalTxtModel>().DeleteFile();
    kernel.Get<AIDrawEventGiftLocalTxtModel>().DeleteFile();
  });
  // Only the character's view is added to the scrolling screen's pages, through the factory type
  // bound above for its asset key.
  parts.covers.Add([&kernel](ScrollingScreenPresenter& pages) {
    pages.AppendViewFactory(kernel.Get<IAssetKeyViewFactory<CharacterView>>());
  });

  // A comment costs a paper plane, or diamonds for a paid one: the reply panel shows how many comments are left. The
  // free gift pays awards, and its panel shows it claimed.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // One read of the currencies settles both kinds of comment, since each is paid from a balance.
  unheard.Name<AddNormalCommentCommand, AddDonateCommentCommand>(
      UnheardReads::Of<GetPlayerCurrencyQueueCommand>(),
      [&kernel] { kernel.Get<AIDrawEventReplyHandler>().ShowAsRead(); });
  // ShowAsRead compares the balance with the one held before the claim, so the awards have to be
  // read back before it runs.
  unheard.Name<ClaimFreeGiftCommand>(UnheardReads::OfAwards(),
                                     [&kernel] { kernel.Get<AIDrawEventGiftHandler>().ShowAsRead(); });
  // A comment spends the event's second coin, a donation diamonds; a free gift, which the panel reads again itself.
  unheard.EntityUnread("live_gift");
  unheard.Writes<AddNormalCommentCommand>({BalanceKey(CurrencyType::EventCoin2)});
  unheard.Writes<AddDonateCommentCommand>({BalanceKey(CurrencyType::Diamond)});
  // The key depends on the request: a claim with RewardID 7 writes "live_gift/7", under the name
  // given to EntityUnread above.
  unheard.WritesFrom<ClaimFreeGiftCommand>(
      [](const ClaimFreeGiftPacket& request) { return UnheardKeys{"live_gift/" + std::to_string(request.RewardID)}; });
}

}  // namespace zandrel
