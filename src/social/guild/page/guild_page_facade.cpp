/*
 * Runs the guild's part of the Community page. A refresh goes from StartFlow_ through one or more
 * server answers to EndFlow_, which picks the page, and OpenPage_, which fills it; page_ then
 * tells the later checks and callbacks what is open. SetUp wires the views and sets the cool-down
 * lengths, so it comes before StartKeepChecking, which starts the check that repeats each second.
 * OnUpdate feeds time to that check, to the cue's closing and to the Refresh button's bar.
 * Searches share condition_, and isRecommend_ remembers which list was shown last.
 */
#include "social/guild/page/guild_page_facade.h"

#include "app/cooling_store_observer.h"
#include "battle/model/guild_badges.h"
#include "engine/base/checked.h"
#include "engine/text/markup.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "net/polling.h"
#include "social/guild/intro/guild_intro_handlers.h"
#include "social/guild/intro/guild_intro_views.h"
#include "social/guild/page/guild_page_views.h"
#include "social/guild/page/guild_search_views.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {

void GuildPageFacade::SetUp() {
  recommendView_->RegisterOnClickRefresh({this, &GuildPageFacade::OnClickRefresh_});
  recommendView_->RegisterOnClickSearch({this, &GuildPageFacade::Search_});
  // The lambda reads onCreateGuild_ at the click, not now, so the action may be registered after
  // SetUp. The same holds for onOpenGuild_ below.
  recommendView_->RegisterOnClickCreate([this] { onCreateGuild_(); });
  recommendView_->RegisterOnClickIntro([this] { introView_->Show(); });
  recommendView_->RegisterOnClickFilter({this, &GuildPageFacade::OpenFilter_});
  filter_->RegisterOnSwitch([this](GuildSearchConditionView::Row row, SwitchOptionState state) {
    SwitchCondition_(row, state == SwitchOptionState::NextOption ? 1 : -1);
  });
  // This flips the condition and redraws the rows; nothing is searched until the filter's own
  // search button is clicked.
  filter_->RegisterOnClickOnlyJoinable([this] {
    condition_.OnlyClansICanJoin = !condition_.OnlyClansICanJoin;
    ShowConditions_();
  });
  filter_->RegisterOnClickSearch([this] {
    filter_->Hide();
    Search_();
  });
  recommendView_->SetCoolDownBar(0);
  lobbyView_->RegisterOnClickSelfGuildButton([this] { onOpenGuild_(guilds_->SelfGuildTag()); });
  lobbyView_->RegisterOnClickGuildStoreButton(
      [this] { coolingStoreObserver_->OpenCoolingStore(CoolingStoreType::Guild); });
  lobbyView_->RegisterOnClickGuildWarButton([this] { guildWar_->OpenPanel(); });
  // Passing false keeps the 30 s limit, so swiping back and forth does not ask the server each
  // time.
  pages_->AddRegisterOnSwitchPage(
      [this] {
        if (builder_->GuildIsUnLock() && guilds_->CheckSelfHaveGuild()) sounds_->Play(SoundClip::GuildWelcome);
        if (page_ == GuildPage::GuildLobby) CheckApplications_(false);
      },
      ScrollScreenSlotType::Community);
  // HasGuild is set before the intro's own SetUp, so the intro can ask it from the start.
  intro_->HasGuild = [this] { return guilds_->CheckSelfHaveGuild(); };
  intro_->SetUp();
  pollers_->RegisterOnReceivedProtocolEvent({this, &GuildPageFacade::OnEvents_}, PollingSendType::GuildEvent);
  detailCardCoolDown_.SetCoolDownDuration(kDetailCardSeconds);
  applicationsCoolDown_.SetCoolDownDuration(kApplicationsSeconds);
  awayApplicationsCoolDown_.SetCoolDownDuration(kAwayApplicationsSeconds);
}

