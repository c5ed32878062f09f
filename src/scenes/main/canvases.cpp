/*
 * Builds the main scene's two canvases from shared views and tells the page scroller what stops
 * swiping. SetUp is the way in: it prepares the scroller, fills the static canvas with five pages
 * and the panels over them, fills the system canvas with dialogs, blocks and waiting pages, and
 * then hands the scroller its list of covering views. Views come from Get, so one placed by a
 * function can be fetched again by another. The order of the calls decides what lies in front, so
 * moving a line changes the stacking on screen. LobbyParts adds further views at named places.
 */
#include "app/language/select_language_views.h"
#include "app/model/account_default_data.h"
#include "app/model/lobby_parts.h"
#include "app/platform/ads_views.h"
#include "app/widgets/loading_page.h"
#include "battle/widgets/playground_mode_view.h"
#include "boosts/runes/rune_panel.h"
#include "decks/main_hero_bag_facade.h"
#include "decks/other_bag/hero_bag.h"
#include "decks/widgets/cooling_team_widgets.h"
#include "framework/launch_options.h"
#include "framework/view/game_canvas.h"
#include "heroes/detail/card_views.h"
#include "heroes/growth/card_level_up.h"
#include "heroes/growth/evo_intro.h"
#include "lobby/bars/bar_views.h"
#include "lobby/manual/game_manual.h"
#include "lobby/notices/web_announcement_facade.h"
#include "lobby/page/lobby_views.h"
#include "lobby/settings/player_game_setting_facade.h"
#include "modes/arena/arena_level_up_facade.h"
#include "modes/arena/button/enter_arena_button.h"
#include "modes/arena/road/road_dialogs.h"
#include "modes/arena/road/road_views.h"
#include "modes/history/history_views.h"
#include "net/connection/network_panel_view.h"
#include "offers/event_buttons/lobby_event_button_views.h"
#include "offers/gift_packs/gift_pack_sections.h"
#include "offers/milestones/milestone_views.h"
#include "offers/monthly_cards/monthly_card_views.h"
#include "offers/piggy_bank/piggy_bank_views.h"
#include "offers/tiered_top_up/tiered_top_up_views.h"
#include "offers/top_ups/top_up_views.h"
#include "rewards/claim_flow_facade.h"
#include "rewards/event_quests/event_quest_views.h"
#include "rewards/gifts/server_gift_views.h"
#include "rewards/novice_login/novice_login_views.h"
#include "rewards/quests/quest_views.h"
#include "rewards/season_pass/enter_season_pass_button.h"
#include "rewards/season_pass/season_pass_dialogs.h"
#include "rewards/season_pass/season_pass_views.h"
#include "scenes/main/loading.h"
#include "scenes/scene_services.h"
#include "skins/battle/skin_bag_views.h"
#include "skins/store/select_hero_skin_views.h"
#include "skins/store/skin_store_facade.h"
#include "skins/store/skin_store_views.h"
#include "social/emoticons/emoticon_bag_views.h"
#include "social/friends/friend_panel_views.h"
#include "social/guild/bulletin/bulletin_views.h"
#include "social/guild/chat/guild_chat_views.h"
#include "social/guild/intro/guild_intro_views.h"
#include "social/guild/login_awards/guild_login_views.h"
#include "social/guild/membership/guild_application_views.h"
#include "social/guild/membership/guild_detail_views.h"
#include "social/guild/membership/guild_form_views.h"
#include "social/guild/membership/guild_member_menu_views.h"
#include "social/guild/page/guild_page_views.h"
#include "social/guild/page/guild_search_views.h"
#include "social/mail/mail_views.h"
#include "store/cash/recover_purchased.h"
#include "store/chests/chest_row.h"
#include "store/chests/specific_hero_chest.h"
#include "store/cooling/cooling_store_views.h"
#include "store/evolve/evolve_store_unlock.h"
#include "store/evolve/evolve_store_views.h"
#include "store/odds/chest_probability_views.h"
#include "store/page/store_facade.h"
#include "store/page/store_tags.h"
#include "store/page/store_views.h"
#include "store/sections/daily_section.h"
#include "store/sections/season_pass_section.h"
#include "store/sections/shop_row.h"
#include "tools/fps_displayer.h"
#include "ui/dialogs/common_dialog_views.h"
#include "ui/dialogs/dialogs_module.h"
#include "ui/dialogs/new_season_dialog.h"
#include "ui/dialogs/purchase_dialog.h"
#include "ui/dialogs/purchase_dialogs.h"
#include "ui/dialogs/store_info.h"
#include "ui/pages/scrolling_screen_presenter.h"
#include "ui/pages/scrolling_screen_views.h"
#include "ui/screen/screen_views.h"
#include "ui/touch/touch_effects.h"

