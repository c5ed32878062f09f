/*
 * Turns the cached identity of one friend code into the contents of the card. OpenPanel loads
 * data_ and detail_ first, then links the buttons, runs the Fill methods and shows the view. The
 * Fill methods and IsSelf_ read those two members, so they depend on that load. On the player's
 * own card the name and the portrait come from the local account and skins. Closing hides the view
 * but keeps the loaded data.
 */
#include "social/identity/player_identity_presenters.h"

#include "app/model/account_info.h"
#include "app/model/arena_icons.h"
#include "app/model/game_clock.h"
#include "app/model/season_info.h"
#include "app/model/time_unit_parser.h"
#include "boosts/model/arcane_tables.h"
#include "boosts/model/player_arcanes.h"
#include "engine/base/checked.h"
#include "engine/text/markup.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "heroes/model/hero_ids.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/player_heroes.h"
#include "social/identity/player_identity_views.h"

namespace zandrel {

namespace {

std::string Number(int value) { return Format("{0}", value); }

}  // namespace

bool PlayerIdentityPresenter::IsOpen() const { return view_->IsViewActive(); }

bool PlayerIdentityPresenter::IsSelf_() const { return data_.FriendCode == account_->FriendInviteCode; }

void PlayerIdentityPresenter::OpenPanel(const std::string& friendCode) {
  // friendCode may refer to data_.FriendCode itself, when the facade reopens the shown card. The
  // lookup runs before the assignment, and after it the code is read from data_ alone.
  data_ = cache_->GetIdentityDataByFriendCode(friendCode);
  detail_ = parser_->GetIdentityDetailFromIdentityPack(data_.IdentityPack);
  PlayerIdentityView& view = view_->View();
  view.RegisterOnClickCloseButtonEvent({this, &PlayerIdentityPresenter::ClosePanel});
  view.RegisterOnRenameButtonClickEvent([this] { onRename_(); });
  // Invite and delete carry a copy of the code, so they keep to the card they were set for. The
  // arcane, mastery and copy actions read detail_ at the click instead.
  view.RegisterOnInviteFriendButtonClick([this, code = data_.FriendCode] { onInvite_(code); });
  view.RegisterOnDeleteFriendButtonClick([this, code = data_.FriendCode] { onDelete_(code); });
  view.RegisterOnArcaneButtonClick([this] { onArcane_(detail_.arcaneBasicData.ID, detail_.arcaneBasicData.Level); });
  view.RegisterOnMasteryButtonClick([this] { onMastery_(detail_.PlayerLevel, detail_.MasterySet); });
  view.RegisterOnCopyButtonClick([this] { onCopy_(detail_); });
  FillAccount_(view);
  FillGuild_(view);
  FillDeck_(view);
  FillArena_(view);
  FillBattleRecord_(view);
  view.Show();
  view.ResetContentPosition();
}

void PlayerIdentityPresenter::ClosePanel() {
  // Without this check, closing would ask the lazy factory for a view that was never needed.
  if (!view_->IsViewInstantiated()) return;
  // FillArena_ starts the countdown again when the next card opens.
  view_->View().StopCountdown();
  view_->View().Hide();
}

void PlayerIdentityPresenter::UpdatePlayerName() {
  // The order matters: before a view exists there is no loaded card to compare. Another player's
  // card keeps its name.
  if (view_->IsViewInstantiated() && IsSelf_()) view_->View().UpdatePlayerName(account_->Name);
}

void PlayerIdentityPresenter::FillAccount_(PlayerIdentityView& view) {
  const bool isSelf = IsSelf_();
  const bool isFriend = friends_->IsFriend(data_.FriendCode);
  // Another player's identity names an avatar, which is converted to a hero ID because
  // GetHeroInfo, used for the frame, goes by hero.
  const int heroId = isSelf ? skins_->GetSelfUsingHeroID() : HeroSkinIDConverter::ConvertToHeroID(detail_.AvatarID);
  // Exactly one of the three buttons shows: rename on the player's own card, delete on a friend's,
  // invite on anyone else's.
  view.SetAccount(
      {.Icon = isSelf ? skins_->GetSelfHeroHeadIcon(heroId) : skins_->GetHeroHeadIconByAvatarID(detail_.AvatarID),
       .Frame = heroes_->GetHeroInfo(heroId, HeroTransState::Normal).HeroFrame,
       .Name = isSelf ? account_->Name : data_.PlayerName,
       .Level = Number(detail_.PlayerLevel),
       .ArenaRank = rankIcons_->GetIcon(detail_.ArenaRank),
       .Trophies = Number(detail_.Trophies),
       .FriendCode = isSelf ? account_->FriendInviteCode : "",
       .CanRename = isSelf,
       .CanInvite = !isSelf && !isFriend,
       .CanDelete = !isSelf && isFriend});
}

void PlayerIdentityPresenter::FillGuild_(PlayerIdentityView& view) {
  const IdentityGuildInfo& guild = data_.GuildInfo;
  // An empty tag means no guild. The return leaves the guild button's old action in place, inside
  // the block that is hidden.
  if (guild.GuildTag.empty()) return view.SetGuild(nullptr);
  const IdentityGuildContent content{badges_->GetGuildBadge(guild.BadgeID), guild.GuildName,
                                     guildBuilder_->GetMemberRoleText(static_cast<GuildMemberRole>(guild.PlayerRole)),
                                     Number(guild.GuildTrophies)};
  view.SetGuild(&content);
  // The card closes before the guild's action runs. The tag is a copy, so the action does not
  // depend on what data_ holds by then.
  view.RegisterOnGuildButtonClick([this, tag = guild.GuildTag] {
    ClosePanel();
    onGuild_(tag);
  });
}

void PlayerIdentityPresenter::FillDeck_(PlayerIdentityView& view) {
  const bool isSelf = IsSelf_();
  std::vector<CharacterContentData> cards;
  std::vector<Callback<>> onClicks;
  // Both lists grow by one entry for each hero, because the view pairs them by index: the card in
  // slot 2 gets the action at index 2.
  for (const HeroBasicData& hero : detail_.heroBasicDatas) {
    const int heroId = HeroSkinIDConverter::ConvertToHeroID(hero.AvatarID);
    CharacterContentData card = heroes_->GetCharacterContentData({.HeroId = heroId,
                                                                  .AvatarID = hero.AvatarID,
                                                                  .Level = hero.Level,
                                                                  .EvoLevel = hero.EvoLv,
                                                                  .NeedDisplayExp = true,
                                                                  .HeroTransState = hero.TransState,
                                                                  .IsUnlockEvolve = true});
    // Replaces the avatar that came with the card data by the head icon of this deck entry's own
    // avatar ID.
    card.Avatar = skins_->GetHeroHeadIconByAvatarID(hero.AvatarID);
    cards.push_back(std::move(card));
    // The hero is captured as a copy, so the action still has its data after detail_ has been
    // loaded anew.
    onClicks.emplace_back([this, isSelf, heroId, hero] { onHero_(isSelf, heroId, hero); });
  }
  view.SetHeroes(cards, onClicks);
  const ArcaneBasicData& arcane = detail_.arcaneBasicData;
  // Both conditions are needed: an arcane with an ID but level 0 counts as none, and the view then
  // gets an empty sprite and an empty text.
  const bool hasArcane = arcane.ID != ArcaneIDType::None && arcane.Level > 0;
  view.SetArcane(hasArcane ? arcaneIcons_->GetArcaneIconById(arcane.ID) : Sprite(),
                 hasArcane ? Number(arcane.Level) : "");
}

void PlayerIdentityPresenter::FillArena_(PlayerIdentityView& view) {
  // The threshold itself qualifies: if it were 1000, a player with 1000 trophies could attend and
  // one with 999 could not. A record also needs this, besides trophies above 0 from the last
  // season.
  const bool canAttend = detail_.Trophies >= systemDefine_->GetArenaDefine().BasedRecordTrophy;
  view.SetArena(
      {.Rank = rankIcons_->GetIcon(detail_.ArenaRank),
       .Trophies = Number(detail_.Trophies),
       .CanAttend = canAttend,
       .HasRecord = canAttend && detail_.LastTrophies > 0,
       .LastRank = rankIcons_->GetIcon(detail_.LastArenaRank),
       .LastTrophies = Number(detail_.LastTrophies),
       .BestRank = rankIcons_->GetIcon(detail_.BestArenaRank),
       .BestTrophies = Number(detail_.BestTrophies)},
      // Read at each tick, so that a season that ends while the card is open gives way to the next once the season
      // pass has heard of it.
      [this] { return clock_->GetRemainSecondWithServerTime(seasonPass_->GetNextSeasonTime()); },
      [this](int seconds) { return timeTexts_->ParseDefaultTime(seconds); });
}

void PlayerIdentityPresenter::FillBattleRecord_(PlayerIdentityView& view) {
  // The totals after the slash come from the local player's models, not from the shown player's
  // data: 40 owned cards and 52 local entries read 40/52. The win rate is a fraction, so 0.57 is
  // shown as 57 percent.
  view.SetBattleRecord({.Wins = Number(detail_.WinRounds),
                        .WinRate = Format("{0:P0}", detail_.WinRate),
                        .Cards = Format("{0}/{1}", detail_.OwnedCard, Count(ownHeroes_->GetAllHumanStates())),
                        .Arcanes = Format("{0}/{1}", detail_.OwnedArcane, ownArcanes_->GetMaxArcaneAmount()),
                        .Strikes = Number(detail_.Strike),
                        .WinStreak = Number(detail_.BestSerialWin)});
}

}  // namespace zandrel
