/*
 * Runs the season pass panel: it reads the pass, builds the rows, answers presses on rewards,
 * counts down to the next opening and the season's end, and carries a ticket purchase through to a
 * fresh pass. Work goes in steps: a callback is registered on a command, the command is executed,
 * and the next step starts in the callback, once the answer is in. The handlers share the player's
 * pass, the road of rewards and the season's record, and tell the facade of changes by callbacks.
 * Slots count from 0 along one road, premium slots after the normal ones.
 */
#include "rewards/season_pass/season_pass_handlers.h"

#include <algorithm>

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "app/model/purchase_records.h"
#include "app/model/season_info.h"
#include "app/model/time_unit_parser.h"
#include "app/store_observer.h"
#include "engine/base/checked.h"
#include "framework/audio/clips.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/rewards/season_pass.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_content.h"
#include "rewards/model/award_types.h"
#include "rewards/model/chest_parser.h"
#include "rewards/model/chest_tables.h"
#include "rewards/model/season_pass.h"
#include "rewards/season_pass/enter_season_pass_button.h"
#include "rewards/season_pass/season_pass_dialogs.h"
#include "rewards/season_pass/season_pass_views.h"
#include "rewards/widgets/flying_resources.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

// Both countdowns use this step: each round shows the time left and then schedules the next one.
constexpr float kCountdownSeconds = 1;

// Whole seconds from now to the time, truncated toward zero; negative once it has passed.
int SecondsUntil(const GameDateTimeRegulator& clock, const std::string& time) {
  return (clock.ConvertTextToDateTime(time) - clock.GetAccuracyServerTime()).WholeSeconds();
}

// Serves the choice of sound in Claim_. Chests are not in the list, as they bring sounds of their
// own.
bool IsCurrency(CommonAwardType type) {
  using enum CommonAwardType;
  constexpr CommonAwardType kCurrencies[] = {Credit,  Diamond,  ChestAccelerator, EventCoin,
                                             Materia, SkinCoin, HonorCoin,        PaidDiamond,
                                             Voucher, EvoCoin,  EventCoin2,       CountryEventCoin};
  return Contains(kCurrencies, type);
}

}  // namespace

void SeasonPassPanelHandler::SetUp() {
  // Levels are sold from within the panel's content, so the end of such a purchase has to come
  // back here for the rows to be built again.
  seasonPassContentBuilder_->RegisterOnEndOfPurchaseLevelEvent(
      {this, &SeasonPassPanelHandler::OnEndOfPurchaseLevelEvent});
}

void SeasonPassPanelHandler::ShowSeasonPassPanel() { Open_(std::nullopt); }

void SeasonPassPanelHandler::ShowSeasonPassPanelToTargetLevel(int targetLevel) { Open_(targetLevel); }

void SeasonPassPanelHandler::HidePanel() {
  seasonPassPresenter_->OnHidePerformanceEndEvent();
  // Stops the countdown to the next opening, which would otherwise run on behind the closed panel
  // and bring up its notice there.
  eventInvoker_.CancelAllInvoke();
}

void SeasonPassPanelHandler::RegisterOnPressContentEvent(Callback<int, bool, Vec2> action) {
  seasonPassContentBuilder_->RegisterOnSeasonContentPressEvent(std::move(action));
}

// Once an opening or the season's end has passed, the season's record is out of date: ask for it again first, or
// every opening would end at once. A record that came out of date already, the server not having moved on yet, is
// asked for again once its cool-down is over, and until then the panel opens on it.
void SeasonPassPanelHandler::Open_(std::optional<int> targetLevel) {
  // The old rows go at once, so that they cannot be pressed while the answers are on their way.
  seasonPassPresenter_->View().ClearContentParent();
  getSeasonPassInfoQueueCommand_->RegisterOnEndOfExecuted([this, targetLevel] {
    // The default target is worked out inside the lambda, after the pass has been read, so that
    // the panel scrolls by the claims the server holds now and not by those known at the call.
    const auto build = [this, targetLevel] { BuildContent_(targetLevel.value_or(GetMinimumAwardClaimSlot())); };
    if (!season_->IsOutdated(*gameDateTimeRegulator_) || !season_->MayAskAgain()) return build();
    getSeason_->RegisterOnEndOfExecuted([this, build] {
      // Has to come before build: the countdown that build starts asks CameOutdated, and without
      // this note a record that is still behind would bring up the notice of a change at once.
      season_->NoteWhetherItCameOutdated(*gameDateTimeRegulator_);
      build();
    });
    getSeason_->Execute();
  });
  getSeasonPassInfoQueueCommand_->Execute();
}