namespace zandrel {

// These are named only as arguments of the view factories in BuildActivationList, so a declaration
// is enough and their headers are not needed. Giving one of them to Place would need its full
// type, since PlaceView takes the view itself.
class ArcaneDetailView;
class ArcaneLevelUpView;
class ArcaneMainView;
class CardSetOperatorMenuView;
class ChestInfoDialogView;
class HeroBagSelectDeckDropListView;
class HeroFilterView;
class MasterySummaryView;
class MasteryView;
class PlayerIdentityView;
class PlayerModifyNameDialogView;
class SwapBagHeroView;

namespace {

// In every list below, a view lies in front of those placed before it.
template <class View>
void Place(Object& parent) {
  PlaceView(Get<View>(), parent);
}

// Keeps the place of a view that is loaded later.
template <class View>
void Reserve(Object& parent) {
  // Only the factory is fetched and told its parent; the view itself is not asked for here.
  Get<IAssetKeyViewFactory<View>>().SetRootParent(parent);
}

// The slots belong to ScrollingStaticScreenView, so BuildStaticCanvas places that view before it
// asks for a page.
Object& Page(ScrollScreenSlotType page) { return Get<ScrollingStaticScreenView>().Slot(page); }

// A place can have no parts at all, so a caller must cope with nothing being added to the parent.
void PlaceParts(LobbyViewPlace place, Object& parent) { Get<LobbyParts>().views.Run(place, parent); }

// The tag tells canvases of the same GameCanvas type apart; SetUp asks for the static one and the
// system one.
template <class CanvasTag>
Object& CanvasOf() {
  return Get<GameCanvas, CanvasTag>().GetObject();
}

// The backdrop goes in first and so lies behind the store. The tags and the info are placed on the
// page instead of being appended to the shop's content, so they stand in front of the store and
// are not among its scrolled sections.
void BuildStorePage(Object& page) {
  Instantiate("lobby/backdrops/store", &page);
  StoreView& store = Get<StoreView>();
  PlaceView(store, page);
  // The sections are appended in the order of the calls below, so a section is moved in the shop
  // by moving its line.
  const auto append = [&store](SceneObjectViewBase& section, const char* name) {
    section.GetObject().SetName(name);
    store.AppendShopContent(section);
  };
  append(Get<ShopSeasonPassView>(), "season_pass");
  append(Get<GiftPackRecommendView>(), "recommended_packs");
  append(Get<GiftPackEventView>(), "event_packs");
  append(Get<GiftPackDailyView>(), "daily_pack");
  append(Get<ShopDailySpecialView>(), "daily_specials");
  // The second argument tells apart the six rows that share ShopRowView; by the view type alone
  // they could not be fetched separately.
  append(Get<ShopRowView, ShopChestView>(), "chests");
  append(Get<ShopRowView, ShopHeroPoolChestView>(), "hero_chests");
  append(Get<EvolveStoreButtonView>(), "evolve_store_entry");
  append(Get<ShopRowView, ShopEmoticonView>(), "emoticons");
  append(Get<ShopRowView, ShopDiamondView>(), "diamonds");
  append(Get<ShopRowView, ShopCreditView>(), "credits");
  append(Get<ShopRowView, ShopEvoCoinView>(), "evo_coins");
  append(Get<MonthlyCardView>(), "monthly_cards");
  append(Get<ShopGiftPackMilestoneView>(), "milestones");
  append(Get<SkinStoreContainerView>(), "skin_store");
  append(Get<ShopChestProbabilityButtonView>(), "chest_odds_button");
  // Comes after the last append, because the sections make up the content whose top is sought. The
  // store then starts at the season pass, the first section.
  store.ScrollingRectToTop();
  Place<StoreTagsView>(page);
  Place<StoreInfoView>(page);
}

void BuildBagPage(Object& page) {
  Instantiate("lobby/backdrops/bag", &page);
  // The hero bag goes onto the page through its facade, and before the emoticons and the skins, so
  // they lie in front of it. Nothing here chooses which of them is shown.
  Get<MainHeroBagFacade>().PlaceOn(page);
  Place<EmoticonBagPanelView>(page);
  Place<SkinTagsView>(page);
  Place<PokerSkinBagView>(page);
  Place<SkillBoardSkinBagView>(page);
}

// The right column is not restacked: a button there whose state comes after the lobby shows keeps its place, shown or
// hidden, so that it never pushes down those below it.
void PlacePartsKeepingTheirPlace(LobbyViewPlace place, Object& column, std::string name) {
  // The holder, not the button, is the column's child, so the column still counts it while the
  // button inside is hidden.
  Object& holder = column.CreateChild(std::move(name));
  PlaceParts(place, holder);
  // With no part for this place the holder is removed again, so it leaves no gap in the column.
  // The check also protects the next line, where front() needs at least one child.
  if (holder.Children().empty()) return holder.Destroy();
  // The size is taken once, from the first child alone: a first button of 120 by 100 gives a
  // holder of 120 by 100, even if a second one is larger. Parts that share a place should
  // therefore not outgrow the first.
  holder.Rect().SetSize(holder.Children().front()->Rect().Size());
}

// Each column from the top.
void BuildSideMenus(LobbySideMenuSlotView& columns) {
  // With a part at both of the kept places, the quests' button is third from the top; with none,
  // both holders are destroyed and it comes first.
  Object& right = columns.RightColumn();
  PlacePartsKeepingTheirPlace(LobbyViewPlace::RightColumnTop, right, "top_place");
  PlacePartsKeepingTheirPlace(LobbyViewPlace::RightColumnAboveQuests, right, "above_quests_place");
  Place<EnterQuestButtonView>(right);
  Place<FriendPanelLobbyBtnView>(right);
  Place<RankingButtonView>(right);
  Place<ServerGiftButtonView>(right);
  // These buttons go straight into the column, with no holder to keep the place of a hidden one.
  Object& left = columns.LeftColumn();
  Place<FirstTopUpEnterButtonView>(left);
  Place<EnterNoviceDailyRewardButtonView>(left);
  Place<LobbyPiggyBankButtonView>(left);
  Place<LobbyChargeCashButtonView>(left);
  Place<LobbyReturningPlayerQuestButtonView>(left);
  Place<LobbyNoviceQuestButtonView>(left);
}

void BuildLobbyPage(Object& page) {
  Instantiate("lobby/backdrops/lobby", &page);
  Place<LobbyBackgroundView>(page);
  // The side menus' view has to be on the page before its two columns are filled. What is placed
  // after them, from the events' button to the lobby menu, lies in front of the columns.
  Place<LobbySideMenuSlotView>(page);
  BuildSideMenus(Get<LobbySideMenuSlotView>());
  Place<LobbyEventsButtonView>(page);
  Place<LobbyView>(page);
  Place<EnterArenaButtonView>(page);
  Place<EnterSeasonPassButtonView>(page);
  Place<ChestView>(page);
  Place<LobbyMenuView>(page);
}

// All three guild views are placed, one over another; which of them the player sees is not decided
// here.
void BuildCommunityPage(Object& page) {
  Instantiate("lobby/backdrops/community", &page);
  Place<GuildLobbyView>(page);
  Place<GuildRecommendedView>(page);
  Place<GuildLockedView>(page);
}

// This page has no views of its own: without parts for this place it is just its backdrop.
void BuildChallengePage(Object& page) {
  Instantiate("lobby/backdrops/challenge", &page);
  PlaceParts(LobbyViewPlace::ChallengePage, page);
}

void BuildPanels(Object& canvas) {
  // A reminder on the lobby's pages, under every panel: the friend panel's card answers it, and a panel's own buttons
  // stay clear of it. The lower bar's raised tab stands over it.
  Place<InviteBattleBottomCueView>(canvas);
  Place<LowerMenuBarView>(canvas);
  // The arena and the quests are kept a place between the lower bar and the player's bars. Once
  // loaded they cover the lower bar, while the player's info and the currencies stay over them.
  Reserve<ArenaView>(canvas);
  Reserve<QuestView>(canvas);
  Place<PlayerInfoBarView>(canvas);
  Place<CurrencyBarView>(canvas);
  Place<GameManualView>(canvas);
  Reserve<ServerGiftView>(canvas);
  PlaceParts(LobbyViewPlace::PanelsOverGifts, canvas);
  Reserve<PlayerGameSettingView>(canvas);
  Reserve<MailView>(canvas);
  Place<FirstTopUpPanelView>(canvas);
  Place<GiftPackMilestoneView>(canvas);
  Reserve<ArenaInfoView>(canvas);
  Reserve<ArenaSelectHeroView>(canvas);
  PlaceParts(LobbyViewPlace::PanelsOverArena, canvas);
  Place<ChargeCashView>(canvas);
  Place<PiggyBankView>(canvas);
  Place<TieredTopUpEventView>(canvas);
  Place<BattleHistoryView>(canvas);
  Place<BattleHistoryDetailView>(canvas);
  // The option tip must follow the friend panel, or the panel would hide it. The approval view
  // covers both once it is loaded.
  Place<FriendPanelView>(canvas);
  Place<FriendOptionTipView>(canvas);
  Reserve<FriendApproveView>(canvas);
  PlaceParts(LobbyViewPlace::PanelsUnderGuild, canvas);
  Place<GuildDetailView>(canvas);
  // The member menu, the role change and the applications follow the guild's detail, so that they
  // open over it and not behind it.
  Place<GuildMemberMenuView>(canvas);
  Place<GuildChangeMemberRoleView>(canvas);
  Place<GuildJoinApplicationView>(canvas);
  Place<GuildFormView>(canvas);
  Place<GuildSearchConditionView>(canvas);
  Place<GuildEventCueView>(canvas);
  Place<BulletinView>(canvas);
  Place<BulletinModifyView>(canvas);
  Place<GuildLoginView>(canvas);
  // The counterpart of the cue at the start of this list. It lies over the guild panels placed so
  // far, yet under the guild's intro, the invite's mode dialog and the chat.
  Place<InviteBattleTopCueView>(canvas);
  Place<GuildIntroView>(canvas);
  Place<PlaygroundModeView>(canvas);
  Place<InviteBattleModeDialogView>(canvas);
  Place<ForumView>(canvas);
  // The input field lies over the chat room, and the content selection over both.
  Place<GuildChatRoomView>(canvas);
  Place<GuildChatInputFieldView>(canvas);
  Place<GuildChatSelectChatContentView>(canvas);
}

void BuildStaticCanvas(Object& canvas) {
  Place<ScrollingStaticScreenView>(canvas);
  BuildStorePage(Page(ScrollScreenSlotType::Store));
  BuildBagPage(Page(ScrollScreenSlotType::Bag));
  BuildLobbyPage(Page(ScrollScreenSlotType::Lobby));
  BuildCommunityPage(Page(ScrollScreenSlotType::Community));
  BuildChallengePage(Page(ScrollScreenSlotType::Challenge));
  // The guild's detail, member menu and forms come after the boards and the guild war among the panels, so they
  // stand over what opens them; the identity card, placed on the dialog canvas when it opens, stands over them.
  BuildPanels(canvas);
}

void BuildSystemCanvas(Object& canvas) {
  Place<ScrollingSystemScreenView>(canvas);
  // The emoticons' exchange panel opens on the lobby's dialog canvas.
  PlaceParts(LobbyViewPlace::SystemBack, canvas);
  Place<SelectTeamDoubleCheckDialogView>(canvas);
  // Under the dialogs: a flow that waits behind the loading page may need the player's answer.
  Place<CheckLoginDataPageView>(canvas);
  // The setter puts the dialogs on the canvas itself, so the position of this call is what brings
  // them over the login check page and under the blocks that follow.
  Get<DialogSetter>().SetUp(canvas);
  Place<CanvasBoundaryView>(canvas);
  // Both blocks come after the dialogs, so an active block also covers a dialog's buttons and not
  // just the pages.
  Place<PlayerBehaviourBlock>(canvas);
  Place<ScrollingBlockView>(canvas);
  // StoreWaitForPurchaseView: on the dialog canvas, made when it is first shown.
  Place<WaitForDownloadADView>(canvas);
  // Placed after the blocks, so the network panel can still be seen while one of them is up.
  Place<NetworkPanelView>(canvas);
  Place<TouchScreenEFXContainerView>(canvas);
  // Made in developer launches only, and last, so that it lies over what has been placed on this
  // canvas up to here.
  if (LaunchOptions::Current().Developer) FPSDisplayer::Create(canvas);
}

// What keeps the pages from being swiped while it is open.
void BuildActivationList(ScrollingScreenPresenter& pages) {
  // There are two ways to list a view. One that is made or loaded later goes in by its factory, so
  // that listing it does not ask for the view; one that already exists goes in itself. A reserved
  // view such as QuestView uses the same factory that Reserve gave a parent. Placing a view does
  // not list it: a new panel that should stop swiping needs a line here as well.
  pages.AppendViewFactory(Get<ILazyViewFactory<SeasonPassView>>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<QuestView>>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<ArenaView>>());
  // The claim flow names its own views, so a view added to its list arrives here without a change
  // to this function. The pointers must not be null, as each is dereferenced.
  for (const IViewFactory* view : ControlClaimRewardPerformanceFlowFacade::GetViewFactories())
    pages.AppendViewFactory(*view);
  pages.AppendViewFactory(Get<ILazyViewFactory<ChestInfoDialogView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<SpecificHeroChestInfoDialogView>>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<HeroCardDetailView>>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<CardLevelUpPageView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<SwapBagHeroView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<HeroBagView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<ExchangeEmoticonView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<WebAnnouncementView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<WebEventsView>>());
  pages.AppendCanvasObject(Get<InviteBattleModeDialogView>());
  pages.AppendViewFactory(Get<ILazyViewFactory<PlayerModifyNameDialogView>>());
  pages.AppendCanvasObject(Get<PopUpMessageView>());
  pages.AppendCanvasObject(Get<DoubleCheckDialogView>());
  pages.AppendCanvasObject(Get<SimpleDialogView>());
  pages.AppendCanvasObject(Get<SimpleConfirmPurchaseDialogView>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<ArenaLevelUpPageView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<PurchaseDialogView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<CoolingStoreView>>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<MasteryView>>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<MasterySummaryView>>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<ArcaneMainView>>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<ArcaneDetailView>>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<ArcaneLevelUpView>>());
  // The chat's room, input field and content selection are separate objects on the canvas, so each
  // is listed for itself.
  pages.AppendCanvasObject(Get<GuildChatRoomView>());
  pages.AppendCanvasObject(Get<GuildChatInputFieldView>());
  pages.AppendCanvasObject(Get<GuildChatSelectChatContentView>());
  pages.AppendCanvasObject(Get<GuildSearchConditionView>());
  pages.AppendCanvasObject(Get<GuildFormView>());
  pages.AppendCanvasObject(Get<GuildDetailView>());
  pages.AppendCanvasObject(Get<GuildMemberMenuView>());
  pages.AppendCanvasObject(Get<GuildChangeMemberRoleView>());
  pages.AppendCanvasObject(Get<GuildJoinApplicationView>());
  pages.AppendCanvasObject(Get<BulletinView>());
  pages.AppendCanvasObject(Get<BulletinModifyView>());
  pages.AppendCanvasObject(Get<GuildLoginView>());
  // The identity card is not among the placed panels, so its factory stands in for it here.
  pages.AppendViewFactory(Get<ILazyViewFactory<PlayerIdentityView>>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<SelectRunesView>>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<PlayerGameSettingView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<PlayerGameSettingSelectLanguageView>>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<MailView>>());
  pages.AppendCanvasObject(Get<BattleHistoryView>());
  pages.AppendCanvasObject(Get<GameManualView>());
  pages.AppendViewFactory(Get<ILazyViewFactory<InvitePlayerEnterDialogView>>());
  pages.AppendCanvasObject(Get<FriendPanelView>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<FriendApproveView>>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<ServerGiftView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<PurchaseSeasonPassDialogView>>());
  pages.AppendCanvasObject(Get<ChargeCashView>());
  pages.AppendViewFactory(Get<ILazyViewFactory<StartNewSeasonDialogView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<PayRefreshDialogView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<QuestFreeRefreshDialogView>>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<NoviceLoginAwardPanelView>>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<EventQuestView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<SeasonPassClaimCollectGoldView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<SeasonPassPayNextSlotDialogView>>());
  pages.AppendCanvasObject(Get<FirstTopUpPanelView>());
  pages.AppendCanvasObject(Get<PiggyBankView>());
  pages.AppendCanvasObject(Get<TieredTopUpEventView>());
  pages.AppendCanvasObject(Get<GiftPackMilestoneView>());
  pages.AppendViewFactory(Get<ILazyViewFactory<RecordPurchasedDialogView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<EvolveStoreUnlockView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<EvolveStoreView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<DoubleCheckForSellView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<ChestProbabilityListView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<ChestProbabilityDetailView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<SelectHeroSkinView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<PurchaseSkinDialogView>>());
  pages.AppendCanvasObject(Get<ForumView>());
  pages.AppendCanvasObject(Get<PlaygroundModeView>());
  pages.AppendCanvasObject(Get<GuildIntroView>());
  for (SceneObjectViewBase* panel : std::initializer_list<SceneObjectViewBase*>{
           &Get<GuildDetailView>(), &Get<GuildChangeMemberRoleView>(), &Get<GuildJoinApplicationView>(),
           &Get<GuildFormView>(), &Get<GuildSearchConditionView>()}) {
    pages.AppendCanvasObject(*panel);
  }
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<PlayerLevelUpPageView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<HeroFilterView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<HeroBagSelectDeckDropListView>>());
  pages.AppendViewFactory(Get<ILazyViewFactory<CardSetOperatorMenuView>>());
  pages.AppendViewFactory(Get<IAssetKeyViewFactory<EvoIntroView>>());
  // The parts add their own covering views here. A part that only places its view through
  // PlaceParts has not listed it with the scroller.
  Get<LobbyParts>().covers.Run(pages);
}

}  // namespace

void LoadLobbySceneSetter::SetUp() {
  // Runs before the views are fetched below, so one that reads the text models while it is being
  // made finds the defaults written.
  Get<AccountDefaultDataCreator>().WriteDefaultDataInTxtModels();
  auto& pages = Get<ScrollingScreenPresenter>();
  // The scroller has its camera before its SetUp, and is itself set up and updated before the
  // canvases are built, since the pages and the covering list depend on it.
  pages.SetCamera(Get<Camera, LobbyStaticCanvasCameraAttr>());
  pages.SetUp();
  pages.ForceUpdateAfterSetUp();
  BuildStaticCanvas(CanvasOf<LobbyStaticCanvasAttr>());
  BuildSystemCanvas(CanvasOf<LobbySystemCanvasAttr>());
  // Follows both canvases, because it fetches views that they place, such as GuildFormView. Run
  // earlier, it would ask for those views before they have a parent.
  BuildActivationList(pages);
  // Comes last: BuildSystemCanvas must have placed the login check's page before it is shown, and
  // by then the lobby behind it is in place.
  Get<CheckLoginDataPagePresenter>().Show();
}

}  // namespace zandrel
