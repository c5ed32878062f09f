/*
 * Connects the player's identity card, emoticons, mail, friends and guild with one another and
 * with the lobby around them. Each SetUp registers callbacks, and these pass a click or a server
 * result from one facade to the next, looking the target up through Get when they run. The
 * identity card is the common meeting point, opened from the lobby bar, friends, guild chat and
 * guild members. Guild wiring is the largest part: membership changes reload the guild page, and
 * the end of that reload closes the guild panels and renews the login awards. RefreshGuildHint
 * derives both guild hints from the current state, so it can be called at any time once the guild
 * facades are set up.
 */
#include "scenes/main/social_setters.h"

#include "app/model/account_info.h"
#include "app/model/account_steps.h"
#include "app/naming/modify_name_facade.h"
#include "boosts/arcane_facade.h"
#include "boosts/mastery_facade.h"
#include "decks/copy_bag_hero_observer.h"
#include "decks/model/cooling_decks.h"
#include "decks/player_bag_facade.h"
#include "heroes/hero_card_detail_observer.h"
#include "heroes/model/hero_ids.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/lobby_facade.h"
#include "lobby/lower_bar_menu_facade.h"
#include "lobby/player_info_bar_facade.h"
#include "offers/event_buttons/lobby_event_button_facade.h"
#include "rewards/event_quests/event_quest_facade.h"
#include "rewards/event_quests/event_quest_presenters.h"
#include "scenes/main/reward_setters.h"
#include "scenes/scene_services.h"
#include "social/emoticons/emoticon_bag_facade.h"
#include "social/friends/friend_panel_facade.h"
#include "social/guild/bulletin/bulletin_facade.h"
#include "social/guild/chat/guild_chat_facade.h"
#include "social/guild/login_awards/guild_login_facade.h"
#include "social/guild/membership/guild_detail_facade.h"
#include "social/guild/model/guild_life_files.h"
#include "social/guild/page/guild_page_facade.h"
#include "social/identity/player_identity_facade.h"
#include "social/identity/player_identity_presenters.h"
#include "social/links/hyper_link_invitation_facade.h"
#include "social/mail/mail_facade.h"
#include "store/cooling/cooling_store_facade.h"