// Marks one claimed slot in place, without a rebuild, and then moves the claim animation on to the
// next slot. The animation is drawn from the pass, so the pass must have been read again first, as
// OnClaimed_ does.
void SeasonPassPanelHandler::UpdateSeasonContentEvent(int index, bool isPaid) {
  seasonPassPresenter_->View().SwitchCanClaimToClaimed(index, isPaid);
  UpdateContentAnim_();
}

// The facade also uses this after a refused claim. Unlike Open_ it asks the server for nothing and
// builds from the models as they stand, so they have to be fresh already.
void SeasonPassPanelHandler::OnEndOfPurchaseLevelEvent() {
  seasonPassPresenter_->View().ClearContentParent();
  BuildContent_(GetMinimumAwardClaimSlot());
}

// Without a ticket the level counts only as far as the season has opened: level 12 with open slot
// 9 gives 9, while a ticket holder gets 12.
int SeasonPassPanelHandler::GetPurchaseLv() const {
  if (info_->HasTicket()) return info_->GetLevel();
  return std::min(info_->GetLevel(), season_->GetOpenSlot());
}

// Picks the slot to scroll to. Without a ticket it is the last claimed free slot. With one it is
// the track that lags: free claimed to 12 and ticket to 7 gives 7, so the waiting ticket rewards
// come into view.
int SeasonPassPanelHandler::GetMinimumAwardClaimSlot() const {
  const int normal = info_->GetNormalAwardClaimSlot();
  if (!info_->HasTicket()) return normal;
  const int nextPremium = SlotAfter(info_->GetPremiumAwardClaimSlot());
  // A premium user who has finished the free track is taken to the premium rows. With 30 normal
  // slots, free claimed to 29 and premium to 31, the target is the slot after 31; the minimum
  // below could not lead past 29.
  if (info_->IsPremiumUser() && normal == road_->GetNormalAwardAmount() - 1 &&
      nextPremium >= road_->GetNormalAwardAmount())
    return nextPremium;
  return std::min(normal, info_->GetPaidAwardClaimSlot());
}

void SeasonPassPanelHandler::BuildContent_(int target) {
  // Fills in the header through the facade, which also sets up the ticket's dialog for an opening
  // from this panel.
  onBuildContentEvent_();
  seasonPassPresenter_->Initialize();
  SeasonPassView& view = seasonPassPresenter_->View();
  view.BuildContent(seasonPassContentBuilder_->BuildContentData());
  view.BuildPremiumContent(seasonPassContentBuilder_->BuildPremiumContentData(), road_->GetOverflowDefine());
  view.SetPremiumContentLocker(info_->IsPremiumUser());
  const int purchaseLevel = GetPurchaseLv();
  view.SetPurchaseLevelToTop(purchaseLevel);
  onBuildFooterHint_(purchaseLevel);
  // Comes after both builds, since the scrolling needs the rows in place.
  view.SetCurrentScrollingHeight(target);
  UpdateNextOpenDateInfo_();
  // The builder's data may go now that the view has been given both sets of rows.
  seasonPassContentBuilder_->ReleaseData();
  seasonPassPresenter_->Show();
  UpdateContentAnim_();
  // Comes last, so that the offer of gold opens over a panel that is already built and shown.
  CheckUnclaimedCollectCurrency_();
}

