/*
 * Shows the account's name, level and experience, either at once or by an animation: stars fly, a
 * counter runs from the shown experience to a target, and EndCount_ then puts the account's values
 * in place. The next animation starts from currentDisplayLv_ and currentDisplayExp_, so without an
 * earlier RefreshInfo it would start from level 0. The counter moves only through OnUpdate.
 */
#include "lobby/player_info_bar_facade.h"

#include "app/model/account_info.h"
#include "app/model/analytics.h"
#include "engine/base/checked.h"
#include "framework/audio/game_audio.h"
#include "framework/time/event_invoker.h"
#include "lobby/bars/bar_views.h"
#include "lobby/player_info_bar_presenters.h"
#include "rewards/widgets/flying_resources.h"

namespace zandrel {
namespace {

constexpr int kLevelUpStars = 30;

}  // namespace

void PlayerInfoBarFacade::Show() { view_->Show(); }

void PlayerInfoBarFacade::Hide() { view_->Hide(); }

void PlayerInfoBarFacade::RefreshInfo() {
  UpdatePlayerInfoDirectly();
  UpdatePlayerName();
}

void PlayerInfoBarFacade::UpdatePlayerInfoDirectly() {
  currentDisplayLv_ = account_->PlayerLv;
  view_->SetLv(currentDisplayLv_);
  ShowExp_(currentDisplayLv_, account_->Exp);
}

void PlayerInfoBarFacade::UpdatePlayerName() { view_->SetPlayerName(account_->Name); }

void PlayerInfoBarFacade::SetScriptedInfo(int level, int exp, std::string_view name) {
  // The scripted level goes to the view alone, while ShowExp_ stores the experience; RefreshInfo
  // brings the account's values back.
  view_->SetLv(level);
  ShowExp_(level, exp);
  view_->SetPlayerName(name);
}

void PlayerInfoBarFacade::UpdatePlayerInfoWithAnim() {
  if (currentDisplayLv_ >= levels_->MaxLevel()) return;
  const int pastLevel = currentDisplayLv_;
  const int pastExp = currentDisplayExp_;
  const bool hasLevelUp = pastLevel < account_->PlayerLv;
  if (hasLevelUp) AttributionService::SendEvent("af_level_achieved", {{"af_level", ToText(account_->PlayerLv)}});
  // On a new level the count runs only to the old level's end. Say the bar shows level 5 with 80,
  // level 5 needs 100, and the account is at level 6 with 20: it counts from 80 to 100, and
  // EndCount_ jumps to level 6 with 20. With no new level and 95 in the account, it counts to 95
  // and 15 stars fly.
  const int targetExp = hasLevelUp ? levels_->GetExpNeededByLevel(pastLevel) : account_->Exp;

  PerformFlyingResourceView& flights = flights_->View();
  flights.PlayFlyingResource(
      {.ResourceType = FlyingResourceType::Star,
       .FlyItemAmount = hasLevelUp ? kLevelUpStars : ToInt(static_cast<double>(targetExp) - pastExp)});
  delays_->Invoke([=, this] { StartCount_(pastLevel, pastExp, targetExp); },
                  flights.GetArriveTargetPassingTime(FlyingResourceType::Star));
}

void PlayerInfoBarFacade::RegisterOnPlayerIdentityButtonClickEvent(Callback<const std::string&> action) {
  view_->RegisterOnPlayerIdentityButtonClickEvent([this, action] { action(account_->FriendInviteCode); });
}

void PlayerInfoBarFacade::StartCount_(int pastLevel, int pastExp, int targetExp) {
  counter_.SetStartNumber(pastExp, flights_->View().GetAddingPerformDuration(FlyingResourceType::Star));
  counter_.RegisterOnNumberAddition([this, pastLevel](int exp) {
    sounds_->Play(SoundClip::CoinDiamondUp);
    ShowExp_(pastLevel, exp);
  });
  counter_.RegisterOnceOnEndEvent({this, &PlayerInfoBarFacade::EndCount_});
  counter_.StartPlayNumber(targetExp);
}

void PlayerInfoBarFacade::ShowExp_(int level, int exp) {
  // Stored at each step of the count, so an update that begins midway starts from the number on
  // screen.
  currentDisplayExp_ = exp;
  view_->SetPlayerExp(parser_->GetPlayerExpDataByExp(level, exp));
}

// Goes by the level that is shown by now, so that two updates close together celebrate one level only once.
void PlayerInfoBarFacade::EndCount_() {
  // The server's level may be anything.
  const int gainedLevels = ToInt(static_cast<double>(account_->PlayerLv) - currentDisplayLv_);
  // Has to follow the subtraction above: it overwrites currentDisplayLv_, and the gain would come
  // out as 0.
  UpdatePlayerInfoDirectly();
  if (gainedLevels <= 0) return;
  sounds_->Play(SoundClip::LevelUp);
  levelUpPage_->OpenPanel(account_->PlayerLv, gainedLevels);
}

}  // namespace zandrel
