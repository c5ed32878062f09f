// The season pass panel: a header with the player's level and the season's end, and a list of the road's levels, the
// free and ticket rewards side by side, then the premium levels. Only the rows in sight have views.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "rewards/season_pass/season_pass_content.h"
#include "rewards/widgets/reward_slot.h"
#include "ui/lists/recyclable_scroll_rect.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class LocalizationTextDefineModel;

struct SPLocalizationText {
  std::string BuyPass;
  std::string PassActivated;
  std::string SeasonEnd;
  std::string PremiumHint;
  std::string PremiumActivated;
  std::string PremiumUpgrade;
  std::string SPPaid;
  std::string SPFree;
  std::string CollectGoldTitle;
  std::string CollectGoldRuleTitle;
  std::string CollectGoldRuleDescription;  // {0} experience make a set of {1} gold, up to {2} a season.
};

// What a reward does beside showing its state: glow while it waits to be claimed, or stamp its claim.
enum class SlotCue { Still, Glow, Claimed };
ENUM_NAMES(SlotCue, Still, Glow, Claimed)

class SeasonPassRewardSlotView : public UIViewBase {
 public:
  // A reward of a paid track shows what it waits for until the player holds its ticket.
  void SetData(const SeasonPassContentData& data, SlotCue cue, bool isPaidTrack);

 private:
  Child<ArenaRewardTypeView> reward_{this, "reward"};
  Child<Object> lockImage_{this, "ticket_lock"};
  Child<Animator> animator_{this, ""};
};

class SeasonPassContentView : public UIViewBase {
 public:
  void SetRewardData(const SeasonPassContentData& free, SlotCue freeCue, const SeasonPassContentData& paid,
                     SlotCue paidCue);
  void PlayContentAnim(SeasonPassAnimType type);
  void SetLevel(int level, const Sprite& image);
  void SetPurchaseLevelContent(const SeasonPassLevelContentData& data);
  void SetPurchaseLevelCountDown(std::string_view text) { countdownText_->SetText(text); }

 private:
  Child<UITextView> levelText_{this, "level/number"};
  Child<Image> levelImage_{this, "level/frame"};
  Child<Object> countdownToPurchaseObject_{this, "strip/both"};
  Child<UITextView> countdownTitleText_{this, "strip/wait/title"};
  Child<UITextView> countdownText_{this, "strip/wait/time"};
  Child<Object> purchaseObject_{this, "strip/buy"};
  Child<Object> timeLimitObject_{this, "strip/wait"};
  Child<UIButtonView> purchaseButton_{this, "strip/buy"};
  Children<Image> purchaseCurrencyImages_{this, "currency"};
  Child<UITextView> priceText_{this, "strip/buy/price"};
  Child<Animator> animator_{this, ""};
  Child<SeasonPassRewardSlotView> freeReward_{this, "free"};
  Child<SeasonPassRewardSlotView> paidReward_{this, "paid"};
};

class SeasonPassPremiumContentView : public UIViewBase {
 public:
  void SetRewardData(const SeasonPassContentData& data, SlotCue cue) { curReward_->SetData(data, cue, true); }
  void PlayContentAnim(SeasonPassAnimType type);
  void SetLevel(int level, const Sprite& image);
  void SetPurchaseLevelContent(const SeasonPassLevelContentData& data);

 private:
  Child<UITextView> levelText_{this, "level/number"};
  Child<Image> levelImage_{this, "level/frame"};
  Child<Animator> animator_{this, ""};
  Child<Object> progressLine_{this, "buy"};
  Child<UIButtonView> buyProgressButton_{this, "buy"};
  Child<UITextView> priceText_{this, "buy/price"};
  Child<SeasonPassRewardSlotView> curReward_{this, "reward_slot"};
};

class SeasonPassPremiumBarView : public UIViewBase {
 public:
  void SetUpLanguage(const SPLocalizationText& texts);
  void RegisterOnClickPurchaseEvent(Callback<> action) { purchaseButton_->RegisterOnClick(std::move(action)); }
  void SetPurchaseButton(bool show);

 private:
  Child<UIButtonView> purchaseButton_{this, "upgrade"};
  Child<Object> alreadyPurchaseObj_{this, "bought"};
  Child<UITextView> textPremiumHint_{this, "hint"};
  Child<UITextView> textPremiumBought_{this, "bought/label"};
  Child<UITextView> textPremiumUpgrade_{this, "upgrade/label"};
};