void SeasonPassPanelHandler::UpdateNextOpenDateInfo_() {
  const int seconds = SecondsUntil(*gameDateTimeRegulator_, season_->GetNextOpenDate());
  // At zero the notice takes the place of the next round: nothing is scheduled again, so it comes
  // up once, and confirming it closes the panel. A record that was already out of date on arrival
  // goes on ticking instead, or the panel could not stay open on it.
  if (seconds <= 0 && !season_->CameOutdated()) {
    return dialogObserver_->ShowSimpleDialog(
        {.UseMsgKey = true, .Content = "SeasonAwardIsChanged", .OnClickConfirm = [this] { HidePanel(); }});
  }
  seasonPassPresenter_->View().SetPurchaseLevelCountDown(timeUnitParser_->ParseDefaultTime(seconds),
                                                         season_->GetOpenSlot());
  eventInvoker_.Invoke(this, &SeasonPassPanelHandler::UpdateNextOpenDateInfo_, kCountdownSeconds);
}

// Gives each slot one of three states: out of reach, next to claim, or reached with nothing to do
// now. It reads the models afresh, so it can be run again after a claim without rebuilding the
// rows.
void SeasonPassPanelHandler::UpdateContentAnim_() {
  using enum SeasonPassAnimType;
  SeasonPassView& view = seasonPassPresenter_->View();
  const int normal = road_->GetNormalAwardAmount();
  const int level = info_->GetLevel();
  const int claimedFree = info_->GetNormalAwardClaimSlot();
  const int claimedTicket = info_->GetPaidAwardClaimSlot();
  const int claimedPremium = info_->GetPremiumAwardClaimSlot();
  const bool hasTicket = info_->HasTicket();
  for (int u = 0; u < normal; ++u) {
    // Without a ticket, open slot 9 and level 12 leave slots 10 to 12 idle although the level has
    // reached them. A ticket lifts that limit, and the idle slots then start at 13.
    if ((u > season_->GetOpenSlot() && !hasTicket) || u > level) {
      view.UpdateAnimation(u, Idle);
    } else if (u == SlotAfter(claimedFree) || (hasTicket && u == SlotAfter(claimedTicket))) {
      view.UpdateAnimation(u, Claim);
      // One slot can be next on both tracks, so the two sides are tested separately. With both
      // claimed to 7, the slot after it shows the animation on its free and its ticket side.
      if (u == SlotAfter(claimedFree)) view.ShowClaimRewardAnim(u, false);
      if (hasTicket && u == SlotAfter(claimedTicket)) view.ShowClaimRewardAnim(u, true);
    } else {
      // Covers slots already claimed as well as reached ones that wait for an earlier claim.
      view.UpdateAnimation(u, ReachLevel);
    }
  }
  // Slots count from 0, so with 30 normal slots both tracks have to be claimed through 29 before a
  // premium slot may be offered.
  const bool isAllUpperClaimed = claimedFree >= normal - 1 && claimedTicket >= normal - 1;
  for (int u = 0; u < road_->GetPremiumAwardAmount(); ++u) {
    // Here u counts premium rows, while the level and the claims count the whole road: with 30
    // normal slots, row 2 is slot 32.
    if (normal + u > level || !info_->IsPremiumUser()) {
      view.UpdatePremiumAnimation(u, Idle);
    } else if (isAllUpperClaimed && hasTicket && normal + u == SlotAfter(claimedPremium)) {
      view.UpdatePremiumAnimation(u, Claim);
      // Takes the place on the whole road, unlike the update above, which takes the row.
      view.ShowClaimRewardAnim(claimedPremium + 1, true);
    } else {
      view.UpdatePremiumAnimation(u, ReachLevel);
    }
  }
}

// Offers the last season's gold on each build for as long as the pass reports an amount other than
// 0. The claim is sent when the player confirms.
void SeasonPassPanelHandler::CheckUnclaimedCollectCurrency_() {
  if (info_->GetPreviousCollectCurrency() == 0) return;
  seasonPassClaimCollectGoldPresenter_->RegisterOnClickConfirmBtn([this] {
    claimSeasonPassOverflowCurrencyQueueCommand_->RegisterOnReceive(
        {this, &SeasonPassPanelHandler::OnOverflowClaimed_});
    claimSeasonPassOverflowCurrencyQueueCommand_->Execute();
  });
  seasonPassClaimCollectGoldPresenter_->OpenPanel();
}

