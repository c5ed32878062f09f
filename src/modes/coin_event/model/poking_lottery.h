// The poking lottery: covered cards poked one at a time, each showing its award, a row of special rewards that end the
// round, and milestones of the event's draws claimed in order. Its award define is kept on the device with the dates
// of the event it was fetched for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/files/txt_model.h"
#include "net/protocols/modes/lotteries.h"
#include "net/steps.h"
#include "offers/model/event_buttons.h"
#include "rewards/model/novice_login.h"

namespace zandrel {

class AccountInfo;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;

struct GetPokingAwardDefineRecordTxtData {
  std::string StartDate;
  std::string EndDate;
  GetPokingAwardDefineResultPackage Package;
  RECORD(StartDate, EndDate, Package)
};

class GetPokingAwardDefineTxtModel {
 public:
  static constexpr bool kAutoBind = true;

  // Loads the file if there is one; writes none.
  void WriteDefaultData();
  void DeleteFile();
  void ForceUpdate();
  void SetPackage(GetPokingAwardDefineResultPackage package);
  // No file was read, or the event's dates have moved since.
  bool IsNeedGetDefine() const;
  void CheckIsDataValid() const;
  const std::vector<PokingAwardDefine>& GetPokingAwardDefines() const;
  const std::vector<DrawCountAwardDefine>& GetDrawCountAwardDefines() const;

 private:
  Inject<GetEventButtonDefineProtocolModel> buttons_;
  std::optional<GetPokingAwardDefineRecordTxtData> record_;
  TxtModel<GetPokingAwardDefineRecordTxtData> file_{
      "GetPokingAwardDefineRecord.txt", FileForm::Items, {}, kMostKeptAnswerBytes};
  bool isLoadFileSucceed_ = false;
};

class GetPokingLotteryDrawInfoProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(GetPokingLotteryDrawInfoResultPackage package) { package_ = std::move(package); }
  bool HasPackage() const { return package_.has_value(); }
  // Its dates must be those of the event's button.
  void CheckIsDataValid() const;
  bool IsEventEnded() const;
  int GetDrawSpentCoins() const { return Package_().DrawSpentCoins; }
  int GetDrawCount() const { return Package_().DrawCount; }
  int GetClaimedDrawCount() const { return Package_().ClaimedDrawCountAwardID; }
  const std::vector<DrawnAward>& GetDrawnRewards() const { return Package_().DrawnAwards; }
  const std::vector<int>& GetDrawnPokingIDs() const { return Package_().DrawnPokingIDs; }
  const std::vector<int>& GetSpecialRewardPokingIDs() const { return Package_().SpecialAwards; }

 private:
  const GetPokingLotteryDrawInfoResultPackage& Package_() const;

  Inject<GameDateTimeRegulator> clock_;
  Inject<GetEventButtonDefineProtocolModel> buttons_;
  std::optional<GetPokingLotteryDrawInfoResultPackage> package_;
};

class GetPokingAwardDefineQueueCommand : public RequestStep<GetPokingAwardDefineCommand> {
 private:
  void Store_(const Result& result) override { record_->SetPackage(result); }

  Inject<GetPokingAwardDefineTxtModel> record_;
};

class GetPokingLotteryDrawInfoQueueCommand : public RequestStep<GetPokingLotteryDrawInfoCommand> {
 private:
  void Store_(const Result& result) override { model_->SetPackage(result); }

  Inject<GetPokingLotteryDrawInfoProtocolModel> model_;
};

class DrawPokingLotteryAwardQueueCommand : public RequestStep<DrawPokingLotteryAwardCommand> {
 public:
  void Send(int cardIndex) { RequestStep::Send({.SlotID = cardIndex}); }
  void RegisterOnReceive(Callback<const Result&> action) { RegisterOnReceivePackageEvent(std::move(action)); }
};

class ClaimPokingDrawCountAwardQueueCommand : public RequestStep<ClaimPokingDrawCountAwardCommand> {
 public:
  void Send(int drawCount) { RequestStep::Send({.DrawCount = drawCount}); }
  void RegisterOnReceive(Callback<const Result&> action) { RegisterOnReceivePackageEvent(std::move(action)); }
};

struct PokingLotteryMilestone {
  int TargetCount = 0;
  NoviceLoginAwardClaimState ClaimState = NoviceLoginAwardClaimState::Locked;
  zandrel::AwardDefine AwardDefine;
};

struct PokingLotteryDrawCountData {
  std::string Title;
  int DrawCount = 0;
  float Progress = 0;
  std::vector<PokingLotteryMilestone> Rewards;
};

// The bar of the event's draws and its milestones.
class PokingLotteryDrawCountParser {
 public:
  static constexpr bool kAutoBind = true;

  bool HasReward() const;
  PokingLotteryDrawCountData BuildDrawCountData() const;
  int GetRewardDrawCount(int index) const;
  // None once the last milestone is claimed.
  std::optional<int> GetCanClaimDrawCountIndex_() const;
  bool IsDrawCountRewardByOrder(int index) const { return GetCanClaimDrawCountIndex_() == index; }
  // Each milestone an equal share of the bar, filled from the one before.
  static float Progress(const std::vector<int>& targets, int drawCount);

 private:
  std::vector<int> Targets_() const;

  Inject<GetPokingAwardDefineTxtModel> record_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GetPokingLotteryDrawInfoProtocolModel> info_;
};

struct PokingLotteryDrawnRewardData {
  int CardIndex = 0;
  AwardDefine Reward;
};

class PokingLotteryBuilder {
 public:
  static constexpr bool kAutoBind = true;

  bool IsInProgress() const;
  void CheckIsDataValid() const;
  // The page's red dot: a milestone waits or a draw can be paid, while the event runs.
  bool HasReward() const;
  bool IsEventCoinEnoughToDraw() const;
  std::vector<PokingLotteryDrawnRewardData> GetDrawnRewardCardDatas() const;
  std::vector<AwardDefine> GetSpecialRewards() const;
  // The award that the card shows of what a draw granted.
  static AwardDefine ConverToFlipCardRewardData(const PurchasePackDefine& pack);
  float GetEventEndSeconds_() const;
  AwardDefine GetReward_(int pokingId) const;

 private:
  Inject<GetPokingAwardDefineTxtModel> record_;
  Inject<GetPokingLotteryDrawInfoProtocolModel> info_;
  Inject<AccountInfo> account_;
  Inject<PokingLotteryDrawCountParser> parser_;
  Inject<GetEventButtonDefineProtocolModel> buttons_;
  Inject<GameDateTimeRegulator> clock_;
};

}  // namespace zandrel
