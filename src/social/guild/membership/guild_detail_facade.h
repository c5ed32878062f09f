// Any guild's detail panel, by its tag, with the buttons that fit the viewer, and every flow that starts from it:
// joining or applying (the applied button shows for an hour), leaving, sharing an invitation, the applications, the
// settings, and a member's menu with the card, watching, the roles and the kick. Also the founding of a guild.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/model/guild_badges.h"
#include "battle/spectating/spectate_battle_facade.h"
#include "engine/base/math.h"
#include "engine/sprites/sprite.h"
#include "framework/files/txt_model.h"
#include "lobby/model/links.h"
#include "lobby/prepare_battle_observer.h"
#include "social/guild/model/guild_builder.h"
#include "social/guild/model/guild_management_steps.h"
#include "social/guild/model/guild_search_steps.h"
#include "social/guild/model/guild_steps.h"
#include "social/guild/model/guild_texts.h"

namespace zandrel {

class ArenaRankDefineTable;
struct GuildFormOption;
class AccountInfo;
class DialogObserver;
class GameDateTimeRegulator;
class GetArenaRankProtocolModel;
class GuildChangeMemberRoleView;
class GuildDetailView;
struct GuildDetailOptions;
class GuildFormView;
class GuildJoinApplicationView;
class GuildMemberMenuView;
class HeroSkinParser;
class LocalizationTextDefineModel;
class PopUpMessagePresenter;
class StoreObserver;

// A successful application, kept an hour so that the panel shows it as applied.
struct ApplyJoinInfo {
  std::string GuildTag;
  std::string RecordTime;  // Server time text.
  RECORD(GuildTag, RecordTime)
};

class GuildApplyJoinTxtModel : public TxtModel<std::vector<ApplyJoinInfo>> {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kCoolDownSeconds = 3600;
  GuildApplyJoinTxtModel() : TxtModel("GuildApplyJoinInfo.txt") {}
  void RecordApplyJoinInfo(const std::string& guildTag, const std::string& recordTime) const;
  void RemoveApplyJoinInfo(const std::string& guildTag) const;
  void ClearApplyJoinInfos() const { Save({}); }
};

class GuildDetailFacade {
 public:
  void SetUp();
  // While the founding form is open, it keeps what the player has typed and chosen, for its next opening.
  void OnUpdate(float);
  void OpenPanel(const std::string& guildTag);
  void RefreshSelfInfoDirectly();
  void ClosePanel();
  void OpenCreateGuild();
  void ClearApplyJoinInfos() { applyJoin_.ClearApplyJoinInfos(); }
  // From an invitation link that the player agreed to: the unlock is checked here, the rest by the server.
  void JoinGuildWithHyperLink(const std::string& guildTag);
  // The dot on the applications button: how many wait for an answer.
  void SetApplicationCount(int count);
  // Whenever the applications list is shown anew: fetched, or changed by an answer.
  void RegisterOnApplicationsChanged(Callback<> action) { onApplicationsChanged_ = std::move(action); }

  // (the guild takes applications only, so the player has not joined yet)
  void RegisterOnApplyJoinGuildSuccess(Callback<bool> action) { onApplyJoin_ = std::move(action); }
  void RegisterOnApplyQuitGuildSuccess(Callback<> action) { onQuit_ = std::move(action); }
  void RegisterOnCreateGuildSuccess(Callback<> action) { onCreated_ = std::move(action); }
  // The own guild's settings were saved.
  void RegisterOnSelfGuildSettingChange(Callback<> action) { onSettingChange_ = std::move(action); }
  void RegisterOnCheckMemberInfoButtonClick(Callback<const std::string&> action) {
    onOpenIdentity_ = std::move(action);
  }
  // (it was the player's own guild)
  void RegisterOnGuildNotExist(Callback<bool> action) { onNotExist_ = std::move(action); }
  // When the panel closes, and when the own guild's settings or members changed.
  void RegisterOnNeedRefreshRelatedPanelDirectly(Callback<bool> action) { onRefreshRelated_ = std::move(action); }

