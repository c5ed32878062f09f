/*
 * Builds the contents that the challenge screens show, and answers the small questions they ask
 * about price, time and unlock. Given a challenge id, it looks up the definition and joins it with
 * localized texts, currency icons, the clock or the player's balances. It keeps no results between
 * calls, so a screen that stays open has to ask again to see a change.
 */
#include "modes/challenges/challenge_builder.h"

#include "app/model/account_info.h"
#include "app/model/arena_standing.h"
#include "app/model/currencies.h"
#include "app/store_observer.h"
#include "decks/model/hero_bag_parser.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"

namespace zandrel {

ChallengeCommonText ChallengeBuilder::GetCommonText() const {
  const auto text = [this](std::string_view key) { return texts_->GetTextByKey(key); };
  // ContinueText and NormalContinueText share one key, so a change to that text shows in both.
  return {.EntryFeeText = text("ChallengeEntryFee"),
          .FreeText = text("ChallengeFree"),
          .ContinueText = text("ChallengeContinue"),
          .InChallengeText = text("ChallengeNow"),
          .WinText = text("ChallengeWins"),
          .FinishText = text("ChallengeCompleted"),
          .NormalContinueText = text("ChallengeContinue"),
          .SeasonPassContinueText = text("ChallengePassFree"),
          .BuySeasonPassText = text("ChallengePurchase"),
          .SeasonPassText = text("SeasonPass"),
          .BattleText = text("ChallengeBattle")};
}

EventDurationType ChallengeBuilder::GetEventDurationType(const ChallengeDefine& define) const {
  return clock_->GetEventDurationType(define.StartDate, define.EndDate);
}

ChallengeMainContent ChallengeBuilder::GetChallengeContentData(int challengeID) const {
  ChallengeMainContent content{.Define = challenges_->GetChallengeDefine(challengeID)};
  content.CostSprite = currencies_->GetCurrencyIcon(content.Define.GoodsPayment.PaymentType);
  content.CommonText = GetCommonText();
  content.eventDurationType = GetEventDurationType(content.Define);
  // Only the caption is chosen here, not the time itself. An expired challenge keeps an empty
  // RemainTimeText.
  switch (content.eventDurationType) {
    case EventDurationType::Upcoming:
      content.RemainTimeText = texts_->GetTextByKey("ChallengeStartingTime");
      break;
    case EventDurationType::InProgress:
      content.RemainTimeText = texts_->GetTextByKey("ChallengeEndTime");
      break;
    case EventDurationType::Expired:
      break;
  }
  return content;
}

DetailContent ChallengeBuilder::GetChallengeDetail(int challengeID) const {
  DetailContent content{.Define = challenges_->GetChallengeDefine(challengeID)};
  content.CostSprite = currencies_->GetCurrencyIcon(content.Define.GoodsPayment.PaymentType);
  content.CommonText = GetCommonText();
  // A PlayerDeckID of -1 is the one value that leaves this false; 0 sets it like any other id.
  content.DeckNeedAssign = content.Define.PlayerDeckID != -1;
  content.CurrentDeckText = texts_->GetTextByKey("ChallengeUseYourBattleDeck");
  // Deck ids count from 0 and the shown number from 1, so deck 0 reads as 1.
  content.CurrentDeckNumber = bags_->GetCurrentDeckId() + 1;
  content.EditDeckText = texts_->GetTextByKey("ChallengeDeck");
  return content;
}

RewardContent ChallengeBuilder::GetChallengeRewardContent(int challengeID) const {
  RewardContent content{.Define = challenges_->GetChallengeDefine(challengeID)};
  content.CommonText = GetCommonText();
  content.BigRewardText = texts_->GetTextByKey("ChallengeWinReward", Count(content.Define.AwardDefines));
  content.Description = texts_->GetTextByKey("ChallengeAwardList");
  return content;
}

ChallengeDialogInfo ChallengeBuilder::GetChallengeContentInfo(int challengeID) const {
  const ChallengeDefine define = challenges_->GetChallengeDefine(challengeID);
  ChallengeDialogInfo info{
      .ChallengeID = define.ChallengeID, .IconID = define.Content.IconID, .Title = define.Content.Title};
  const std::string content = LocalizationRegulator::ParseRegulateContent(define.Content.Content);
  // This is a view into the string above, which therefore has to stay alive and unchanged through
  // the loop. The pieces are copied as they are added to Descriptions.
  std::string_view rest = content;
  // Each marker ends one paragraph, and the 5 below is the marker's length. Text with two markers
  // gives three paragraphs. Text without one gives a single paragraph, and a marker at the very
  // end leaves an empty last one, so Descriptions never comes back empty.
  for (std::size_t cut = rest.find("<div>"); cut != std::string_view::npos; cut = rest.find("<div>")) {
    info.Descriptions.emplace_back(rest.substr(0, cut));
    rest.remove_prefix(cut + 5);
  }
  info.Descriptions.emplace_back(rest);
  return info;
}

SimpleCconfirmPurchaseData ChallengeBuilder::GetPurchaseData(int challengeID) const {
  // Should the lookup return by value, binding a reference to its member still keeps the whole
  // definition alive until the function ends.
  const GoodsPayment& price = challenges_->GetChallengeDefine(challengeID).GoodsPayment;
  return {.Title = texts_->GetTextByKey("StoreConfirmTitle"),
          .Content = texts_->GetTextByKey("ChallengeAsk"),
          .PriceData = store_->GetGoodsPriceContent(price.PaymentType, price.Price)};
}

std::string ChallengeBuilder::GetCurrencyNotEnoughMessage(int challengeID) const {
  switch (challenges_->GetChallengeDefine(challengeID).GoodsPayment.PaymentType) {
    case CurrencyType::Diamond:
      return texts_->GetTextByKey("ChallengeNotEnoughGems");
    case CurrencyType::Credit:
      return texts_->GetTextByKey("ChallengeNotEnoughGold");
    default:
      return {};
  }
}

bool ChallengeBuilder::IsCurrencyNotEnough(int challengeID) const {
  const bool isDiamond = challenges_->GetChallengeDefine(challengeID).GoodsPayment.PaymentType == CurrencyType::Diamond;
  // Only the balance is picked here, diamonds for a diamond price and credits otherwise; the
  // verdict comes from ChallengeLocalModel.
  const int balance = isDiamond ? account_->CurrentDiamonds : account_->CurrentCredits;
  return challenges_->IsCurrencyNotEnough(challengeID, static_cast<float>(balance));
}

Color ChallengeBuilder::GetConsumeColor(const ChallengeDefine& define) const {
  const CurrencyType type = define.GoodsPayment.PaymentType;
  // The store is asked for a colour only for diamonds and credits; other currencies get plain
  // white.
  if (type != CurrencyType::Diamond && type != CurrencyType::Credit) return {1, 1, 1, 1};
  return store_->GetCurrencyTextColor(type, ToInt(define.GoodsPayment.Price));
}

// The result refers to an award inside the model's definitions, not to a copy, so use it before
// those definitions change.
const AwardDefine& ChallengeBuilder::GetAward(int challengeID, int awardIndex) const {
  const ChallengeDefine* define =
      FindBy(challenges_->GetAllChallengeDefines(), &ChallengeDefine::ChallengeID, challengeID);
  // An unknown id and an empty list end in the same exception. The check must come before the
  // clamp, whose upper bound would be -1 for an empty list, below its lower bound of 0.
  if (!define || define->AwardDefines.empty()) throw std::out_of_range("A challenge without awards has none to show");
  // With three awards, index 7 gives the last one, at 2, and index -1 gives the first.
  return At(define->AwardDefines, std::clamp(awardIndex, 0, Count(define->AwardDefines) - 1));
}

// The level itself is enough: rank 2 is still locked, rank 3 is open.
bool ChallengeBuilder::ChallengeIsUnLock() const { return arenaRank_->GetRank() >= challengUnLockLevel_; }

}  // namespace zandrel