void GuildPageFacade::OnUpdate(float deltaTime) {
  intro_->OnUpdate(deltaTime);
  // The floor at 0 lets the bar end exactly empty, after which this block is skipped. With 5 s of
  // the 20 left the bar stands at 0.25; with 0.01 s left and a frame of 0.016 s, the result is 0
  // and not a negative share.
  if (recommendCoolDown_ > 0) {
    recommendCoolDown_ = std::max(recommendCoolDown_ - deltaTime, 0.f);
    recommendView_->SetCoolDownBar(recommendCoolDown_ / kRecommendCoolDownSeconds);
  }
  eventInvoker_.OnUpdate(deltaTime);
  cueInvoker_.OnUpdate(deltaTime);
}

void GuildPageFacade::RefreshGuildPage() { StartFlow_(); }

// Asks about the stored guild first; a player who left it meanwhile is asked which guild, if any, he is in.
void GuildPageFacade::StartFlow_() {
  if (!selfGuildInfo_->CheckGuildInfoExist()) return AskGuildInfo_();
  // The tag is copied into the lambda because the answer comes after this function has returned.
  const std::string tag = selfGuildInfo_->GetTag();
  isPlayerInGuild_->RegisterOnReceivedProtocol([this, tag](bool inGuild) {
    if (inGuild) return AskIdentity_(tag);
    AskGuildInfo_();
  });
  isPlayerInGuild_->Send(tag);
}

// The answer carries no value; the callback looks in guilds_ instead. Without a guild there is no
// identity to ask for, so the flow ends at once.
void GuildPageFacade::AskGuildInfo_() {
  getPlayerGuildInfo_->RegisterOnReceivedProtocol([this] {
    if (guilds_->CheckSelfHaveGuild()) return AskIdentity_(guilds_->SelfGuildTag());
    EndFlow_();
  });
  getPlayerGuildInfo_->Execute();
}

// Both results reach EndFlow_, so a page opens even when the guild is gone.
// RefreshDetailCardBeforeGetSelfIdentity uses the same command, so each of the two registers its
// own callback just before it sends.
void GuildPageFacade::AskIdentity_(const std::string& guildTag) {
  getIdentity_->RegisterOnReceiveResult([this](bool exists, bool) {
    if (!exists) popUp_->PopUpMessageWithKey("GuildLeftTheGuildInfo");
    EndFlow_();
  });
  getIdentity_->SendWitoutCooling(guildTag);
}

void GuildPageFacade::EndFlow_() {
  // With both lists emptied first, the Recommend page finds no cached recommendations and
  // OpenPage_ asks for new ones.
  guilds_->ClearRecommendGuilds();
  guilds_->ClearSearchGuilds();
  // The lock is tested before membership, so a player below the needed rank sees the locked page
  // even with a guild.
  if (!builder_->GuildIsUnLock()) {
    OpenPage_(GuildPage::Locked);
  } else {
    OpenPage_(guilds_->CheckSelfHaveGuild() ? GuildPage::GuildLobby : GuildPage::Recommend);
  }
  // This comes after OpenPage_, so a listener that asks CurrentPage gets the new page.
  onRefreshEnd_();
}

void GuildPageFacade::OpenPage_(GuildPage page) {
  page_ = page;
  lockedView_->SetVisible(page == GuildPage::Locked);
  recommendView_->SetVisible(page == GuildPage::Recommend);
  lobbyView_->SetVisible(page == GuildPage::GuildLobby);
  if (page == GuildPage::Locked) {
    lockedView_->SetDescription(texts_->GetTextByKey("GuildUnlockArenaRank_1", GuildBuilder::GuildUnLockLevel()));
  } else if (page == GuildPage::GuildLobby) {
    RefreshDetailCard_();
    RefreshBulletinRedDot();
    guildWar_->FetchState();
    CheckApplications_();
  } else if (isFirstRecommend_ || guilds_->GetRecommendGuilds().empty()) {
    isFirstRecommend_ = false;
    SearchByRecommend_();
  } else {
    ShowRecommend_(isRecommend_);
  }
  // The lobby page gets its hint through CheckApplications_. The others refresh it here, so a
  // player who has just left a guild sees the count drop to 0.
  if (page != GuildPage::GuildLobby) RefreshApplicationsHint();
}