// A refusal closes the dialog too, so that the panel can be left; the next build offers the gold again.
void SeasonPassPanelHandler::OnOverflowClaimed_(const AwardsAnswer& answer) {
  // Closed before the result is looked at, so that success and refusal both end the dialog.
  seasonPassClaimCollectGoldPresenter_->ClosePanel();
  if (answer.Result != CallResult::kSuccess) {
    return dialogObserver_->ShowSimpleDialog(
        {.UseMsgKey = true,
         .Content = answer.Result == ClaimSeasonPassOverflowCurrencyResult::kLoadPlayerDataFail ? "LoadPlayerDataFail"
                                                                                                : "GetFailed"});
  }
  claimRewardPerformanceObserver_->StartFlow(answer.Awards);
  // The empty callback takes the place of the build that Open_ registered on this command, so that
  // this read renews the pass without building the panel again.
  getSeasonPassInfoQueueCommand_->RegisterOnEndOfExecuted({});
  getSeasonPassInfoQueueCommand_->Execute();
}

void PressSeasonPassContentEventHandler::TriggerSeasonContentPressEvent(int index, bool isPaid, Vec2 parentPos) {
  // Kept in members because the steps that follow, the chest's window, the message and the claim,
  // all work on the slot pressed last.
  chosenAwardIndex_ = index;
  isPaidAward_ = isPaid;
  parentPos_ = parentPos;
  // Without a ticket a paid reward is locked whatever the level, and the message tells the player
  // to buy.
  if (isPaid && info_->GetSeasonPassTier() < 1) {
    popUpMsg_ = "SeasonPassBuyUnlockReward";
    return Locked_();
  }
  popUpMsg_ = "SeasonPassUnlockReward";
  const int normal = road_->GetNormalAwardAmount();
  const int level = info_->GetLevel();
  // The place on the road comes before isPaid: with 30 normal slots, index 30 and beyond use the
  // premium claims, and 0 to 29 those of the ticket or the free track.
  const int claimed = index > normal - 1 ? info_->GetPremiumAwardClaimSlot()
                      : isPaid           ? info_->GetPaidAwardClaimSlot()
                                         : info_->GetNormalAwardClaimSlot();
  // With 7 claimed and level 12, a press on 8 claims, on 10 asks for the earlier rewards first,
  // and on 13 is locked. Once the claims have caught up with the level, next is held at the level,
  // and that slot then counts as claimed in the line below.
  const int next = std::min(SlotAfter(claimed), level);
  // Already claimed: the button's sound and nothing more.
  if (index < next || index == claimed) return gameSoundPlayer_->Play(SoundClip::NormalButton);
  // A free slot also waits for its opening date unless the player has a ticket: with open slot 9,
  // slot 10 stays locked even at level 12.
  if (!info_->HasTicket() && index > season_->GetOpenSlot() && !isPaid) return Locked_();
  // A premium slot is the premium ticket's alone, and waits for every free and ticket reward, as its face says.
  if (index >= normal && !info_->IsPremiumUser()) return Locked_();
  if (index == next) {
    const bool isAllUpperClaimed =
        info_->GetNormalAwardClaimSlot() >= normal - 1 && info_->GetPaidAwardClaimSlot() >= normal - 1;
    // The first premium slot can be next by number while normal rewards are still unclaimed; these
    // have to be taken first.
    return index >= normal && !isAllUpperClaimed ? PleaseOrder_() : Claim_();
  }
  if (index <= level) return PleaseOrder_();
  Locked_();
}

void PressSeasonPassContentEventHandler::ShowChestInfo_() {
  // A locked or waiting reward can still be looked into, but just an AutoChest has a window to
  // open, placed at the position of the press.
  const StandardCommonAwardData award = road_->GetContent(chosenAwardIndex_, isPaidAward_);
  if (award.AwardType == CommonAwardType::AutoChest) {
    store_->OpenMiniChestInfo(ChestKindOfNumber(award.ItemId), parentPos_);
  }
}

