// The banner over the country event's screens.
#pragma once

#include <string_view>

#include "engine/widgets/image.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Template modes/country/banner: the season's criterion, its time left, the player's country and five buttons.
class CountryEventBannerView : public UIViewBase {
 public:
  void RegisterOnShowInfoButtonClick(Callback<> action) { showInfo_->RegisterOnClick(std::move(action)); }
  void RegisterOnOpenStoreButtonClick(Callback<> action) { openStore_->RegisterOnClick(std::move(action)); }
  void RegisterOnOpenPendingRewardButtonClick(Callback<> action) {
    openPendingReward_->RegisterOnClick(std::move(action));
  }
  void RegisterOnOpenPrevSeasonRankingBoardButtonClick(Callback<> action) {
    openPrevSeasonRankingBoard_->RegisterOnClick(std::move(action));
  }
  void RegisterOnOpenRankingRewardButtonClick(Callback<> action) {
    openRankingReward_->RegisterOnClick(std::move(action));
  }
  // The title arrives already put together by the presenter; remainTimeTitle is only the caption
  // of the time, not the time itself.
  void SetLocalizationText(std::string_view title, std::string_view remainTimeTitle);
  // Takes finished text and does no counting; the presenter calls it again on each tick.
  void SetRemainTime(std::string_view text) { remainTime_->SetText(text); }
  // The sprite is set even when `active` is false, so a caller without a country passes an empty
  // one.
  void SetCountryIcon(bool active, const Sprite& sprite);
  // Switches the button's whole object, so without a last season's result the button is gone
  // rather than merely dead.
  void SetHasPrevSeason(bool has) { openPrevSeasonRankingBoard_->GetObject().SetActive(has); }
  // The presenter calls this on opening and again through RefreshHasRewardButton, so the button
  // can come or go while the banner stays open.
  void SetHasPendingRewardButton(bool has) { openPendingReward_->GetObject().SetActive(has); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<UITextView> remainTimeTitle_{this, "time/title"};
  // The time and its caption share the parent node `time`, so the template must keep both beneath
  // it.
  Child<UITextView> remainTime_{this, "time/left"};
  Child<Image> countryIcon_{this, "country"};
  Child<UIButtonView> showInfo_{this, "info"};
  Child<UIButtonView> openStore_{this, "store"};
  Child<UIButtonView> openPendingReward_{this, "pending_reward"};
  Child<UIButtonView> openPrevSeasonRankingBoard_{this, "last_season"};
  Child<UIButtonView> openRankingReward_{this, "rewards"};
};

}  // namespace zandrel