void GuildPageFacade::RefreshDetailCard_() {
  const GuildIdentity& own = guilds_->GetSelfGuild().Identity;
  lobbyView_->SetDetailCard(
      {.Badge = badges_->GetGuildBadge(own.BadgeID),
       .GuildName = own.Name + " (" + builder_->GetMemberCountText(own.Membership) + ")",
       .OnlinePlayers = texts_->GetTextByKey("GuildOnlineUsers") + " " + std::to_string(guilds_->OnLineCount()),
       .Trophies = own.GuildTrophies});
}

void GuildPageFacade::RefreshDetailCardBeforeGetSelfIdentity() {
  getIdentity_->RegisterOnReceiveResult([this](bool exists, bool) {
    if (!exists) return;
    // The page is tested when the answer arrives, since it may have changed after the sending. The
    // detail panel's action runs on whichever page is open.
    if (page_ == GuildPage::GuildLobby) {
      RefreshDetailCard_();
      CheckApplications_();
    }
    onRefreshDetailPanel_();
  });
  getIdentity_->SendSelfWithoutCooling();
}

// Only the leader and the co-leaders see the applications. Each look, wherever it was asked for, counts the 120 s of
// the next look away from the page anew.
void GuildPageFacade::CheckApplications_(bool always) {
  // Without a new look the hint is still redrawn from the cached list. A swipe 10 s after the last
  // look does only that; one after 40 s asks the server.
  if (!SeesApplications_() || (!always && applicationsCoolDown_.IsCoolDowning())) return RefreshApplicationsHint();
  applicationsCoolDown_.StartCoolDown();
  awayApplicationsCoolDown_.StartCoolDown();
  getApplications_->Check(guilds_->SelfGuildTag(), {this, &GuildPageFacade::RefreshApplicationsHint});
}

// Away from the Community page, and out of a battle, a leader's or co-leader's list is looked at once the last look is
// 120 s old: a new request lights the lower bar's Guild tab.
void GuildPageFacade::CheckApplicationsAway_() {
  // page_ tells which guild page is open, not whether the screen shows it, so it can be GuildLobby
  // while the player is elsewhere.
  if (page_ != GuildPage::GuildLobby || battleRoom_->CheckIsInBattleRoom() || !SeesApplications_() ||
      awayApplicationsCoolDown_.IsCoolDowning())
    return;
  CheckApplications_();
}

// Membership comes first, so the standing is worked out only from a guild the player is really in.
bool GuildPageFacade::SeesApplications_() const {
  if (!guilds_->CheckSelfHaveGuild()) return false;
  const OpenGuildIdentity standing = parser_->GetOpenGuildIdentity(guilds_->GetSelfGuild().Identity);
  return standing == OpenGuildIdentity::CoLeader || standing == OpenGuildIdentity::Leader;
}

// The standing is checked again here, so a leader who loses the role counts 0 even while the old
// list is still cached.
int GuildPageFacade::WaitingApplicationCount() const {
  return SeesApplications_() ? Count(guilds_->ApplicantsList()) : 0;
}

void GuildPageFacade::RefreshApplicationsHint() {
  const int count = WaitingApplicationCount();
  lobbyView_->SetApplicationCount(count, count > 0 ? texts_->GetTextByKey("GuildApplicationsWaiting_1", count) : "");
  onApplicationsHint_(count);
}

void GuildPageFacade::RegisterOnClickChatRoomButton(Callback<> action) {
  lobbyView_->RegisterOnClickChatRoomButton(std::move(action));
}

