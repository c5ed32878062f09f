/*
 * Draws the stronghold's screen and places its banner. SetContent stores the leader's avatar id
 * and whether the clear title is to be stamped; Show comes after it, loads the portrait and
 * reveals the screen when that arrives.
 */
#include "social/guild_war/stronghold/stronghold_views.h"

#include "engine/animation/animator.h"
#include "engine/assets/templates.h"
#include "social/guild_war/model/war_screen_infos.h"

namespace zandrel {

REGISTER_VIEW(StrongholdBannerView)
REGISTER_VIEW(GuildWarStrongholdView)

Handle<StrongholdBannerView> PlaceBanner(Object& slot, const std::string& templateKey) {
  // Keeps the slot to one banner when content is set again.
  slot.DestroyChildren();
  Object& banner = Instantiate(templateKey, &slot);
  StrongholdBannerView* view = banner.GetInChildren<StrongholdBannerView>();
  // A template without the component gets one added, so there is a view to return in either case.
  if (!view) view = &banner.Add<StrongholdBannerView>();
  view->SetUp();
  return *view;
}

// The stronghold.

void GuildWarStrongholdView::SetLanguage(const StrongholdViewLanguage& language) {
  monstersText_->SetText(language.EnemyInfoText);
  awardsText_->SetText(language.AwardsText);
  progressTitle_->SetText(language.ProgressRateTitle);
  for (const auto& title : remainTimeTitles_) title->SetText(language.RemainTimeTitle);
  rankingText_->SetText(language.RankingBoardText);
  clearText_->SetText(language.StrongholdClearText);
  runeText_->SetText(language.RuneText);
}

void GuildWarStrongholdView::SetContent(const StrongholdViewInfo& info) {
  name_->SetText(info.Name);
  progressValue_->SetText(info.ProgressRateValueText);
  UpdateRemainTime(info.RemainTimeText);
  maxDamage_->SetText(info.MaxOneBattleDamageText);
  combatantCount_->SetText(info.CombatantAmountText);
  progressBar_->SetFillAmount(info.ProgressRateValue);
  const bool isClear = info.StrongholdStateType == StrongholdStateType::Clear;
  unfinishedBar_->SetActive(!isClear);
  clearTitle_->SetActive(isClear);
  fighting_->SetActive(info.HasSomeOneBattling);
  runeObj_->SetActive(info.HasStrongholdRune);
  banner_ = PlaceBanner(*bannerSlot_, info.BannerView);
  leaderAvatarID_ = info.LeaderAvatarID;
  // The stamp needs all three: the season's battle not complete, the stronghold clear, and the
  // screen opened from a battle's end. Otherwise a clear stronghold shows its title without the
  // animation.
  needPlayFinishedTitle_ = !info.IsCurrentSeasonBattleComplete && isClear && info.OpenFromBattleEnd;
}

void GuildWarStrongholdView::UpdateRemainTime(const std::string& text) {
  for (const auto& time : remainTimes_) time->SetText(text);
}

// Shows once the leader's portrait has come.
void GuildWarStrongholdView::Show() {
  const int request = ++portraitRequest_;
  portraits_->LoadSprite(this, leaderAvatarID_, [this, request](const Sprite& sprite) {
    // Only the latest Show counts: if request 1 is still loading when a second Show makes the
    // count 2, the callback holding 1 returns here.
    if (request != portraitRequest_) return;
    UIViewBase::Show();
    if (banner_) banner_->SetLeader(sprite);
    // The title is active only for a clear stronghold, so the others need no animator.
    if (!clearTitle_->IsActive()) return;
    Animator& animator = clearTitle_->GetOrAdd<Animator>();
    if (needPlayFinishedTitle_) {
      animator.Play("stamp");
      onPlayClearAnim_();
    } else {
      animator.Stop();
    }
  });
}

void GuildWarStrongholdView::ReleaseAllAssets() {
  // Outdates a load still under way, which could otherwise show the screen again after it was
  // closed.
  ++portraitRequest_;
  bannerSlot_->DestroyChildren();
  banner_ = {};
  portraits_->ReleaseAllSprites(this);
}

}  // namespace zandrel
