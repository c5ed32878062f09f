#include "store/cash/recover_purchased_facade.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "app/platform/store_iap_facade.h"
#include "engine/text/markup.h"
#include "framework/files/files.h"
#include "framework/localization/localization.h"
#include "net/connection/network_procedure.h"
#include "net/protocols/common/call_result.h"
#include "offers/piggy_bank/piggy_bank_facade.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_types.h"
#include "store/cash/purchase_by_cash_facade.h"
#include "store/cash/recover_purchased.h"
#include "store/page/store_facade.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

using Records = RecordPurchaseHistoryTxtModel::Records;

}  // namespace

void RecoverPurchasedFacade::StartRecoverPurchasedFlow() {
  StartRun_();
  // The history is read first, lines that don't read set aside as it is written again and left for the restore to
  // tell, so that a history that can't be written, as another user's, stops the restore before the store hands
  // anything over. A payment whose receipt never reached the game is marked then, as the store hands it over again.
  // Records set aside in another user's copy, which the game may not take back, are told so too, by that copy and
  // whose it is, and the restore goes on once it is the game's user's.
  OnceSaving_([this, run = run_] {
    history_->KeepAnotherUsersCopies();
    history_->GetRecordPurchasedArray();
    history_->LeaveUnreadableToRestore();
    iap_->RestorePurchases([this, run](const std::vector<std::string>& settled) {
      if (run == run_)
        OnceSaving_([this, settled] {
          cash_->ForgetPendingIfSure();
          MarkSettled_(settled);
          Next_();
        });
    });
  });
}

// A run that starts over one that told the payments delivered unheard lets the start go on.
void RecoverPurchasedFacade::StartRun_() {
  ++run_;
  recoverCount_ = 0;
  unknownToldBefore_ = cash_->UnknownPaymentsTold();
  handled_.clear();
  lostClaims_.clear();
  settledBefore_.clear();
  if (std::exchange(isTellingUnheard_, false)) std::exchange(onToldUnheard_, {})();
}

// A history that can't be read now tells nothing yet: the restore tells those payments.
void RecoverPurchasedFacade::TellDeliveredUnheard(Callback<> then) {
  const std::optional<std::vector<std::string>>& settled = cash_->SettledAtStart();
  if (!settled) return then();
  StartRun_();
  try {
    MarkSettled_(*settled);
    for (const RecordPurchaseData& record : history_->GetRecordPurchasedArray()) {
      const Identity identity{record.IAPProductID, record.Payload};
      if (!settledBefore_.contains(identity)) handled_.insert(identity);
    }
  } catch (const FileErrorAt&) {
    settledBefore_.clear();
  }
  if (settledBefore_.empty()) return then();
  isTellingUnheard_ = true;
  onToldUnheard_ = std::move(then);
  GoOn_();
}

// A step that a failed save, or a read that failed now, stopped waits while the connection panel tells of it, and is
// taken again once the player has put it right and tried again, unless another run has started since.
void RecoverPurchasedFacade::OnceSaving_(const Callback<>& step) {
  try {
    step();
  } catch (const FileErrorAt&) {
    connection_->RunOnceSaving([this, step, run = run_] {
      if (run == run_) OnceSaving_(step);
    });
  }
}

// A paid record whose receipt the store knows to be settled was delivered, and only the answer was lost, as to a kill
// or after the start told it as waiting: it is not offered as undelivered, but asked of the server, which tells what
// its delivery gave, so that the player hears that it arrived and sees what it brought.
void RecoverPurchasedFacade::MarkSettled_(const std::vector<std::string>& settled) {
  const std::string playerId = account_->PlayerId();
  for (const RecordPurchaseData& record : history_->GetRecordPurchasedArray()) {
    if (!record.IsIAPSuccess || record.PlayerID != playerId ||
        std::ranges::find(settled, record.Payload) == settled.end())
      continue;
    LogInfo("Settled before its answer came: " + record.IAPProductID);
    settledBefore_.insert({record.IAPProductID, record.Payload});
  }
}

// The next record, after an answer: a history that can't be written now holds the run until Try Again, rather than
// failing the answer that was played.
void RecoverPurchasedFacade::GoOn_() {
  OnceSaving_([this] { Next_(); });
}

void RecoverPurchasedFacade::Next_() {
  dialog_->CloseDialog();
  history_->SetAsideOtherPlayersPurchases();
  // A record that the store has not marked paid waits for the store: it may still deliver that payment.
  const Records records = history_->GetRecordPurchasedArray();
  history_->LeaveUnreadableToRestore();
  const auto next = std::find_if(records.rbegin(), records.rend(), [this](const RecordPurchaseData& record) {
    return record.IsIAPSuccess && !handled_.contains({record.IAPProductID, record.Payload});
  });
  if (next == records.rend()) return End_();
  const Identity identity{next->IAPProductID, next->Payload};
  handled_.insert(identity);
  if (settledBefore_.contains(identity)) return Claim_(*next);
  const int run = run_;
  storePage_->ReadAll([this, run, identity] {
    if (run == run_) Open_(identity);
  });
}