void PressSeasonPassContentEventHandler::Locked_() {
  gameSoundPlayer_->Play(SoundClip::NormalButton);
  ShowChestInfo_();
  // The message chosen at the press fits normal slots and premium users. On a premium slot another
  // player is told to buy the best ticket, in place of the message set earlier.
  const bool isExplained = chosenAwardIndex_ < road_->GetNormalAwardAmount() || info_->IsPremiumUser();
  popUpMessagePresenter_->PopUpMessageWithKey(isExplained ? popUpMsg_ : "SeasonPassBuyBestUnlockReward");
}

void PressSeasonPassContentEventHandler::PleaseOrder_() {
  gameSoundPlayer_->Play(SoundClip::NormalButton);
  ShowChestInfo_();
  popUpMessagePresenter_->PopUpMessageWithKey("SeasonPassAwardPleaseOrder");
}

void PressSeasonPassContentEventHandler::Claim_() {
  // The sound is chosen and played before the claim is sent, so the press is answered without
  // waiting for the server.
  const StandardCommonAwardData award = road_->GetContent(chosenAwardIndex_, isPaidAward_);
  if (IsCurrency(award.AwardType)) gameSoundPlayer_->Play(SoundClip::MallCommodity);
  if (award.AwardType == CommonAwardType::Chest)
    gameSoundPlayer_->Play(chestParser_->GetSoundClipByChestId(award.ItemId));
  if (award.AwardType == CommonAwardType::AutoChest) {
    gameSoundPlayer_->Play(chestParser_->GetSoundClip(ChestKindOfNumber(award.ItemId)));
  }
  // The premium track is claimed by its place on the whole road.
  if (chosenAwardIndex_ < road_->GetNormalAwardAmount()) {
    return claimPassAwardCommand_->Send(
        {.IsTicketAward = isPaidAward_, .ClaimSlot = chosenAwardIndex_},
        [this](const ClaimPassAwardResultPackage& answer) { OnClaimed_(answer.Result, answer.AppliedAwards); });
  }
  claimPremiumPassAwardCommand_->Send(
      {.ClaimSlot = chosenAwardIndex_},
      [this](const ClaimPremiumPassAwardResultPackage& answer) { OnClaimed_(answer.Result, answer.AppliedAwards); });
}

void PressSeasonPassContentEventHandler::OnClaimed_(int result, const std::vector<PurchasePackDefine>& awards) {
  if (result != CallResult::kSuccess) {
    dialogObserver_->ShowSimpleDialog({.UseMsgKey = true, .Content = "GetFailed"});
    // A refusal may answer a claim that the server made before, its answer lost: the panel shows what it holds.
    getSeasonPassInfoQueueCommand_->RegisterOnEndOfExecuted(onClaimRefused_);
    return getSeasonPassInfoQueueCommand_->Execute();
  }
  // The awards are taken from the server's answer, not from the road, so the performance shows
  // what was really applied.
  claimRewardPerformanceObserver_->StartFlow(awards);
  // Index and side are copied into the callback, since another press could change the members
  // before the pass has been read.
  getSeasonPassInfoQueueCommand_->RegisterOnEndOfExecuted(
      [this, index = chosenAwardIndex_, isPaid = isPaidAward_] { onUpdateSeasonContentEvent_(index, isPaid); });
  getSeasonPassInfoQueueCommand_->Execute();
}

void PerformAddFlagHandler::RefreshEnterSeasonPassButtonWithFlyAnim(int increaseFlags) {
  // With no gain there is nothing to fly, so the button takes its present values at once.
  if (increaseFlags <= 0) return enterSeasonPassButtonPresenter_->RefreshEnterSeasonPassButtonDirectly();
  PerformFlyingResourceView& flights = performFlyingResourceView_->View();
  flights.PlayFlyingResource({.ResourceType = FlyingResourceType::Flag, .FlyItemAmount = increaseFlags});
  // Counting waits until the flags reach the button, so that the number does not rise before they
  // arrive.
  delayQueueEventTrigger_->Invoke([this, increaseFlags] { StartCounting_(increaseFlags); },
                                  flights.GetArriveTargetPassingTime(FlyingResourceType::Flag));
}