class SeasonPassSlotTitle : public UIViewBase {
 public:
  void SetUpLanguage(const SPLocalizationText& texts);

 private:
  Child<UITextView> textSPFree_{this, "free"};
  Child<UITextView> textSPPaid_{this, "paid"};
};

class SeasonPassCollectGoldRuleView : public UIViewBase {
 public:
  void SetRuleText(std::string_view title, std::string_view description);

 private:
  Child<UITextView> title_{this, "title"};
  Child<UITextView> description_{this, "description"};
};

// One row of the list, whichever kind the row is.
class SeasonPassRowView : public UIViewBase {
 public:
  enum class Kind { Title, Level, PremiumBar, PremiumLevel, Rule };
  void ShowKind(Kind kind);

  Child<SeasonPassSlotTitle> Title{this, "title_row"};
  Child<SeasonPassContentView> Level{this, "level_row"};
  Child<SeasonPassPremiumBarView> PremiumBar{this, "premium_bar"};
  Child<SeasonPassPremiumContentView> PremiumLevel{this, "premium_row"};
  Child<SeasonPassCollectGoldRuleView> Rule{this, "rule_row"};
};

class SeasonPassView : public UIViewBase {
 public:
  // The lobby's player bar gives way to the panel.
  void Show() override;
  void Hide() override;
  void SetUpLanguage(const SPLocalizationText& texts);
  void RegisterOnClickExitButtonEvent(Callback<> action) { exitButton_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickPurchaseButtonEvent(Callback<> action);
  void RegisterOnShowPlayerInfoBar(Callback<> action) { onShowPlayerInfoBar_ = std::move(action); }
  void RegisterOnHidePlayerInfoBar(Callback<> action) { onHidePlayerInfoBar_ = std::move(action); }
  void ClearContentParent();
  void BuildContent(std::vector<SeasonPassData> data);
  void BuildPremiumContent(std::vector<SeasonPassPremiumData> data, const OverflowDefine& overflow);
  void SetPremiumContentLocker(bool isPaid);
  // Index counts the free and ticket rows first, then the premium rows.
  void UpdateAnimation(int index, SeasonPassAnimType type);
  void UpdatePremiumAnimation(int index, SeasonPassAnimType type);
  void SetPurchaseLevelToTop(int contentIndex);
  void SetSeasonName(std::string_view text) { seasonNameText_->SetText(text); }
  void SetSeasonSubName(std::string_view text) { seasonSubNameText_->SetText(text); }
  void SetDeadline(std::string_view text) { deadlineText_->SetText(text); }
  void SetExpBarState(bool isExpBar);
  void SetLevel(std::string_view levelMessage, const Sprite& frame, bool isLvMax);
  void SetExpMessage(std::string_view text) { remainExpText_->SetText(text); }
  void SetExpBarProgress(float percentage);
  void SetCollectGoldObj(int currentExp, int maxExp, int currentCurrency, int maxCurrency, bool isPremium);
  void SetPurchaseLevelCountDown(std::string_view text, int openSlot);
  // The premium ticket's badge takes the place of the ticket button.
  void ShowAlreadyPurchaseHint() { SetPurchased_(true); }
  void HideAlreadyPurchaseHint() { SetPurchased_(false); }
  int GetCurrentScrollIndex() const;
  void SetFooterPrizeHint(int level, std::string_view count, const Sprite& icon);
  void SetCurrentScrollingHeight(int awardIndex);
  void ShowClaimRewardAnim(int index, bool isPaid);
  void SwitchCanClaimToClaimed(int index, bool isPaid);

 private:
  // What a row of the list shows, which outlives the item views that come and go.
  struct RowState {
    SeasonPassAnimType Anim = SeasonPassAnimType::Idle;
    SlotCue Cues[2] = {};  // The free or premium reward's, the ticket reward's. A claim's cue plays once.
    std::string Countdown;
  };

  void SetUpHook_() override;
  // The list is laid out and filled once a frame at most, however many rows changed.
  void OnUpdate_(float deltaTime) override;
  void Activate_() { isActivationDue_ = true; }
  void EnsureActivated_();
  void FillRow_(int row, SeasonPassRowView& view);
  const SeasonPassLevelContentData& StripInto_(int index) const;  // Shown on the row of that level.
  float RowHeight_(int row) const;
  int RowOf_(int index) const;  // In the list, of a free or premium level.
  int LevelRows_() const { return static_cast<int>(levels_.size() + premiumLevels_.size()); }
  void Refresh_();
  SlotCue TakeCue_(int index, int slot);
  void SetPurchased_(bool isPurchased) {
    alreadyPurchaseHintObject_->SetActive(isPurchased);
    purchaseButton_->GetObject().SetActive(!isPurchased);
  }

  Child<UITextView> seasonNameText_{this, "season"};
  Child<UITextView> seasonSubNameText_{this, "season_dates"};
  Child<UITextView> deadlineText_{this, "deadline"};
  Child<UITextView> remainExpText_{this, "exp/text"};
  Child<UITextView> levelText_{this, "badge/number"};
  Child<Image> levelImg_{this, "badge/frame"};
  Children<Object> levelTemplate_{this, "below_max"};
  Child<Object> expBarObject_{this, "exp"};
  Child<Box> expBar_{this, "exp/fill"};
  Child<Object> collectGoldObject_{this, "gold"};
  Child<UITextView> collectGoldTitle_{this, "gold/title"};
  Child<UITextView> collectGoldValue1_{this, "gold/current"};
  Child<UITextView> collectGoldValue2_{this, "gold/limit"};
  Child<Object> collectGoldLock_{this, "gold/lock"};
  Child<Box> collectGoldExp_{this, "gold/fill"};
  Child<UITextView> collectGoldExpText_{this, "gold/exp"};
  Child<RecyclableScrollRect> contentScroll_{this, "levels"};
  Child<Object> alreadyPurchaseHintObject_{this, "activated"};
  Child<UIButtonView> exitButton_{this, "close"};
  Child<UIButtonView> purchaseButton_{this, "buy_pass"};
  Child<UITextView> footerHintLevel_{this, "footer/level"};
  Child<Image> footerHintIcon_{this, "footer/icon"};
  Child<UITextView> footerHintCount_{this, "footer/count"};
  Child<UITextView> textBuyPass_{this, "buy_pass/label"};
  Child<UITextView> textPassActivated_{this, "activated/label"};
  Child<UITextView> textSeasonEnd_{this, "deadline_title"};

  SPLocalizationText locText_;
  std::vector<SeasonPassData> levels_;
  std::vector<SeasonPassPremiumData> premiumLevels_;
  std::vector<RowState> rows_;  // By level index, across both lists.
  OverflowDefine overflow_;
  bool isPremiumLocked_ = true;
  bool isActivationDue_ = false;
  bool isRefreshDue_ = false;
  int topIndex_ = -1;
  float scrolledDown_ = 0;  // 0 at the top, 1 at the bottom.
  Callback<> onHidePlayerInfoBar_;
  Callback<> onShowPlayerInfoBar_;
  Callback<> onOpenPurchaseTicketDialog_;
};

// Passes what the season pass's handlers decide on to the panel.
class SeasonPassPresenter {
 public:
  void Initialize();
  void RegisterOnClickExitButtonEvent(Callback<> action) { onExit_ = std::move(action); }
  void RegisterOnClickPurchaseButtonEvent(Callback<> action) { onPurchase_ = std::move(action); }
  void RegisterOnHidePlayerInfoBar(Callback<> action) { onHidePlayerBar_ = std::move(action); }
  void RegisterOnShowPlayerInfoBar(Callback<> action) { onShowPlayerBar_ = std::move(action); }
  void Show();
  void Hide();
  void OnHidePerformanceEndEvent() { Hide(); }
  bool IsViewActive() const { return isActive_; }

  SeasonPassView& View() { return view_->View(); }

 private:
  Inject<ILazyViewFactory<SeasonPassView>> view_;
  Inject<LocalizationTextDefineModel> texts_;
  bool isActive_ = false;
  Callback<> onExit_;
  Callback<> onPurchase_;
  Callback<> onHidePlayerBar_;
  Callback<> onShowPlayerBar_;
};

}  // namespace zandrel