  // Once the panel is confirmed after a write whose answer went unheard, what the server holds of it: a departure or a
  // joining that it made goes on as its answer would have; the requests open show those that still wait, and the
  // panel the members; an open settings form shows the settings that the server keeps, as do the panel and the card.
  void ShowMembershipAsRead();
  void ShowApplicationsAsRead();
  void ShowSettingsAsRead();

 private:
  void Open_(const std::string& guildTag, bool withCooling);
  void Show_(const std::string& guildTag, bool isMyGuild);
  bool IsApplyJoinCooling_(const std::string& guildTag);
  GuildDetailOptions OptionsFor_(const GuildIdentity& identity);
  void Join_(const std::string& guildTag, int requiredTrophies, int requiredPlayerLv);
  void SendJoin_(const std::string& guildTag);
  void Quit_(const std::string& guildTag, std::uint64_t guildId);
  void Invite_(const GuildIdentity& identity);
  void OpenApplications_(const std::string& guildTag, bool fromServer);
  void Accept_(const std::string& guildTag, const std::string& playerTag);
  void Reject_(const std::string& guildTag, const std::string& playerTag);
  void RejectAll_(const std::string& guildTag);
  void OpenSettings_(const std::string& guildTag);
  void OpenMemberMenu_(const std::string& guildTag, const GuildMemberInfo& member, Vec2 anchor);
  void ChangeRole_(const std::string& guildTag, const GuildMemberInfo& member);
  void Kick_(const std::string& guildTag, const GuildMemberInfo& member);
  void CreateGuild_();
  std::vector<std::pair<int, Sprite>> Badges_() const;
  // The form's rows of choices, each at the given value.
  std::array<GuildFormOption, 4> FormOptions_(int policy, int requiredTrophies, int requiredPlayerLv, int lang) const;
  void Toast_(const std::string& key);

  Inject<GuildLocalModel> guilds_;
  Inject<GuildBuilder> builder_;
  Inject<GuildParser> parser_;
  Inject<GuildTextChecker> textChecker_;
  Inject<GuildBadgeArtistSettingTable> badges_;
  Inject<AccountInfo> account_;
  Inject<GetArenaRankProtocolModel> arena_;
  Inject<ArenaRankDefineTable> ranks_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<HeroSkinParser> skins_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<DialogObserver> dialogs_;
  Inject<PopUpMessagePresenter> popUp_;
  Inject<StoreObserver> store_;
  Inject<InvitationLinks> links_;
  Inject<SpectateBattleObserver> spectate_;
  Inject<GetPlayerBattleStatesParser> battleStates_;
  Inject<PrepareBattleObserver> battles_;
  Inject<GetGuildIdentityQueueCommand> getIdentity_;
  Inject<ReadAgain<GetPlayerGuildInfoQueueCommand>> readMembership_;
  Inject<ApplyForJoinGuildQueueCommand> apply_;
  Inject<LeaveGuildQueueCommand> leave_;
  Inject<GetAllJoinApplicationsQueueCommand> getApplications_;
  Inject<AcceptJoinGuildApplicationQueueCommand> accept_;
  Inject<RejectJoinGuildApplicationQueueCommand> reject_;
  Inject<RejectAllJoinGuildApplicationQueueCommand> rejectAll_;
  Inject<ModifyGuildIdentityQueueCommand> modify_;
  Inject<ModifyMemberRoleQueueCommand> modifyRole_;
  Inject<KickGuildMemberQueueCommand> kick_;
  Inject<CreateGuildQueueCommand> create_;
  Inject<GuildDetailView> view_;
  Inject<GuildMemberMenuView> menu_;
  Inject<GuildChangeMemberRoleView> roles_;
  Inject<GuildJoinApplicationView> applications_;
  Inject<GuildFormView> form_;
  GuildApplyJoinTxtModel applyJoin_;
  std::string openTag_;
  bool openSelfGuild_ = false;
  GuildMemberInfo menuMember_;
  GuildCreateInfo draft_;
  bool formIsFounding_ = false;
  Callback<bool> onApplyJoin_;
  Callback<> onQuit_;
  Callback<> onCreated_;
  Callback<> onSettingChange_;
  Callback<const std::string&> onOpenIdentity_;
  Callback<bool> onNotExist_;
  Callback<bool> onRefreshRelated_;
  Callback<> onApplicationsChanged_;
};

}  // namespace zandrel