void PerformAddFlagHandler::StartCounting_(int flags) {
  tickerTapeTimerTool_.SetDuration(
      performFlyingResourceView_->View().GetAddingPerformDuration(FlyingResourceType::Flag));
  // One tick per flag: 5 flags make 5 ticks, spread over the duration set above.
  tickerTapeTimerTool_.SetTotalDots(flags);
  tickerTapeTimerTool_.RegisterOnTickEvent({this, &PerformAddFlagHandler::OnTick_});
  // The ticks only count up what the button displays; this last refresh puts the real level and
  // progress in their place.
  tickerTapeTimerTool_.RegisterOnEndEvent(
      [this] { enterSeasonPassButtonPresenter_->RefreshEnterSeasonPassButtonDirectly(); });
  tickerTapeTimerTool_.Start();
}

void PerformAddFlagHandler::OnTick_() {
  gameSoundPlayer_->Play(SoundClip::CoinDiamondUp);
  EnterSeasonPassButtonPresenter& button = *enterSeasonPassButtonPresenter_;
  const int level = button.GetCurrentDisplayLevel();
  const int exp = button.GetCurrentDisplayExp();
  // Works on the displayed values, one flag at a time. If the level needs 100, a step from 98
  // shows 99, and the next one shows the following level at 0.
  if (exp + 1 >= road_->GetRequiredExpByLevel(level)) return button.PerformUpdateSeasonPassAnim(level + 1, 0);
  button.PerformUpdateSeasonPassAnim(level, exp + 1);
}

void PurchaseSeasonPassHandler::OnClickPurchaseButtonEvent(int ticketType, const std::string& price) {
  ticketType_ = ticketType;
  const int goodsId = seasonPassInfoParser_->GetTicketIAPGoodsId(ticketType);
  // The goods id and ticket type go into the resume definition as well, so that a payment taken up
  // again later can be tied to the same ticket.
  purchaseByCashObserver_->StartFlow<PurchasePassTicketCommand>(
      {.IAPGoodsType = IAPProductType::Ticket,
       .IAPGoodsID = goodsId,
       .Price = price,
       // Tier 1 is the pass; tier 2, bought outright or as an upgrade, the Monarch Pass.
       .Name = localizationTextDefineModel_->GetTextByKey(ticketType == 1 ? "SeasonLuxuryTitle" : "SeasonMonarchTitle"),
       .ResumePurchaseDefine = ResumePurchaseDefineModel::BuildSeasonPassDefine(ticketType, goodsId)},
      *purchasePassTicketCommand_,
      [ticketType](const std::string& payload) {
        // Built once the flow hands over its payload, with the ticket type copied at the click, so
        // a later click cannot change what is claimed.
        return PurchasePassTicketPackage{.TicketTier = ticketType, .Payload = payload};
      },
      {this, &PurchaseSeasonPassHandler::OnPurchased_}, [this] { onPaymentKept_(); });
}

void PurchaseSeasonPassHandler::OnPurchased_(const PurchasePassTicketResultPackage& answer) {
  // A failure shows the result code in its message and returns before the reads, so the success
  // event is not raised.
  if (answer.Result != CallResult::kSuccess) {
    Log(LogLevelEnum::Fatal, "Server logic error. Please check purchase season pass ticket protocol logic.");
    return dialogObserver_->ShowSimpleDialog(
        {.Content = localizationTextDefineModel_->GetTextByKey("PurchaseFailedResumeAppErrorCode", answer.Result)});
  }
  // The tier is the one that the server holds, which may be past the ticket bought: a ticket delivered over the premium
  // ticket, or the premium ticket over the ticket, is paid back in whole or in part, which the pipeline has told from
  // the answer's vouchers.
  getSeasonPassInfoQueueCommand_->RegisterOnEndOfExecuted([this] {
    // The badge is the premium ticket's, as whenever the panel shows: the first tier's holder keeps the button, which
    // offers the upgrade, so that what stands behind the completion names no tier that was not bought.
    SeasonPassView& view = seasonPassPresenter_->View();
    info_->IsPremiumUser() ? view.ShowAlreadyPurchaseHint() : view.HideAlreadyPurchaseHint();
    // The currency is read after the pass and before the success event, so that listeners find
    // both renewed. Confirming the message then opens the panel on the new ticket.
    getPlayerCurrencyQueueCommand_->RegisterOnEndOfExecuted([this] {
      onPurchaseSuccessEvent_();
      dialogObserver_->ShowSimpleDialog(
          {.Content = localizationTextDefineModel_->GetTextByKey("PurchaseSuccess_1", std::string()),
           .OnClickConfirm = [this] { onOpenSeasonPassPanelEvent_(); }});
      refreshCurrencyWithFlyAnim_();
    });
    getPlayerCurrencyQueueCommand_->Execute();
  });
  getSeasonPassInfoQueueCommand_->Execute();
}

