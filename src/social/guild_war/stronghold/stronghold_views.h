// A stronghold's screen, and the area's banner on it.
#pragma once

#include <string>

#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "heroes/widgets/hero_portraits.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Only named here: SetContent takes it by reference, so a file that calls SetContent has to
// include the full definition itself.
struct StrongholdViewInfo;

// Finished texts, handed over in one SetLanguage call. The view injects no localization model, so
// the caller looks the texts up.
struct StrongholdViewLanguage {
  std::string EnemyInfoText;
  std::string AwardsText;
  std::string ProgressRateTitle;
  std::string RemainTimeTitle;
  std::string RankingBoardText;
  std::string StrongholdClearText;
  std::string RuneText;
};

// The area's banner, with the portrait of the army's leader.
class StrongholdBannerView : public UIViewBase {
 public:
  void SetLeader(const Sprite& sprite) { leader_->SetSprite(sprite); }

 private:
  Child<Image> leader_{this, "leader"};
};

// Puts a banner of the area into an empty slot.
Handle<StrongholdBannerView> PlaceBanner(Object& slot, const std::string& templateKey);

// The view is passive: contents, texts and the remaining time are pushed in through its setters,
// and presses leave through the registered actions. Each Child or Children member binds widgets by
// their path below this view, so a path here and the node's name in the layout have to change
// together.
class GuildWarStrongholdView : public UIViewBase {
 public:
  void Show() override;
  void SetContent(const StrongholdViewInfo& info);
  void SetLanguage(const StrongholdViewLanguage& language);
  void UpdateRemainTime(const std::string& text);
  void EnableRemainTimeObj(bool enabled) { remainTimeObj_->SetActive(enabled); }
  void ReleaseAllAssets();

  // The six button registrations pass the action on to the button's own view, and nothing of it is
  // kept here.
  void RegisterOnMonsterArmyInfoButtonClick(Callback<> action) { monsters_->RegisterOnClick(std::move(action)); }
  void RegisterOnRankingBoardButtonClick(Callback<> action) { ranking_->RegisterOnClick(std::move(action)); }
  void RegisterOnAwardsButtonClick(Callback<> action) { awards_->RegisterOnClick(std::move(action)); }
  void RegisterOnCombatantsButtonClick(Callback<> action) { combatants_->RegisterOnClick(std::move(action)); }
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickRuneBtn(Callback<> action) { rune_->RegisterOnClick(std::move(action)); }
  // Unlike the button actions, this one is stored in the view itself, and a second registration
  // replaces the first.
  void RegisterOnPlayClearAnim(Callback<> action) { onPlayClearAnim_ = std::move(action); }

 private:
  // The view starts hidden and stays so until Show is called.
  void SetUpHook_() override { Hide(); }

  Inject<HeroPortraitAssetRepository> portraits_;
  Child<UITextView> monstersText_{this, "monsters/label"};
  Child<UITextView> awardsText_{this, "awards/label"};
  Child<UITextView> rankingText_{this, "ranking/label"};
  Child<UITextView> progressTitle_{this, "progress_title"};
  // Children binds a group under one name, so the title, like the time in remainTimes_, can stand
  // in more than one place.
  Children<UITextView> remainTimeTitles_{this, "remain_title"};
  Child<UITextView> clearText_{this, "clear_title/text"};
  Child<UITextView> runeText_{this, "rune/label"};
  Child<UITextView> name_{this, "header/title"};
  Child<UITextView> progressValue_{this, "progress_value"};
  Children<UITextView> remainTimes_{this, "remain_time"};
  Child<UITextView> maxDamage_{this, "max_damage"};
  // The fill lies inside the node that unfinishedBar_ binds, so switching that node off takes the
  // fill with it.
  Child<Box> progressBar_{this, "progress_bar/fill"};
  Child<Object> bannerSlot_{this, "banner_slot"};
  Child<UITextView> combatantCount_{this, "combatants/count"};
  Child<Object> fighting_{this, "fighting"};
  Child<UIButtonView> monsters_{this, "monsters"};
  Child<UIButtonView> ranking_{this, "ranking"};
  Child<UIButtonView> awards_{this, "awards"};
  Child<UIButtonView> combatants_{this, "combatants"};
  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> rune_{this, "rune"};
  Child<Object> unfinishedBar_{this, "progress_bar"};
  Child<Object> clearTitle_{this, "clear_title"};
  Child<Object> remainTimeObj_{this, "remain"};
  // The same node as rune_, bound a second time as a plain object instead of a button.
  Child<Object> runeObj_{this, "rune"};
  // Not bound by path as the widgets above are: a banner is put into a slot at run time, and
  // PlaceBanner returns such a handle.
  Handle<StrongholdBannerView> banner_;
  Callback<> onPlayClearAnim_;
  int leaderAvatarID_ = 0;
  bool needPlayFinishedTitle_ = false;
  int portraitRequest_ = 0;
};

}  // namespace zandrel