void GuildPageFacade::RegisterOnClickBulletinButton(Callback<> action) {
  lobbyView_->RegisterOnClickBulletinButton(std::move(action));
}

void GuildPageFacade::RegisterOnClickGuildLoginAwardButton(Callback<> action) {
  lobbyView_->RegisterOnClickGuildLoginAwardButton(std::move(action));
}

void GuildPageFacade::RefreshBulletinRedDot() {
  lobbyView_->EnableBulletinRedDot(bulletinSeen_->CheckNeverSeenBefore());
}

void GuildPageFacade::EnableLoginRedDot(bool enable) { lobbyView_->EnableLoginRedDot(enable); }

void GuildPageFacade::RefreshRecommendDirectly() {
  if (page_ == GuildPage::Recommend) ShowRecommend_(isRecommend_);
}

// The choice is stored so that RefreshRecommendDirectly can draw the same list again without a
// request.
void GuildPageFacade::ShowRecommend_(bool isRecommend) {
  isRecommend_ = isRecommend;
  std::vector<GuildCardData> cards;
  for (const GuildInfo& info : isRecommend ? guilds_->GetRecommendGuilds() : guilds_->GetSearchGuilds()) {
    const GuildIdentity& identity = info.Identity;
    cards.push_back({identity.GuildTag, badges_->GetGuildBadge(identity.BadgeID), identity.Name,
                     builder_->GetMemberCountText(identity.Membership), identity.GuildTrophies,
                     builder_->GetPolicyText(identity.Policy)});
  }
  recommendView_->SetGuilds(cards, [this](const std::string& tag) { onOpenGuild_(tag); });
}

void GuildPageFacade::SearchByRecommend_() {
  getRecommended_->RegisterOnEndOfExecuted([this] { ShowRecommend_(true); });
  getRecommended_->Execute();
}

// The keyword is plain text; without it or any other condition, the recommendations.
void GuildPageFacade::Search_() {
  // The keyword is read at each search, and the Refresh button comes through here too, so it
  // repeats the present keyword and filter.
  condition_.KeyWord = recommendView_->KeyWord();
  if (IsDefaultSetting(condition_)) return SearchByRecommend_();
  search_->RegisterOnEndOfExecuted([this] { ShowRecommend_(false); });
  search_->Send(condition_);
}

void GuildPageFacade::OpenFilter_() {
  ShowConditions_();
  filter_->Show();
}

void GuildPageFacade::ShowConditions_() {
  using enum GuildSearchConditionView::Row;
  filter_->SetRow(Policy, builder_->GetPolicyText(condition_.Policy));
  filter_->SetRow(JoinType, builder_->GetSearchJoinTypeText(condition_.InvitedOnlyRule));
  filter_->SetRow(MemberCount, builder_->GetRequiredMemberText(condition_.RequiredMemberRule));
  filter_->SetRow(Language, builder_->GetPreferredLanguage(condition_.LangRule));
  filter_->SetOnlyJoinable(condition_.OnlyClansICanJoin);
}

// Each row wraps around its options: policies 0 to 5, join types and member counts 0 to 2, languages 0 to 8.
void GuildPageFacade::SwitchCondition_(int row, int step) {
  // In C++ the remainder of a negative number is negative, hence the added count and the second
  // remainder. Policy 0 with step -1 gives -1, then 5, the last option; policy 5 with step 1 gives
  // 0.
  const auto cycle = [step](int& value, int count) { value = ((value + step) % count + count) % count; };
  using enum GuildSearchConditionView::Row;
  if (row == Policy) cycle(condition_.Policy, 6);
  if (row == JoinType) cycle(condition_.InvitedOnlyRule, 3);
  if (row == MemberCount) cycle(condition_.RequiredMemberRule, 3);
  if (row == Language) cycle(condition_.LangRule, 9);
  ShowConditions_();
}