void DisplaySeasonPassPropertyHandler::DisplayInfoProperty() {
  SeasonPassView& view = seasonPassPresenter_->View();
  const SeasonPassInfoParser& rules = *seasonPassInfoParser_;
  DisplayTicketHint_();
  view.SetLevel(rules.GetNextLvMessage(), rules.GetLevelFrame(), rules.IsArriveMaximumLevel());
  const bool isCollecting = rules.IsCollectingGold();
  view.SetExpBarState(!isCollecting);
  // Once the player is collecting gold, the progress bar gives way to a gauge of two pairs:
  // progress towards one set, and gold gathered against its limit.
  if (isCollecting) {
    const OverflowDefine& overflow = road_->GetOverflowDefine();
    view.SetCollectGoldObj(info_->GetCurrentExp(), overflow.AmountOfOneSetExp, info_->GetCurrentCollectCurrency(),
                           overflow.AmountOfLimitCurrency, info_->IsPremiumUser());
  } else {
    view.SetExpBarProgress(rules.GetExpProgress());
    view.SetExpMessage(rules.GetExpProgressText());
  }
  view.SetSeasonName(getSeasonInfoProtocolModel_->GetSeasonName());
  view.SetSeasonSubName(getSeasonInfoProtocolModel_->GetSeasonSubName());
  // The dialog gets the names too, since it can be opened from the panel with no further
  // preparation.
  purchaseSeasonPassDialogPresenter_->SetSeasonName(getSeasonInfoProtocolModel_->GetSeasonName());
  purchaseSeasonPassDialogPresenter_->SetSeasonSubName(getSeasonInfoProtocolModel_->GetSeasonSubName());
  UpdateRemainTimeInformation_();
}

// Sets what the dialog needs and leaves the panel's level, progress and names alone, as no panel
// need be open behind it.
void DisplaySeasonPassPropertyHandler::DisplayInfoPropertyFromStore() {
  DisplayTicketHint_();
  purchaseSeasonPassDialogPresenter_->SetSeasonName(getSeasonInfoProtocolModel_->GetSeasonName());
  purchaseSeasonPassDialogPresenter_->SetSeasonSubName(getSeasonInfoProtocolModel_->GetSeasonSubName());
  UpdateRemainTimeInformation_();
}

void DisplaySeasonPassPropertyHandler::DisplayTicketHint_() {
  SeasonPassView& view = seasonPassPresenter_->View();
  // A premium user has nothing left to buy, so the dialog's paid state is not touched.
  if (info_->IsPremiumUser()) return view.ShowAlreadyPurchaseHint();
  view.HideAlreadyPurchaseHint();
  purchaseSeasonPassDialogPresenter_->SetPaidState(info_->HasTicket());
}

