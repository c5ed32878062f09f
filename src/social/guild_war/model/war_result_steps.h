// The player's last stronghold battle as the guild server holds it, the count of free fights again, and the calls that
// read them, upload the result, delete it or fight again.
#pragma once

#include "battle/model/damage_rank.h"
#include "framework/inject/inject.h"
#include "net/protocols/guild/war.h"
#include "net/protocols/rewards/battle_award.h"
#include "net/steps.h"
#include "social/guild/model/guild_cache.h"

namespace zandrel {

class AccountInfo;

// What the guild server holds of the player's last stronghold battle, until it is uploaded or deleted.
class GetStrongholdBattleResultLocalModel {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kNoResult = -99;

  void SetBattleResultFromServer(StrongholdBattleResult result, bool hasResult);
  void ClearHasReceivedResultFlag() { hasReceivedResultPacket_ = false; }
  bool CheckHasReceivedResultPacket() const { return hasReceivedResultPacket_; }
  bool CheckHasUnDisplayResult() const { return hasUnDisplayResult_; }

  const StrongholdBattleResult& GetBattleResult() const { return result_; }
  int GetErrorCode() const { return result_.ErrorCode; }
  int GetStrongholdId() const { return result_.StrongholdID; }
  int GetDeckId() const { return result_.DeckID; }
  int GetDamage() const { return result_.TotalDamage; }
  // A name that is no rank reads E.
  DamageRank GetDamageRank() const;
  BattleAwardDefine GetAwardDefine() const;

 private:
  StrongholdBattleResult result_{.ErrorCode = kNoResult, .StrongholdID = -1};
  bool hasUnDisplayResult_ = false;
  bool hasReceivedResultPacket_ = false;
};

struct RechallengeCountInfo {
  int MaxFreeCount = 0;
  int RemainFreeCount = 0;
  int ReChallengeDiamond = 0;
};

class GetReChallengeCountProtocolModel {
 public:
  static constexpr bool kAutoBind = true;
  void RecordInfo(RechallengeCountInfo info) { info_ = info; }
  int GetMaxFreeCount() const { return info_.MaxFreeCount; }
  int GetRemainFreeCount() const { return info_.RemainFreeCount; }
  int GetReChallengeDiamond() const { return info_.ReChallengeDiamond; }

 private:
  RechallengeCountInfo info_;
};

class GetReChallengeCountQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Execute(Callback<> onEnd);

 private:
  Inject<GetReChallengeCountCommand> command_;
  Inject<GetReChallengeCountProtocolModel> model_;
};

// At start-up and after each stronghold battle. A refusal stands for "nothing waits".
class GetStrongholdBattleResultQueueCommand : public RequestStep<GetStrongholdBattleResultCommand> {
  void Store_(const Result& result) override;
  Inject<GetStrongholdBattleResultLocalModel> model_;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
};

// The three writes on the held result: upload it, delete it, or fight again. Each answers its `Result`.
// A write whose answer was lost tells `onLost`, never sends again; the caller reads what the server did.
template <class CommandType, bool kWithTag>
class StrongholdResultWrite {
 public:
  static constexpr bool kAutoBind = true;
  void Execute(Callback<int> onEnd, Callback<> onLost = {});

 private:
  Inject<CommandType> command_;
  Inject<AccountInfo> accountInfo_;
};
class UploadStrongholdBattleResultQueueCommand
    : public StrongholdResultWrite<UploadStrongholdBattleResultCommand, true> {};
class DeleteErrorStrongholdBattleResultQueueCommand
    : public StrongholdResultWrite<DeleteErrorStrongholdBattleResultCommand, false> {};
class ReJoinStrongholdBattleQueueCommand : public StrongholdResultWrite<ReJoinStrongholdBattleCommand, false> {};

}  // namespace zandrel