namespace zandrel {

void PlayerIdentitySetter::SetUp() {
  auto& identity = Get<PlayerIdentityFacade>();
  identity.SetUp();
  auto& card = Get<PlayerIdentityPresenter>();
  card.RegisterOnRename([] { Get<PlayerModifyNameFacade>().OpenModifyNameDialog(); });
  card.RegisterOnGuild([](const std::string& guildTag) { Get<GuildDetailFacade>().OpenPanel(guildTag); });
  card.RegisterOnArcane([](ArcaneIDType arcane, int level) {
    Get<ArcaneFacade>().OpenDetailPanelFromOtherSystem(arcane, level, ArcaneOpenMode::Identity);
  });
  card.RegisterOnMastery([](int playerLevel, const std::string& masterySet) {
    Get<MasteryFacade>().OpenMasterySummaryPanelFromOtherSystem(playerLevel, masterySet);
  });
  // The card may belong to someone else, so level, evolution and skin come from the card's data,
  // and UseSelfSkin is off to keep the viewer's own skin out. Owned details appear only when
  // isSelf is true.
  card.RegisterOnHero([](bool isSelf, int heroId, const HeroBasicData& hero) {
    Get<HeroCardDetailObserver>().OpenPanel({.HeroID = heroId, .Type = HeroBagGroupType::Demo},
                                            {.EnableOwnedRelatedInfo = isSelf,
                                             .UseSelfSkin = false,
                                             .HeroLevel = hero.Level,
                                             .EvolveLevel = hero.EvoLv,
                                             .SkinID = HeroSkinIDConverter::ConvertToSkinState(hero.AvatarID).SkinID});
  });
  // The card lists avatars, which also carry a skin, so each is converted back to its plain hero
  // id. The order is kept: three avatars give three hero ids in the same positions.
  card.RegisterOnCopy([](const PlayerIdentityDetail& detail) {
    CopyBagHeroData data{.ArcaneID = detail.arcaneBasicData.ID, .MasterySet = detail.MasterySet};
    for (const HeroBasicData& hero : detail.heroBasicDatas) {
      data.HeroIDs.push_back(HeroSkinIDConverter::ConvertToHeroID(hero.AvatarID));
    }
    Get<CopyBagHeroObserver>().Copy(std::move(data));
  });
  // Before the tutorial has named the player, the server has no card to show.
  Get<PlayerInfoBarFacade>().RegisterOnPlayerIdentityButtonClickEvent([](const std::string& ownCode) {
    if (!Get<AccountInfo>().Name.empty()) Get<PlayerIdentityFacade>().OpenPanel(ownCode);
  });
}

void EmoticonBagSetter::SetUp() {
  auto& emoticons = Get<EmoticonBagFacade>();
  emoticons.SetUp();
  // The bag's hint is shared: the skin pages ask for the same redraw when their tips change.
  emoticons.RegisterOnRefreshHint([] { Get<PlayerBagFacade>().RefreshBagHint(); });
}

void MailSetter::SetUp() {
  auto& mail = Get<MailFacade>();
  mail.RegisterOnClaimRewardEnded([] { Get<LobbyEventButtonFacade>().RefreshPanelDirectly(false); });
  mail.RegisterOnRefreshHint([] { Get<ILobbyFacade>().RefreshHint(); });
  // The lobby gets a question to ask, not a stored answer. A new MailTxtModel is built on each
  // call, so the result does not depend on a model kept from setup.
  Get<ILobbyFacade>().RegisterMailHint([] { return MailTxtModel().IsNeedToTip(); });
}

void FriendPanelSetter::SetUp() {
  auto& friends = Get<FriendPanelFacade>();
  friends.SetUp();
  friends.RegisterOnClickOpenIdentityEvent(
      [](const std::string& code) { Get<PlayerIdentityFacade>().OpenPanel(code); });
  Get<HyperLinkInvitationFacade>().RegisterOnRequestToBeFriendsWithHyperLink(
      [](const std::vector<std::string>& codes) { Get<FriendPanelFacade>().RequestToBeFriends(codes); });
  // The link runs both ways: the friend panel opens identity cards, and an open card can make the
  // friend panel stop its approval timer or reload its list.
  auto& identity = Get<PlayerIdentityFacade>();
  identity.RegisterOnNeedCancelFriendApproveRefreshTimer(
      [] { Get<FriendPanelFacade>().CancelFriendApproveRefreshTimer(); });
  identity.RegisterOnNeedRefreshFriendList([] { Get<FriendPanelFacade>().RefreshFriendList(); });
}

void FriendPanelSetter::OnUpdate(float deltaTime) { Get<FriendPanelFacade>().OnUpdate(deltaTime); }

namespace {

// The page's rooms: the chat, the bulletin and the login awards.
void WireGuildRooms(GuildPageFacade& page, GuildChatRoomFacade& chat, BulletinFacade& bulletin,
                    GuildLoginFacade& login) {
  // The parameters serve for registration only. The callbacks capture none of them and fetch their
  // facades again, so nothing refers to this function's arguments after it returns.
  page.RegisterOnClickChatRoomButton([] { Get<GuildChatRoomFacade>().OpenPanel(); });
  page.RegisterOnClickBulletinButton([] { Get<BulletinFacade>().OpenPanel(); });
  page.RegisterOnClickGuildLoginAwardButton([] { Get<GuildLoginFacade>().OpenPanel(); });
  // News of an edited bulletin arrives through the chat. The bulletin is marked unseen first, so
  // that the dot is redrawn with the new state already in place.
  chat.RegisterOnBulletinHasBeenModified([] {
    Get<BulletinTxtModel>().SetNeverSeenBeforeState();
    Get<GuildPageFacade>().RefreshBulletinRedDot();
  });
  chat.RegisterOnGetAnyNotificationEvent([] { Get<GuildPageFacade>().RefreshDetailCardBeforeGetSelfIdentity(); });
  chat.RegisterOnNeedOpenPlayerIdentityEvent(
      [](const std::string& playerTag) { Get<PlayerIdentityFacade>().OpenPanel(playerTag); });
  bulletin.RegisterOnNeedRefreshBulletinRedDot([] { Get<GuildPageFacade>().RefreshBulletinRedDot(); });
  login.RegisterOnNeedRefreshHint(GuildLobbySetter::RefreshGuildHint);
  // The count goes to the detail panel before the hint is worked out again, because a change in
  // waiting applications can also switch the lower bar's hint.
  page.RegisterOnApplicationsHint([](int count) {
    Get<GuildDetailFacade>().SetApplicationCount(count);
    GuildLobbySetter::RefreshGuildHint();
  });
  // Every refresh closes the guild's panels and rooms, which belong to the page it replaces, and asks for the login
  // awards.
  page.RegisterOnRefreshGuildPageEnd([] {
    Get<GuildDetailFacade>().ClosePanel();
    Get<GuildChatRoomFacade>().ClosePanel();
    Get<BulletinFacade>().ClosePanel();
    Get<GuildLoginFacade>().ClosePanel();
    Get<GuildLoginFacade>().RefreshGetGuildLoginAwardState();
    // The player's own card shows the guild he is in now.
    Get<PlayerIdentityFacade>().UpdateSelfIdentityFromRefreshGuildEnd();
  });
}

// Founding, joining and leaving a guild, and what they change beyond it.
void WireGuildMembership(GuildPageFacade& page, GuildDetailFacade& detail) {
  page.RegisterOnOpenGuild([](const std::string& guildTag) { Get<GuildDetailFacade>().OpenPanel(guildTag); });
  page.RegisterOnCreateGuild([] { Get<GuildDetailFacade>().OpenCreateGuild(); });
  page.RegisterOnNeedRefreshGuildDetailPanel([] { Get<GuildDetailFacade>().RefreshSelfInfoDirectly(); });
  // Joining may finish a quest of the novice's or the returning player's event.
  const auto joined = [] {
    Get<GuildDetailFacade>().ClearApplyJoinInfos();
    // The reload is not the last step: its end runs the handler registered in WireGuildRooms,
    // which closes the guild's panels and updates the player's own card.
    Get<GuildPageFacade>().RefreshGuildPage();
    EventQuestSetter::RefreshButtons();
  };
  // A departure drops the guild's teams: another guild's war asks for them anew.
  const auto left = [] {
    Get<GetCoolingDeckInfoLocalModel>().RemoveCoolingInfo(CoolingDeckType::Guild);
    Get<GuildChatRoomFacade>().ClearChatRoom();
    // What was read in the old guild must not count as read in the next one.
    Get<BulletinTxtModel>().SetNeverSeenBeforeState();
    Get<GuildPageFacade>().RefreshGuildPage();
  };
  page.RegisterOnApproveJoinGuildEvent(joined);
  // Being removed can happen while the detail panel is open, so the panel closes at once instead
  // of waiting for the reload that left() starts. The lambdas take left and joined by value, since
  // both are locals that are gone when the events arrive.
  page.RegisterOnKickOutGuildEvent([left] {
    Get<GuildDetailFacade>().ClosePanel();
    left();
  });
  // For an invite-only guild, success means just that the application was sent, so nothing is
  // refreshed yet; joined runs later from the approval event. With isInviteOnly false the player
  // is in at once and joined runs here.
  detail.RegisterOnApplyJoinGuildSuccess([joined](bool isInviteOnly) {
    if (!isInviteOnly) joined();
  });
  detail.RegisterOnApplyQuitGuildSuccess(left);
  Get<HyperLinkInvitationFacade>().RegisterOnJoinGuildWithHyperLink(
      [](const std::string& guildTag) { Get<GuildDetailFacade>().JoinGuildWithHyperLink(guildTag); });
  // Founding has cost its credits.
  detail.RegisterOnCreateGuildSuccess([] {
    Get<GuildPageFacade>().RefreshGuildPage();
    Get<LobbyNoviceQuestButtonFacade>().Refresh();
    // The balance is fetched first and the bar redrawn when the command ends; redrawing straight
    // away could still show the credits from before the cost. The callback is registered before
    // Execute so that a quick end is not missed.
    auto& getCurrency = Get<GetPlayerCurrencyQueueCommand>();
    getCurrency.RegisterOnEndOfExecuted([] { Get<CurrencyBarFacade>().RefreshCurrencyDirectly(); });
    getCurrency.Execute();
  });
}

// What a guild's detail panel asks of the rest of the lobby.
void WireGuildDetail(GuildDetailFacade& detail) {
  detail.RegisterOnApplicationsChanged([] { Get<GuildPageFacade>().RefreshApplicationsHint(); });
  detail.RegisterOnSelfGuildSettingChange([] { Get<PlayerIdentityFacade>().UpdateSelfIdentity(); });
  detail.RegisterOnCheckMemberInfoButtonClick(
      [](const std::string& playerTag) { Get<PlayerIdentityFacade>().OpenPanel(playerTag); });
  // If the player's own guild is gone, the whole page has to be reloaded, as its content depended
  // on that guild. For another guild it is enough to refresh the recommendations, where it may
  // still be listed.
  detail.RegisterOnGuildNotExist([](bool isMyGuild) {
    if (isMyGuild) return Get<GuildPageFacade>().RefreshGuildPage();
    Get<GuildPageFacade>().RefreshRecommendDirectly();
  });
  // The same split for a smaller change: the own guild's card is redrawn, or the recommendations
  // for a foreign guild, without reloading the page.
  detail.RegisterOnNeedRefreshRelatedPanelDirectly([](bool isMyGuild) {
    if (isMyGuild) return Get<GuildPageFacade>().RefreshDetailCardBeforeGetSelfIdentity();
    Get<GuildPageFacade>().RefreshRecommendDirectly();
  });
}

}  // namespace

// The facades are set up before the wiring, so the callbacks are registered on prepared objects.
// The cooling store is set up and ticked along with the guild although none of the wiring below
// touches it.
void GuildLobbySetter::SetUp() {
  Get<CoolingStoreFacade>().SetUp();
  auto& page = Get<GuildPageFacade>();
  auto& detail = Get<GuildDetailFacade>();
  auto& chat = Get<GuildChatRoomFacade>();
  auto& bulletin = Get<BulletinFacade>();
  auto& login = Get<GuildLoginFacade>();
  page.SetUp();
  chat.SetUp();
  detail.SetUp();
  bulletin.SetUp();
  WireGuildRooms(page, chat, bulletin, login);
  WireGuildMembership(page, detail);
  WireGuildDetail(detail);
}

void GuildLobbySetter::OnUpdate(float deltaTime) {
  Get<CoolingStoreFacade>().OnUpdate(deltaTime);
  Get<GuildPageFacade>().OnUpdate(deltaTime);
  Get<GuildChatRoomFacade>().OnUpdate(deltaTime);
  Get<GuildDetailFacade>().OnUpdate(deltaTime);
  Get<GuildLoginFacade>().OnUpdate(deltaTime);
}

// The login awards' hint, on the guild page and on the lower bar, only for a member of a guild; the lower bar's also
// for the applications that wait for a leader or co-leader.
void GuildLobbySetter::RefreshGuildHint() {
  // Without an unlocked guild feature and a guild, both hints come out false and are switched off,
  // which also clears what an earlier membership left lit. The login facade is not even asked in
  // that case. For a member with no award waiting and 2 applications, the lower bar lights up
  // while the login dot stays off.
  const bool member = Get<GuildBuilder>().GuildIsUnLock() && Get<GuildLocalModel>().CheckSelfHaveGuild();
  const bool login = member && Get<GuildLoginFacade>().IsNeedToTip();
  Get<LowerBarMenuFacade>().SetGuildHintActive(login ||
                                               (member && Get<GuildPageFacade>().WaitingApplicationCount() > 0));
  Get<GuildPageFacade>().EnableLoginRedDot(login);
}

}  // namespace zandrel