void GuildPageFacade::OnClickRefresh_() {
  // A click during the cool-down only shows the message and does not start the 20 s again. The
  // filter's and the page's search buttons go straight to Search_ and are not held back.
  if (recommendCoolDown_ > 0) return popUp_->PopUpMessageWithKey("GuildRefreshCoolDowning");
  recommendCoolDown_ = kRecommendCoolDownSeconds;
  recommendView_->SetCoolDownBar(1);
  Search_();
}

void GuildPageFacade::StartKeepChecking() {
  // Both cool-downs start before the first check, so it does not fetch at once what the lobby's
  // entry has just asked for.
  detailCardCoolDown_.StartCoolDown();
  awayApplicationsCoolDown_.StartCoolDown();
  KeepChecking_();
}

// Once a second: while the Community page shows the own guild, its card is fetched again every 600 s; elsewhere, the
// applications.
void GuildPageFacade::KeepChecking_() {
  // The next run is booked first, so none of the returns below can end the loop.
  eventInvoker_.Invoke(this, &GuildPageFacade::KeepChecking_, 1.f);
  if (!pages_->IsAtPage(ScrollScreenSlotType::Community)) return CheckApplicationsAway_();
  // The 600 s run on while another page shows, so a player who comes back after a longer time gets
  // a fresh card at the next check.
  if (detailCardCoolDown_.IsCoolDowning()) return;
  detailCardCoolDown_.StartCoolDown();
  if (page_ == GuildPage::GuildLobby) RefreshDetailCardBeforeGetSelfIdentity();
}

void GuildPageFacade::OnEvents_() {
  // Each answer's events once, whoever else runs the step.
  const std::optional<std::vector<std::string>> events = events_->GetEvents();
  if (!events) return;
  events_->SetEvents({});
  using enum GuildEventReading::Kind;
  std::string text;
  bool isGood = true;
  bool approved = false;
  bool expelled = false;
  bool roleChanged = false;
  // The flags add up over the events, but the cue keeps only the last one's text. A role change
  // followed by a kick-out shows the kick-out as bad news, yet both flags are set and both
  // follow-ups are considered.
  for (const GuildEventReading& event : ReadGuildEvents(*events)) {
    if (event.Event == ChangeRole) {
      // The name is sought in the own guild's members, then among players seen before; if both
      // fail, a general wording stands in.
      std::string name = guilds_->GetInSelfGuildMemberInfoByPTag(event.PlayerTag).Name;
      if (name.empty()) name = seenPlayers_->GetNameByPTag(event.PlayerTag);
      if (name.empty()) name = texts_->GetTextByKey("GuildChatroomUnknownMember");
      // The name is a player's own text, so its markup is escaped before it joins the sentence.
      text = texts_->GetTextByKey("GuildPositionWasAdjusted", EscapeMarkup(name),
                                  builder_->GetMemberRoleInSentenceText(event.NewRole));
      // A lower role number counts as the better one: from 3 to 2 is good news, from 2 to 3 is
      // bad, and an unchanged role passes as good.
      isGood = event.OldRole >= event.NewRole;
      roleChanged = true;
    } else if (event.Event == KickOut) {
      text = texts_->GetTextByKey("GuildKickedOut");
      isGood = false;
      expelled = true;
    } else {
      text = texts_->GetTextByKey("GuildReviewPassed");
      isGood = true;
      approved = true;
    }
  }
  if (!text.empty()) {
    cue_->Open(text, isGood);
    cueInvoker_.Invoke(this, &GuildPageFacade::CloseCue_, kCueSeconds);
  }
  // The roles, the player's own too, come from a fresh fetch of the guild.
  if (roleChanged && guilds_->CheckSelfHaveGuild()) RefreshDetailCardBeforeGetSelfIdentity();
  // These run once per batch at most, however many events of a kind it held, and after the cue is
  // already open.
  if (approved) onApproveJoin_();
  if (expelled) onKickOut_();
}

void GuildPageFacade::CloseCue_() { cue_->Hide(); }

}  // namespace zandrel