// One countdown feeds both the panel and the dialog, so the two show the same time.
void DisplaySeasonPassPropertyHandler::UpdateRemainTimeInformation_() {
  const int seconds = SecondsUntil(*gameDateTimeRegulator_, season_->GetNextSeasonTime());
  const std::string text = timeUnitParser_->ParseDefaultTime(seconds);
  seasonPassPresenter_->View().SetDeadline(text);
  purchaseSeasonPassDialogPresenter_->SetCountDownTimer(text);
  if (seconds > 0 || season_->CameOutdated()) {
    // Called on each round, once a second; the checks inside decide whether a request really goes
    // out.
    AskAgainWhileOutdated_();
    return eventInvoker_.Invoke(this, &DisplaySeasonPassPropertyHandler::UpdateRemainTimeInformation_,
                                kCountdownSeconds);
  }
  // No further round is scheduled here, so the notice comes up once. The flag stays set until it
  // is confirmed, and meanwhile the facade does not rebuild the panel for a new season.
  isTellingSeasonEnd_ = true;
  dialogObserver_->ShowSimpleDialog({.UseMsgKey = true, .Content = "SeasonAwardIsChanged", .OnClickConfirm = [this] {
                                       isTellingSeasonEnd_ = false;
                                       purchaseSeasonPassDialogPresenter_->Hide();
                                       seasonPassPresenter_->OnHidePerformanceEndEvent();
                                     }});
}

// A record that came out of date, the server not having moved on yet, counts from zero while the panel or the dialog
// shows it; so it is asked for again once its cool-down is over, for as long as they show, rather than read "0s" until
// the panel is opened again.
void DisplaySeasonPassPropertyHandler::AskAgainWhileOutdated_() {
  // The rounds come every second and an answer may take longer, so isAsking_ keeps a second
  // request from going out beside the first.
  if (isAsking_ || !season_->CameOutdated() || !season_->MayAskAgain()) return;
  // With neither the panel nor the dialog open, nobody sees the countdown, and no request is made.
  if (!seasonPassPresenter_->IsViewActive() && !purchaseSeasonPassDialogPresenter_->IsOpen()) return;
  isAsking_ = true;
  getSeason_->Send({}, [this](const GetCurrentSeasonPassInfoResultPackage& answer) {
    isAsking_ = false;
    // Stored before it is judged: the check that follows looks at the record just set. If that is
    // still behind, the countdown goes on and asks again after the cool-down; otherwise the facade
    // rebuilds an open panel.
    season_->SetPackage(answer);
    season_->NoteWhetherItCameOutdated(*gameDateTimeRegulator_);
    if (!season_->CameOutdated()) onSeasonMovedOn_();
  });
}

void SeasonPassFooterHintHandler::BuildFooterHintContent(int topPurchaseIndex) {
  // The band after the purchase level becomes the floor of the hint, below which scrolling back
  // does not take it.
  curLevel_ = seasonPassLevelSettingTable_->GetNextStartingLevel(topPurchaseIndex);
  SetFooterPrizeHint_();
}

void SeasonPassFooterHintHandler::OnUpdate(float) {
  // Waits for a first hint to have been set, and then follows the scrolling frame by frame while
  // the panel is shown.
  if (levelHint_ >= 0 && seasonPassPresenter_->IsViewActive()) SetFooterPrizeHint_();
}

// A band that reaches past the road names its last level. The footer numbers levels as the rows do, from 1.
void SeasonPassFooterHintHandler::SetFooterPrizeHint_() {
  const int scrolled =
      seasonPassLevelSettingTable_->GetNextStartingLevel(seasonPassPresenter_->View().GetCurrentScrollIndex());
  // With a floor of 15, a scrolled band of 10 gives 15 and one of 20 gives 20. On a road of 40
  // rewards a band of 45 is cut to slot 39, which the footer shows as 40.
  const int level =
      std::min(std::max(curLevel_, scrolled), getSeasonPassDefineProtocolModel_->GetTotalAwardAmount() - 1);
  // An unchanged level is skipped, since this runs each frame and would look up the award anew. An
  // empty road gives -1 and leaves the footer as it is.
  if (level == levelHint_ || level < 0) return;
  levelHint_ = level;
  // The hint shows the paid side of the slot, whether or not the player has a ticket.
  const AwardContentData content =
      commonAwardObserver_->GetAwardContentData(getSeasonPassDefineProtocolModel_->GetContent(level, true));
  seasonPassPresenter_->View().SetFooterPrizeHint(level + 1, content.AwardMessage, content.AwardIcon);
}

}  // namespace zandrel
