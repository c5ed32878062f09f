// The box lottery: a board of 26 boxes, each an award, drawn one at a time until the board is empty and the
// replacement board takes its place; and milestones of the event's draws, claimed in order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/localization/language.h"
#include "net/protocol_model.h"
#include "net/protocols/modes/lotteries.h"
#include "net/steps.h"
#include "rewards/model/novice_login.h"

namespace zandrel {

class AccountInfo;

constexpr int kBoxLotteryBoxes = 26;

class GetLittleMaryAwardDefineProtocolModel : public ProtocolModel<GetLittleMaryAwardDefineResultPackage> {
 public:
  void SetPackage(GetLittleMaryAwardDefineResultPackage package);
  bool HasPackage() const { return hasPackage_; }
  const std::vector<DrawCountAwardDefine>& GetDrawCountAwardDefines() const { return package_.DrawCountAwardDefines; }
  const std::vector<AwardSet>& GetAwardSets() const { return package_.AwardSets; }

 private:
  bool hasPackage_ = false;
};

class GetLittleMaryDrawStateProtocolModel : public ProtocolModel<GetLittleMaryDrawStateResultPackage> {
 public:
  void SetPackage(GetLittleMaryDrawStateResultPackage package);
  bool HasPackage() const { return hasPackage_; }

 private:
  bool hasPackage_ = false;
};

// The four calls, each with one completion that its caller sets before each send.
class GetLittleMaryAwardDefineQueueCommand
    : public StoreStep<GetLittleMaryAwardDefineCommand, GetLittleMaryAwardDefineProtocolModel> {
 public:
  void RegisterOnReceive(Callback<> action) { RegisterOnEndOfExecuted(std::move(action)); }
};

class GetLittleMaryDrawStateQueueCommand
    : public StoreStep<GetLittleMaryDrawStateCommand, GetLittleMaryDrawStateProtocolModel> {
 public:
  void RegisterOnReceive(Callback<> action) { RegisterOnEndOfExecuted(std::move(action)); }
};

// A write that hands its caller the answer's `Result` and the answer.
template <class CommandType>
class ResultAnswerStep : public RequestStep<CommandType> {
 public:
  using Result = typename CommandType::Result;
  void RegisterOnReceive(Callback<int, const Result&> action) { onReceive_ = std::move(action); }

 private:
  void OnAnswer_(const Result& result) override {
    RequestStep<CommandType>::OnAnswer_(result);
    onReceive_(result.Result, result);
  }

  Callback<int, const Result&> onReceive_;
};

class DrawLittleMaryAwardQueueCommand : public ResultAnswerStep<DrawLittleMaryAwardCommand> {};

class ClaimLittleMaryDrawCountAwardQueueCommand : public ResultAnswerStep<ClaimLittleMaryDrawCountAwardCommand> {
 public:
  void Execute(int drawCount) { Send({.DrawCount = drawCount}); }
};

// The sets of the board in play, in slot order: the replacement board's or the default one's.
std::vector<AwardSet> BoardSets(bool isReplacedAward, const std::vector<AwardSet>& awardSets);
// Whether the draw made at this count of the event's draws empties its board.
inline bool EndsBoard(int drawCountBefore) { return drawCountBefore % kBoxLotteryBoxes == kBoxLotteryBoxes - 1; }

// How many milestones are claimed, from the draw count of the last claimed; a count that is no milestone is logged
// and read as those below it.
int ClaimedMilestones(const std::vector<int>& targets, int claimedDrawCount);
// Each milestone's state: claimed, then claimable once reached, else locked.
std::vector<NoviceLoginAwardClaimState> MilestoneStates(const std::vector<int>& targets, int claimedDrawCount,
                                                        int drawCount);

class BoxLotteryParser {
 public:
  static constexpr bool kAutoBind = true;

  // A draw can be paid, or a milestone waits.
  bool IsHintActive() const;

 private:
  Inject<GetLittleMaryAwardDefineProtocolModel> define_;
  Inject<GetLittleMaryDrawStateProtocolModel> state_;
  Inject<AccountInfo> account_;
};

// The events' titles in the player's language, by event id; id 0 is the fallback.
class BoxLotteryTitleLocalizationTable {
 public:
  static constexpr bool kAutoBind = true;

  void Add(int eventId, std::string title) { titles_[eventId] = std::move(title); }
  std::string GetBoxLotteryTitle(int eventId) const;
  // The first column the event id, the second its title; the first line is the header.
  void LoadLocalization(const std::string& fileName);

 private:
  std::map<int, std::string> titles_;
};

}  // namespace zandrel
