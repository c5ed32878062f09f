// The bet wheel's define, its stakes and what its panel reads of them. The define is asked once a scene, and a player
// known to have joined the country event is not asked about it again.
#pragma once

#include <string>
#include <vector>

#include "modes/coin_event/model/coin_event.h"
#include "net/protocol_model.h"
#include "net/protocols/modes/coin_event.h"
#include "net/steps.h"
#include "offers/model/event_buttons.h"

namespace zandrel {

class AccountInfo;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class TimeUnitParser;

class GetBetWheelDefineProtocolModel : public ProtocolModel<GetBetWheelDefineResultPackage> {
 public:
  void SetPackage(GetBetWheelDefineResultPackage package);
  bool AlreadyRecord() const { return alreadyRecord_; }
  bool NeedToCheckIfRegistered() const { return package_.NeedToCheckIfRegistered; }
  const std::vector<BetLotSlotDefine>& GetSlots() const { return package_.Slots; }
  const std::vector<BetDefine>& GetBets() const { return package_.Bets; }
  int GetOneBetSpentCoins() const { return package_.OneBetSpentCoins; }
  const std::string& GetEndTime() const { return package_.EndDate; }
  const std::string& GetRankingBoardURL() const { return package_.RankingBoardURL; }
  void CheckIsDataValid() const;

 private:
  bool alreadyRecord_ = false;
};

class HasRegisteredCountryEventProtocolModel : public ProtocolModel<HasRegisteredCountryEventResultPackage> {
 public:
  // Once registered, always: a choice is never undone within a season.
  void SetPackage(HasRegisteredCountryEventResultPackage package);
  bool AlreadyRegister() const { return alreadyRegister_; }

 private:
  bool alreadyRegister_ = false;
};

using DrawBetWheelAwardProtocolModel = ProtocolModel<DrawBetWheelAwardResultPackage>;

class GetBetWheelDefineQueueCommand : public StoreStep<GetBetWheelDefineCommand, GetBetWheelDefineProtocolModel> {
 public:
  void Execute() override;
};

// Ends with whether the question was answered, not with the answer.
class HasRegisteredCountryEventQueueCommand : public RequestStep<HasRegisteredCountryEventCommand> {
 public:
  void Execute() override;
  void RegisterOnEndOfExecuted(Callback<bool> action) { onEndAnswered_ = std::move(action); }

 private:
  void OnAnswer_(const Result& result) override;

  Inject<HasRegisteredCountryEventProtocolModel> model_;
  Callback<bool> onEndAnswered_;
};

struct BetWheelRewardInfo {
  Sprite AwardSprite;
  std::string AwardContent;
  CommonAwardType AwardType = CommonAwardType::Credit;
};

struct BetWheelDisplayInfo {
  std::vector<BetWheelRewardInfo> RewardInfos;
};

struct BetWheelLanguageData {
  std::string RemainTimeTitle;
  std::string ExitButtonText;
  std::string MaxButtonText;
};

// The chosen stake is an index into the define's bets, held within them at every read.
class BetWheelModel {
 public:
  static constexpr bool kAutoBind = true;

  bool IsInProgress() const;
  // The page's red dot: the smallest stake can be paid.
  bool IsHintActive() const;
  void CheckIsDataValid() const;
  BetWheelLanguageData GetLanguageData() const;
  int GetEventCoin() const;
  std::string GetBettingRatio();
  int CurrentBetNumber();
  int CurrentBetID();
  int GetDrawCost();
  DrawButtonData GetDrawButtonData();
  int GetDrawSlotId() const { return draw_->GetPackage().DrawnSlotID; }
  std::string GetRemainTime() const;
  void DecBetIndex();
  void IncBetIndex();
  void MaxBet();
  void ResetBet() { currentBetIndex_ = 0; }
  // The awards at a stake, the define itself unchanged.
  static std::vector<std::vector<AwardDefine>> AwardsAtBet(const std::vector<BetLotSlotDefine>& slots, int betNumber);

 private:
  int MaxIndex_() const;
  void Clamp_();

  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> units_;
  Inject<AccountInfo> account_;
  Inject<GetEventButtonDefineProtocolModel> buttons_;
  Inject<GetBetWheelDefineProtocolModel> define_;
  Inject<DrawBetWheelAwardProtocolModel> draw_;
  int currentBetIndex_ = 0;
};

class DrawBetWheelAwardQueueCommand : public RequestStep<DrawBetWheelAwardCommand> {
 public:
  void RegisterOnEndOfExecuted(Callback<int> action) { onEndWithResult_ = std::move(action); }

 private:
  Request BuildRequest_() override { return {.BetID = wheel_->CurrentBetID()}; }
  void Store_(const Result& result) override { model_->SetPackage(result); }
  void OnAnswer_(const Result& result) override;

  Inject<DrawBetWheelAwardProtocolModel> model_;
  Inject<BetWheelModel> wheel_;
  Callback<int> onEndWithResult_;
};

}  // namespace zandrel
