/*
 * Draws the season pass panel as one scrolled list, in which a single row view can turn into a
 * title, a level, the premium bar, a premium level or the overflow rule. The levels and premium
 * levels hold what is shown, and `rows_` holds each level's animation, cues and countdown under
 * one index that runs through both lists. Setters change this stored state and mark a refresh; the
 * next update activates or refreshes the list, which asks back for row heights and contents. The
 * presenter at the end hands in the texts and callbacks, and empties the list on hiding.
 */
#include "rewards/season_pass/season_pass_views.h"

#include <algorithm>

#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "rewards/model/award_content.h"

namespace zandrel {
namespace {

constexpr float kTitleHeight = 72;
// A level row showing a strip is 178 + 80 = 258 high. RowHeight_ adds the strip under the same
// flags that switch the strip's parts on, so change the two together.
constexpr float kLevelHeight = 178;
constexpr float kStripHeight = 80;
constexpr float kPremiumBarHeight = 150;
constexpr float kRuleHeight = 250;
constexpr int kFreeSlot = 0;  // Or the premium one.
constexpr int kPaidSlot = 1;

}  // namespace

REGISTER_VIEW(SeasonPassRewardSlotView)
REGISTER_VIEW(SeasonPassContentView)
REGISTER_VIEW(SeasonPassPremiumContentView)
REGISTER_VIEW(SeasonPassPremiumBarView)
REGISTER_VIEW(SeasonPassSlotTitle)
REGISTER_VIEW(SeasonPassCollectGoldRuleView)
REGISTER_VIEW(SeasonPassRowView)
REGISTER_VIEW(SeasonPassView)

void SeasonPassRewardSlotView::SetData(const SeasonPassContentData& data, SlotCue cue, bool isPaidTrack) {
  reward_->SetRewardContents(
      {{.AwardIcon = data.RewardSprite, .FrameIcon = data.RewardFrame, .AwardMessage = data.RewardAmountMessage}});
  // The cast carries over the bare number, so the two enums have to agree value by value;
  // reordering either one shows the wrong state.
  reward_->SetRewardType(static_cast<ArenaRewardState>(data.State));
  // The slot after a claim has kept the state of the panel's build; its glow says that it is now the next.
  if (cue == SlotCue::Glow) reward_->ShowGlowAnim();
  // The centre is worked out at the press, not when the row is filled, because the list may have
  // scrolled in between.
  reward_->RegisterOnClickReward([this, click = data.ClickAction] { click(GetRect().WorldRect().Center()); });
  lockImage_->SetActive(isPaidTrack && !data.IsPaidUser);
  // The animation is found by the enumerator's name, so renaming a SlotCue value also means
  // renaming the animator's state.
  animator_->Play(EnumName(cue));
}

void SeasonPassContentView::SetRewardData(const SeasonPassContentData& free, SlotCue freeCue,
                                          const SeasonPassContentData& paid, SlotCue paidCue) {
  freeReward_->SetData(free, freeCue, false);
  paidReward_->SetData(paid, paidCue, true);
}

void SeasonPassContentView::PlayContentAnim(SeasonPassAnimType type) { animator_->Play(EnumName(type)); }

void SeasonPassContentView::SetLevel(int level, const Sprite& image) {
  // Levels count from 0 in the data and from 1 on screen: level 0 reads "1".
  levelText_->SetText(ToText(level + 1));
  levelImage_->SetSprite(image);
}

void SeasonPassContentView::SetPurchaseLevelContent(const SeasonPassLevelContentData& data) {
  purchaseObject_->SetActive(data.IsPurchaseButtonActive);
  timeLimitObject_->SetActive(data.IsTimeLimitActive);
  // The countdown to a purchase needs both flags; with only the time limit set, the strip shows
  // without it.
  countdownToPurchaseObject_->SetActive(data.IsPurchaseButtonActive && data.IsTimeLimitActive);
  purchaseButton_->RegisterOnClick(data.ClickAction);
  for (const Handle<Image>& image : purchaseCurrencyImages_) image->SetSprite(data.CurrencyIcon);
  priceText_->SetText(data.CurrencyMessage);
  countdownTitleText_->SetText(data.CountDownTitleMessage);
}

void SeasonPassPremiumContentView::PlayContentAnim(SeasonPassAnimType type) { animator_->Play(EnumName(type)); }

void SeasonPassPremiumContentView::SetLevel(int level, const Sprite& image) {
  levelText_->SetText(ToText(level + 1));
  levelImage_->SetSprite(image);
}

void SeasonPassPremiumContentView::SetPurchaseLevelContent(const SeasonPassLevelContentData& data) {
  progressLine_->SetActive(data.IsPurchaseButtonActive);
  buyProgressButton_->RegisterOnClick(data.ClickAction);
  priceText_->SetText(data.CurrencyMessage);
}

void SeasonPassPremiumBarView::SetUpLanguage(const SPLocalizationText& texts) {
  textPremiumHint_->SetText(texts.PremiumHint);
  textPremiumBought_->SetText(texts.PremiumActivated);
  textPremiumUpgrade_->SetText(texts.PremiumUpgrade);
}

// `show` is true while the premium ticket is still to be bought; the button and the bought mark
// are never on together.
void SeasonPassPremiumBarView::SetPurchaseButton(bool show) {
  purchaseButton_->GetObject().SetActive(show);
  alreadyPurchaseObj_->SetActive(!show);
}

void SeasonPassSlotTitle::SetUpLanguage(const SPLocalizationText& texts) {
  textSPFree_->SetText(texts.SPFree);
  textSPPaid_->SetText(texts.SPPaid);
}

void SeasonPassCollectGoldRuleView::SetRuleText(std::string_view title, std::string_view description) {
  title_->SetText(title);
  description_->SetText(description);
}

void SeasonPassRowView::ShowKind(Kind kind) {
  // Every part is switched on or off, so a view comes out right whatever kind of row it showed
  // before.
  Title->GetObject().SetActive(kind == Kind::Title);
  Level->GetObject().SetActive(kind == Kind::Level);
  PremiumBar->GetObject().SetActive(kind == Kind::PremiumBar);
  PremiumLevel->GetObject().SetActive(kind == Kind::PremiumLevel);
  Rule->GetObject().SetActive(kind == Kind::Rule);
}

void SeasonPassView::SetUpHook_() {
  SetUpdating_(true);
  contentScroll_->RegisterOnNeedGetItemHeight([this](int row) { return RowHeight_(row); });
  contentScroll_->RegisterOnNeedSetItemData<SeasonPassRowView>(
      [this](int row, SeasonPassRowView& view) { FillRow_(row, view); });
  // The normalized position is 1 at the top and 0 at the bottom, so 0.25 means 0.75 scrolled down.
  // A pull past the bottom gives a negative y, which is held at 0 to keep the result from passing
  // 1.
  contentScroll_->RegisterOnContentNormalizedPositionChanged(
      [this](Vec2 position) { scrolledDown_ = 1 - std::max(position.y, 0.f); });
  Hide();
}

void SeasonPassView::Show() {
  UIViewBase::Show();
  onHidePlayerInfoBar_();
}

void SeasonPassView::Hide() {
  UIViewBase::Hide();
  onShowPlayerInfoBar_();
}

void SeasonPassView::SetUpLanguage(const SPLocalizationText& texts) {
  locText_ = texts;
  textPassActivated_->SetText(texts.PassActivated);
  textBuyPass_->SetText(texts.BuyPass);
  textSeasonEnd_->SetText(texts.SeasonEnd);
  collectGoldTitle_->SetText(texts.CollectGoldTitle);
}

void SeasonPassView::RegisterOnClickPurchaseButtonEvent(Callback<> action) {
  // The button takes a copy first and the member then takes the original; swapping the lines would
  // give the button a moved-from callback. The member is kept for the premium bar, whose button is
  // wired only when its row is filled.
  purchaseButton_->RegisterOnClick(action);
  onOpenPurchaseTicketDialog_ = std::move(action);
}

void SeasonPassView::ClearContentParent() {
  levels_.clear();
  premiumLevels_.clear();
  rows_.clear();
  topIndex_ = -1;
  // Work still due is dropped with the data, so the next update does not activate or refresh a
  // list that has just been emptied.
  isActivationDue_ = isRefreshDue_ = false;
  contentScroll_->DestroyAllItems();
}

void SeasonPassView::BuildContent(std::vector<SeasonPassData> data) {
  levels_ = std::move(data);
  // This resets every row's cues, animation and countdown, so BuildContent has to come before
  // BuildPremiumContent, whose resize keeps what the first levels already have.
  rows_.assign(LevelRows_(), {});
  Activate_();
}

void SeasonPassView::BuildPremiumContent(std::vector<SeasonPassPremiumData> data, const OverflowDefine& overflow) {
  premiumLevels_ = std::move(data);
  overflow_ = overflow;
  rows_.resize(LevelRows_());
  Activate_();
}

void SeasonPassView::SetPremiumContentLocker(bool isPaid) {
  isPremiumLocked_ = !isPaid;
  Refresh_();
}

void SeasonPassView::UpdateAnimation(int index, SeasonPassAnimType type) {
  if (!HasIndex(levels_, index)) return;
  rows_[index].Anim = type;
  Refresh_();
}

void SeasonPassView::UpdatePremiumAnimation(int index, SeasonPassAnimType type) {
  if (!HasIndex(premiumLevels_, index)) return;
  // `index` counts within the premium levels while `rows_` runs through both lists: with 30 normal
  // levels, premium index 2 is rows_[32].
  rows_[levels_.size() + index].Anim = type;
  Refresh_();
}

void SeasonPassView::SetPurchaseLevelToTop(int contentIndex) {
  // Counted through both lists, like `rows_`. FillRow_ moves the matching row to the front, and -1
  // matches none.
  topIndex_ = contentIndex;
  Refresh_();
}

void SeasonPassView::SetExpBarState(bool isExpBar) {
  expBarObject_->SetActive(isExpBar);
  collectGoldObject_->SetActive(!isExpBar);
}

void SeasonPassView::SetLevel(std::string_view levelMessage, const Sprite& frame, bool isLvMax) {
  levelText_->SetText(levelMessage);
  levelImg_->SetSprite(frame);
  for (const Handle<Object>& decoration : levelTemplate_) decoration->SetActive(!isLvMax);
}

void SeasonPassView::SetExpBarProgress(float percentage) { expBar_->SetFillAmount(std::clamp(percentage, 0.f, 1.f)); }

void SeasonPassView::SetCollectGoldObj(int currentExp, int maxExp, int currentCurrency, int maxCurrency,
                                       bool isPremium) {
  // A maximum of 0 shows an empty bar instead of dividing by zero. Only the bar is clamped: 1500
  // of 1000 fills it fully while the text reads "1500/1000".
  collectGoldExp_->SetFillAmount(maxExp == 0 ? 0 : std::clamp(Fraction(currentExp, maxExp), 0.f, 1.f));
  collectGoldExpText_->SetText(Format("{0}/{1}", currentExp, maxExp));
  collectGoldValue1_->SetText(ToText(currentCurrency));
  collectGoldValue2_->SetText("/" + ToText(maxCurrency));
  collectGoldLock_->SetActive(!isPremium);
}

void SeasonPassView::SetPurchaseLevelCountDown(std::string_view text, int openSlot) {
  if (!HasIndex(levels_, openSlot)) return;
  // Stored under the level that is `openSlot`, but shown one row further on: FillRow_ gives the
  // row of index 5 the countdown of index 4, to match StripInto_.
  rows_[openSlot].Countdown = text;
  Refresh_();
}

// Counts from 1: with 40 level rows, halfway down gives 21, and the very bottom gives 41, one more
// than there are rows.
int SeasonPassView::GetCurrentScrollIndex() const { return static_cast<int>(scrolledDown_ * LevelRows_()) + 1; }

void SeasonPassView::SetFooterPrizeHint(int level, std::string_view count, const Sprite& icon) {
  footerHintLevel_->SetText("lv " + ToText(level));
  footerHintCount_->SetText(count);
  footerHintIcon_->SetSprite(icon);
}

// The level's row in the middle of the list's view.
void SeasonPassView::SetCurrentScrollingHeight(int awardIndex) {
  // A list built in this same frame is not activated until the next update, so it is activated
  // here first; otherwise there would be no rows to scroll to.
  EnsureActivated_();
  // The inner max keeps the upper bound from falling to -1 on an empty list, as std::clamp is
  // undefined when its bounds are crossed.
  contentScroll_->ScrollToItem(RowOf_(std::clamp(awardIndex, 0, std::max(LevelRows_() - 1, 0))), 0.5f);
}

void SeasonPassView::ShowClaimRewardAnim(int index, bool isPaid) {
  if (!HasIndex(rows_, index)) return;
  // A premium level has a single reward, kept in the first slot, so `isPaid` counts only for
  // indexes within the normal levels.
  rows_[index].Cues[isPaid && index < Count(levels_) ? kPaidSlot : kFreeSlot] = SlotCue::Glow;
  Refresh_();
}

void SeasonPassView::SwitchCanClaimToClaimed(int index, bool isPaid) {
  if (!HasIndex(rows_, index)) return;
  const bool isNormal = index < Count(levels_);
  SeasonPassContentData& slot = !isNormal ? premiumLevels_[index - levels_.size()].RewardContentData
                                : isPaid  ? levels_[index].PaidRewardContentData
                                          : levels_[index].NormalRewardContentData;
  // The state is changed in the stored data, not in the row view, so the reward still shows as
  // claimed when its row is scrolled away and filled again.
  slot.State = SeasonRewardState::AlreadyClaimed;
  rows_[index].Cues[isPaid && isNormal ? kPaidSlot : kFreeSlot] = SlotCue::Claimed;
  Refresh_();
}

SlotCue SeasonPassView::TakeCue_(int index, int slot) {
  SlotCue& cue = rows_[index].Cues[slot];
  // The claimed cue is handed out once and then becomes Still, so refilling the row does not
  // replay the claim. Other cues stay, and a glow returns on each fill.
  return cue == SlotCue::Claimed ? std::exchange(cue, SlotCue::Still) : cue;
}

void SeasonPassView::EnsureActivated_() {
  if (!std::exchange(isActivationDue_, false)) return;
  isRefreshDue_ = false;
  // The 2 are the title and the premium bar; the rule row is added only if overflow is enabled and
  // there are premium levels. 40 levels with the rule make 43 rows.
  const int extra = 2 + (overflow_.Enabled && !premiumLevels_.empty() ? 1 : 0);
  contentScroll_->Activate<SeasonPassRowView>(LevelRows_() + extra);
}

// Only marks the work, so several changes within a frame cost a single RefreshData.
void SeasonPassView::Refresh_() { isRefreshDue_ = true; }

void SeasonPassView::OnUpdate_(float) {
  EnsureActivated_();
  if (std::exchange(isRefreshDue_, false)) contentScroll_->RefreshData();
}

// Rows: the title, the free and ticket levels, the premium bar, the premium levels, and the rule of the overflow.
int SeasonPassView::RowOf_(int index) const { return index < Count(levels_) ? index + 1 : index + 2; }

// A level's strip buys the level after it and waits for the free track's opening after it: both are the next level's,
// whose row shows them above its rewards. The first level has none.
const SeasonPassLevelContentData& SeasonPassView::StripInto_(int index) const {
  // Static because the function returns a reference, which has to stay valid after the call.
  static const SeasonPassLevelContentData kNone;
  const int before = index - 1;
  if (before < 0) return kNone;
  // With 30 normal levels, index 30 is the first premium level, and its strip comes from the last
  // normal one, levels_[29].
  if (before < Count(levels_)) return levels_[before].SeasonPassLevelContentData;
  return premiumLevels_[before - levels_.size()].SeasonPassLevelContentData;
}

// A level whose row shows a strip grows by it; a premium level's shows only the buy.
float SeasonPassView::RowHeight_(int row) const {
  // The rows are split here exactly as in FillRow_ and RowOf_; a new kind of row has to be added
  // to all three and to the count in EnsureActivated_.
  const int normal = Count(levels_);
  if (row == 0) return kTitleHeight;
  if (row <= normal) {
    const SeasonPassLevelContentData& strip = StripInto_(row - 1);
    return strip.IsPurchaseButtonActive || strip.IsTimeLimitActive ? kLevelHeight + kStripHeight : kLevelHeight;
  }
  if (row == normal + 1) return kPremiumBarHeight;
  if (row <= normal + 1 + Count(premiumLevels_)) {
    // Taking off the title and the premium bar turns the row back into the index through both
    // lists: with 30 normal levels, row 32 is index 30.
    return StripInto_(row - 2).IsPurchaseButtonActive ? kLevelHeight + kStripHeight : kLevelHeight;
  }
  return kRuleHeight;
}

void SeasonPassView::FillRow_(int row, SeasonPassRowView& view) {
  using Kind = SeasonPassRowView::Kind;
  const int normal = Count(levels_);
  const int premium = Count(premiumLevels_);
  if (row == 0) {
    view.GetObject().SetName("title");
    view.ShowKind(Kind::Title);
    return view.Title->SetUpLanguage(locText_);
  }
  if (row <= normal) {
    const int index = row - 1;
    const SeasonPassData& data = levels_[index];
    view.GetObject().SetName("level_" + ToText(data.Level + 1));  // As the row reads.
    view.ShowKind(Kind::Level);
    SeasonPassContentView& level = *view.Level;
    level.SetLevel(data.Level, data.LevelImage);
    level.SetRewardData(data.NormalRewardContentData, TakeCue_(index, kFreeSlot), data.PaidRewardContentData,
                        TakeCue_(index, kPaidSlot));
    level.SetPurchaseLevelContent(StripInto_(index));
    level.SetPurchaseLevelCountDown(index > 0 ? rows_[index - 1].Countdown : "");
    level.PlayContentAnim(rows_[index].Anim);
    if (index == topIndex_) view.GetObject().MoveToFront();
    return;
  }
  if (row == normal + 1) {
    view.GetObject().SetName("premium_bar");
    view.ShowKind(Kind::PremiumBar);
    view.PremiumBar->SetUpLanguage(locText_);
    view.PremiumBar->RegisterOnClickPurchaseEvent(onOpenPurchaseTicketDialog_);
    return view.PremiumBar->SetPurchaseButton(isPremiumLocked_);
  }
  if (row <= normal + 1 + premium) {
    // This index counts within the premium levels, so `normal` is added back wherever `rows_`, the
    // cues or the strip are read.
    const int index = row - normal - 2;
    const SeasonPassPremiumData& data = premiumLevels_[index];
    view.GetObject().SetName("level_" + ToText(data.Level + 1));
    view.ShowKind(Kind::PremiumLevel);
    SeasonPassPremiumContentView& level = *view.PremiumLevel;
    level.SetLevel(data.Level, data.LevelImage);
    level.SetRewardData(data.RewardContentData, TakeCue_(normal + index, kFreeSlot));
    level.SetPurchaseLevelContent(StripInto_(normal + index));
    level.PlayContentAnim(rows_[normal + index].Anim);
    if (normal + index == topIndex_) view.GetObject().MoveToFront();
    return;
  }
  view.GetObject().SetName("rule");
  view.ShowKind(Kind::Rule);
  // The text's placeholders are filled by number: {0} the experience of one set, {1} the currency
  // one set pays, {2} the limit. Translations have to keep to these numbers.
  view.Rule->SetRuleText(locText_.CollectGoldRuleTitle,
                         Format(locText_.CollectGoldRuleDescription, overflow_.AmountOfOneSetExp,
                                overflow_.AmountOfOneSetCurrency.AwardNumber, overflow_.AmountOfLimitCurrency));
}

void SeasonPassPresenter::Initialize() {
  const auto text = [this](std::string_view key) { return texts_->GetTextByKey(key); };
  // Designated initializers have to follow the order in which SPLocalizationText declares its
  // fields, so a new text goes in at its declared place.
  view_->View().SetUpLanguage({.BuyPass = text("ButtonBuyPass"),
                               .PassActivated = text("SeasonPassActivated"),
                               .SeasonEnd = text("SeasonPassSeasonEndsIn"),
                               .PremiumHint = text("SeasonPassUpgradeMonarch"),
                               .PremiumActivated = text("SeasonPassActivated"),
                               .PremiumUpgrade = text("ButtonUpgrade"),
                               .SPPaid = text("SeasonPassRewards"),
                               .SPFree = text("SeasonPassFree"),
                               .CollectGoldTitle = text("CollectGoldTitle"),
                               .CollectGoldRuleTitle = text("CollectGoldRuleTitle"),
                               .CollectGoldRuleDescription = text("CollectGoldRuleDescription")});
}

void SeasonPassPresenter::Show() {
  isActive_ = true;
  SeasonPassView& view = view_->View();
  // The callbacks go in before the view is shown, because the view's Show runs the one that hides
  // the player bar at once.
  view.RegisterOnClickExitButtonEvent(onExit_);
  view.RegisterOnClickPurchaseButtonEvent(onPurchase_);
  view.RegisterOnHidePlayerInfoBar(onHidePlayerBar_);
  view.RegisterOnShowPlayerInfoBar(onShowPlayerBar_);
  view.Show();
}

void SeasonPassPresenter::Hide() {
  SeasonPassView& view = view_->View();
  view.Hide();
  // The rows are thrown away on hiding, so the content has to be built again after the next Show.
  view.ClearContentParent();
  isActive_ = false;
}

}  // namespace zandrel