void RecoverPurchasedFacade::Open_(const Identity& identity) {
  const Records records = history_->GetRecordPurchasedArray();
  const auto record = std::ranges::find_if(records, [&](const RecordPurchaseData& each) {
    return each.IsIAPSuccess && each.IAPProductID == identity.first && each.Payload == identity.second;
  });
  if (record == records.end()) return Next_();
  dialog_->RegisterOnNeedGain([this, claimed = *record] { Claim_(claimed); });
  dialog_->OpenDialog(*record);
}

void RecoverPurchasedFacade::Claim_(const RecordPurchaseData& record) {
  const int run = run_;
  resume_->Send(
      {.PurchaseDefine = record.PurchaseDefine, .Arg1 = record.Arg1, .Payload = record.Payload},
      [this, run, record](const ResumePurchaseResultPackage& answer) {
        if (run == run_) OnAnswer_(record, answer);
      },
      // The record stays; the player may claim it again, or a settled one at the next restore.
      [this, run, record](const std::exception&) {
        const Identity identity{record.IAPProductID, record.Payload};
        if (run == run_) lostClaims_.insert(identity);
        if (run == run_ && settledBefore_.contains(identity)) return GoOn_();
        dialog_->EnableClaim();
      });
}

void RecoverPurchasedFacade::OnAnswer_(const RecordPurchaseData& record, const ResumePurchaseResultPackage& answer) {
  ++recoverCount_;
  // A copy of a record whose delivery the player saw, as one set aside while its payment was recorded anew.
  const bool wasSeen = history_->WasDeliveredThisRun(record.Payload);
  const bool isDelivered =
      answer.Result == ResumePurchaseResult::Success || answer.Result == ResumePurchaseResult::HasPurchased;
  // A delivery is played whatever the history's disk answers: a record that can't be removed now goes on Try Again.
  if (isDelivered)
    OnceSaving_([this, record] { history_->RemovePurchasedProduct(record.IAPProductID, record.Payload); });
  // Settled by this run's claim whose answer was lost, or before this run: delivered, and no failure to tell. One
  // settled before is told as delivered, with what it gave.
  const Identity identity{record.IAPProductID, record.Payload};
  const bool isSettledBefore = answer.Result == ResumePurchaseResult::HasPurchased && settledBefore_.contains(identity);
  const bool isDeliveredUnheard =
      answer.Result == ResumePurchaseResult::HasPurchased && (lostClaims_.contains(identity) || isSettledBefore);
  if (answer.Result == ResumePurchaseResult::Success || isDeliveredUnheard) {
    // Delivered before this run, its rewards are in what the game has read since, and are listed, not counted again. As
    // the game starts, the next notice waits for the rewards to have played.
    const auto play = [this, awards = answer.Awards, isDeliveredUnheard, isSettledBefore, run = run_] {
      const bool waitsForRewards = isTellingUnheard_ && !awards.empty();
      if (!awards.empty()) {
        rewards_->RegisterOnFlowEndOnce([this, waitsForRewards, run] {
          onRewardsPlayed_();
          if (waitsForRewards && run == run_) GoOn_();
        });
        isSettledBefore ? rewards_->StartFlowOfHeld(awards) : rewards_->StartFlow(awards);
      }
      // Its rewards went with the lost answer: the balances are read again.
      if (isDeliveredUnheard) updateCurrency_->Execute();
      if (!waitsForRewards) GoOn_();
    };
    // Vouchers that came back for goods held already are told, with why, before they play.
    const auto tellPaidBack = [this, play, paidBack = VouchersPaidBack(answer.Awards)] {
      if (paidBack == 0) return play();
      dialogs_->ShowSimpleDialog(
          {.Content = texts_->GetTextByKey("PaidBackInVouchers", paidBack), .OnClickConfirm = play});
    };
    if (!isSettledBefore) return tellPaidBack();
    // What the delivery gave plays once: a copy whose delivery was seen is told as delivered alone. What no tile names
    // is named; a delivery that this run gave up on was not made while the game was closed.
    const std::string when =
        PurchaseByCashFacade::WasGivenUpThisRun(record.Payload) ? "DeliveredAnswerLost" : "DeliveredUnheard";
    const std::string named = NamedGoods_(record, answer);
    const std::string told = named.empty() ? texts_->GetTextByKey("PaidPurchase" + when)
                                           : texts_->GetTextByKey("PaidGoods" + when, EscapeMarkup(named));
    return dialogs_->ShowSimpleDialog(
        {.Content = isTellingUnheard_ ? told : texts_->GetTextByKey("ResumePurchaseAlreadyDelivered"),
         .OnClickConfirm = wasSeen ? Callback<>([this] { GoOn_(); }) : tellPaidBack});
  }
  // Goods the server delivered before are not a failure to try again: the player hears that they arrived. A claim that
  // the server refuses for good, with the restore's own code or the calls' common one, is a payment kept, which the
  // player hears of with the way to support, its record kept for the next restore; any other answer is a failure to
  // try again at the next restore.
  const bool isRefusedForGood =
      answer.Result == ResumePurchaseResult::ResumeFailed || static_cast<int>(answer.Result) == CallResult::kRefused;
  if (answer.Result == ResumePurchaseResult::HasPurchased || isRefusedForGood) {
    const bool isCommonRefusal = static_cast<int>(answer.Result) == CallResult::kRefused;
    LogError("ResumePurchase Failed, ResumePurchaseResult: " +
             (isCommonRefusal ? std::string("Refused") : EnumName(answer.Result)));
  } else {
    LogError(Format("Unknown ResumePurchaseResult: {0}", static_cast<int>(answer.Result)));
  }
  const auto goOn = [this] { GoOn_(); };
  if (isRefusedForGood) {
    return dialogs_->ShowSimpleDialog(
        {.Content = texts_->GetTextByKey("ResumePurchaseRefusedKept", EscapeMarkup(account_->PlayerId())),
         .OnClickConfirm = goOn});
  }
  const char* content =
      answer.Result == ResumePurchaseResult::HasPurchased ? "ResumePurchaseAlreadyDelivered" : "GetFailed";
  dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = content, .OnClickConfirm = goOn});
}

// A pass's tier, which its delivery shows no award of, and each hero or skin that the delivery brought, whose tile
// tells only how many.
std::string RecoverPurchasedFacade::NamedGoods_(const RecordPurchaseData& record,
                                                const ResumePurchaseResultPackage& answer) const {
  if (answer.Awards.empty()) return recordNames_->NameOf(record.PurchaseDefine);
  std::string names;
  for (const PurchasePackDefine& group : answer.Awards) {
    for (const AwardDefine& award : group.Awards) {
      const CommonAwardType type = award.Type();
      const bool isNamedOnlyHere = HeroAwardTypeChecker::IsHero(type) || type == CommonAwardType::HeroSkin ||
                                   type == CommonAwardType::PokerSkin || type == CommonAwardType::SkillBoardSkin ||
                                   type == CommonAwardType::BattleIntroSkin;
      if (isNamedOnlyHere) names += (names.empty() ? "" : ", ") + awards_->GetAwardName(award);
    }
  }
  return names;
}

void RecoverPurchasedFacade::End_() {
  dialog_->CloseDialog();
  if (recoverCount_ > 0) ReadDeliveriesAgain_();
  if (std::exchange(isTellingUnheard_, false)) return std::exchange(onToldUnheard_, {})();
  // Records that can't be read now are kept aside, and offered once they read; damaged ones, which never will, are
  // kept for support, the store handing over again what they paid for, which is recorded anew where its product names
  // its goods: the player hears of each, the damaged ones after the others where both lie aside, and in the notice of
  // a payment of no record where one has just been told. Otherwise the player who asked hears that nothing was
  // waiting, unless such a payment has just been told.
  const std::vector<std::string> damaged = history_->DamagedCopies();
  const auto tellDamaged = [this, damaged] {
    std::string names;
    for (const std::string& name : damaged) names += (names.empty() ? "" : ", ") + name;
    dialogs_->ShowSimpleDialog({.Content = texts_->GetTextByKey("ReplenishmentDamaged", EscapeMarkup(names),
                                                                EscapeMarkup(account_->PlayerId()))});
  };
  if (history_->HasRecordsUnreadableNow()) {
    DialogData unreadable{.UseMsgKey = true, .Content = "ReplenishmentUnreadable"};
    if (!damaged.empty()) unreadable.OnClickConfirm = tellDamaged;
    dialogs_->ShowSimpleDialog(unreadable);
  } else if (cash_->UnknownPaymentsTold() == unknownToldBefore_) {
    if (!damaged.empty()) {
      tellDamaged();
    } else if (handled_.empty()) {
      dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "ReplenishmentNothingWaits"});
    }
  }
  onFlowEndEvent_();
}

// What the deliveries changed, as a purchase's own delivery reads it again.
void RecoverPurchasedFacade::ReadDeliveriesAgain_() {
  cash_->OnDeliveredElsewhere();
  storePage_->ReadAll([this] {
    getSeasonPassInfo_->RegisterOnEndOfExecuted([this] {
      getMonthlyCardStates_->RegisterOnEndOfExecuted([this] {
        getMilestoneStates_->RegisterOnEndOfExecuted([this] { refresh_->RefreshStorePage(); });
        getMilestoneStates_->ExecuteDirectly();
      });
      piggyBank_->RefreshPiggyBank();
      getMonthlyCardStates_->Execute();
    });
    getSeasonPassInfo_->Execute();
  });
}

}  // namespace zandrel
