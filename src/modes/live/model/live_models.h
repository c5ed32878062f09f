// The live-stream draw event's state: its constants, the last answers of the event server, the steps that ask it, the
// three small files, and the story board that the story player and the history share.
#pragma once

#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "framework/time/date_time.h"
#include "net/protocols/modes/live_event.h"

namespace zandrel {

class AccountInfo;

class AIDrawEventDefine {
 public:
  // The host is hero 30044, one of the heroes who only tell stories: no player owns it.
  static constexpr int kHeroID = 30044;
  static constexpr CurrencyType kDonateCurrencyType = CurrencyType::Diamond;
  // A free comment, typed or a ready phrase, takes one comment coin.
  static constexpr CurrencyType kNormalCommentCurrencyType = CurrencyType::EventCoin2;
  static constexpr int kNormalCommentPrice = 1;
  // What a player's comment may not hold, since it would read as markup, a name or a cut in the story.
  static constexpr std::string_view kReplyBlockTexts = "<>|{}";
  static constexpr char kSplitContentSign = '|';
  static constexpr int kInputLimitByteAmount = 40;
  static constexpr int kInputLimitByteAmountWithExtra = 100;

  int GetHeroID() const { return kHeroID; }
  void SetHeroName(std::string name) { heroName_ = std::move(name); }
  const std::string& GetHeroName() const { return heroName_; }
  void SetNextLiveStateTime(DateTime time) { nextLiveStateTime_ = time; }
  DateTime GetNextLiveStateTime() const { return nextLiveStateTime_; }

 private:
  std::string heroName_;
  DateTime nextLiveStateTime_;
};

class GetEventInfoProtocolModel {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kNoLive = -1;

  // With no live at all the answer's times and flags are set aside.
  void SetPackage(GetEventInfoCommandResultPacket package);
  const GetEventInfoCommandResultPacket& GetPackage() const { return package_; }

  bool IsStreaming() const { return package_.Streaming; }
  const std::string& LiveTitle() const { return package_.Title; }
  int GetSessionID() const { return package_.SessionID; }
  bool HasNextLive() const { return package_.NextLiveInfo.has_value(); }
  DateTime GetLiveStartTime() const;
  DateTime GetLiveEndTime() const;
  // The current live's start until it ends, then the next one's; the end of time when none is announced.
  DateTime GetNextLiveStartTime(DateTime currTime) const;
  // The start of the live announced after the current one; the end of time when none is announced.
  DateTime GetAnnouncedLiveStartTime() const;

 private:
  GetEventInfoCommandResultPacket package_;
};

class UpdateStateProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(UpdateStateResultPacket package) { package_ = std::move(package); }
  void Clear() { package_ = {}; }
  const std::vector<Comment>& GetComments() const { return package_.Comments; }
  const std::vector<StoryRecord>& GetStoryHistory() const { return package_.StoryHistory; }
  const std::optional<AIDrawEventFreeGift>& GetFreeGift() const { return package_.FreeGift; }
  bool ShowLivePlayer() const { return package_.ShowLivePlayer; }
  int LivePlayerCount() const { return package_.LivePlayerCount; }
  DateTime GetFreeGiftEndTime() const;
  bool HasFreeGift(DateTime currTime) const;

 private:
  UpdateStateResultPacket package_;
};

// The first time an account opens the event it is shown the tips.
struct AIDrawEventTutorialTxtData {
  bool AlreadySeen = false;
  RECORD(AlreadySeen)
};
class AIDrawEventTutorialLocalTxtModel : public TxtModel<AIDrawEventTutorialTxtData> {
 public:
  static constexpr bool kAutoBind = true;
  AIDrawEventTutorialLocalTxtModel() : TxtModel("AIDrawEventTutorial.txt") {}

  void WriteDefaultData() const { Load(); }
  bool AlreadySeen() const { return Load().AlreadySeen; }
  void SetAlreadySeen(bool seen) const { Save({seen}); }
};

// Every gift claimed on this device, so that it is not offered again.
struct AIDrawEventGiftTxtData {
  std::vector<AIDrawEventFreeGift> Claimed;
  RECORD(Claimed)
};
class AIDrawEventGiftLocalTxtModel : public TxtModel<AIDrawEventGiftTxtData> {
 public:
  static constexpr bool kAutoBind = true;
  AIDrawEventGiftLocalTxtModel() : TxtModel("AIDrawEventGift.txt") {}

  void WriteDefaultData() const { Load(); }
  bool Claimed(const std::optional<AIDrawEventFreeGift>& gift) const;
  void ClaimGift(const AIDrawEventFreeGift& gift) const;
};

// The live and gift that the player's last comment counted for.
struct AIDrawEventCanClaimGiftTxtData {
  static constexpr int kNone = -9999;
  int SessionID = kNone;
  int EventID = kNone;
  bool AlreadySendMsg = false;
  RECORD(SessionID, EventID, AlreadySendMsg)
};
class AIDrawEventCanClaimGiftLocalTxtModel : public TxtModel<AIDrawEventCanClaimGiftTxtData> {
 public:
  static constexpr bool kAutoBind = true;
  AIDrawEventCanClaimGiftLocalTxtModel() : TxtModel("AIDrawEventCanClaimGift.txt") {}

  void WriteDefaultData() const { Load(); }
  // A new live, or none, forgets the gift and the comment.
  void SetSessionID(int id) const;
  // A new gift forgets the comment; the live's first keeps one sent before it was known.
  void SetEventID(int id) const;
  void SetAlreadySendMsg(bool sent) const;
  bool CheckCanClaimAward(int sessionID, int eventID) const;
};

// The steps of the event's calls. Each hands its answer to the callback registered last, which stays.
class GetEventInfoQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Send();
  void RegisterOnReceived(Callback<> onReceived) { onReceived_ = std::move(onReceived); }

 private:
  Inject<GetEventInfoCommand> command_;
  Inject<GetEventInfoProtocolModel> model_;
  Inject<AIDrawEventCanClaimGiftLocalTxtModel> canClaim_;
  Callback<> onReceived_;
};

class UpdateStateQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  // While one poll waits for its answer, another is not sent.
  void Send();
  void RegisterOnReceived(Callback<> onReceived) { onReceived_ = std::move(onReceived); }

 private:
  void OnReceived_(UpdateStateResultPacket answer);

  Inject<UpdateStateCommand> command_;
  Inject<UpdateStateProtocolModel> model_;
  Inject<AIDrawEventCanClaimGiftLocalTxtModel> canClaim_;
  Callback<> onReceived_;
  bool isWaiting_ = false;
};

// A refused or lost comment ends with `onFailed`, and nothing sends it again.
class AddNormalCommentQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Send(const std::string& content);
  void RegisterOnReceived(Callback<const AddNormalCommentResultPacket&> onReceived) {
    onReceived_ = std::move(onReceived);
  }
  void RegisterOnFailed(Callback<> onFailed) { onFailed_ = std::move(onFailed); }

 private:
  Inject<AddNormalCommentCommand> command_;
  Inject<AccountInfo> account_;
  Callback<const AddNormalCommentResultPacket&> onReceived_;
  Callback<> onFailed_;
};

// A refused or lost comment ends with `onFailed`, and nothing sends it again.
class AddSpecialCommentQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Send(const std::string& content, CommentType price);
  void RegisterOnReceived(Callback<const AddDonateCommentResultPacket&> onReceived) {
    onReceived_ = std::move(onReceived);
  }
  void RegisterOnFailed(Callback<> onFailed) { onFailed_ = std::move(onFailed); }

 private:
  Inject<AddDonateCommentCommand> command_;
  Inject<AccountInfo> account_;
  Callback<const AddDonateCommentResultPacket&> onReceived_;
  Callback<> onFailed_;
};

class ClaimFreeGiftQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  // A refused or lost claim ends with `onFailed`, and nothing sends it again.
  void Send(int rewardID);
  void RegisterOnReceived(Callback<int, const std::vector<PurchasePackDefine>&> onReceived) {
    onReceived_ = std::move(onReceived);
  }
  void RegisterOnFailed(Callback<> onFailed) { onFailed_ = std::move(onFailed); }

 private:
  Inject<ClaimFreeGiftCommand> command_;
  Callback<int, const std::vector<PurchasePackDefine>&> onReceived_;
  Callback<> onFailed_;
};

// The event server's language: tw, jp or en.
std::string LiveEventLanguage();

// The story records waiting to be played, and the one being played.
class StoryBoard {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kBeforeAll = std::numeric_limits<int>::min();
  static constexpr int kAfterAll = std::numeric_limits<int>::max();

  void AddNewRecords(const std::vector<StoryRecord>& records) {
    records_.insert(records_.end(), records.begin(), records.end());
  }
  bool HasRecord() const { return !records_.empty(); }
  // On an empty board these log and give an empty record.
  StoryRecord PeekNextRecord() const;
  StoryRecord PopNextRecord();
  void ClearRecords() { records_.clear(); }
  void SetCurrPlayingRecordID(int id) { currRecordID_ = id; }
  int GetCurrPlayingRecordID() const { return currRecordID_; }

 private:
  std::deque<StoryRecord> records_;
  int currRecordID_ = kBeforeAll;
};

// Reads a record's payload by its type. A record of no known type, or whose payload doesn't parse, is logged, and
// `RegisterOnUnreadable`'s callback hears of it, so that the story goes on past it.
class StoryRecordAnalyzer {
 public:
  void Analyze(const StoryRecord& record);

  void RegisterOnDecisionPointAnalyzed(Callback<int, const DecisionPoint&> action) {
    onDecisionPoint_ = std::move(action);
  }
  void RegisterOnActionAnalyzed(Callback<int, const ActionRecord&> action) { onAction_ = std::move(action); }
  void RegisterOnCommentFeedbackAnalyzed(Callback<int, const NormalFeedback&> action) {
    onCommentFeedback_ = std::move(action);
  }
  void RegisterOnPlayerCommentAnalyzed(Callback<int, const CommentRecord&> action) {
    onPlayerComment_ = std::move(action);
  }
  void RegisterOnUnreadable(Callback<int> action) { onUnreadable_ = std::move(action); }

 private:
  Callback<int, const DecisionPoint&> onDecisionPoint_;
  Callback<int, const ActionRecord&> onAction_;
  Callback<int, const NormalFeedback&> onCommentFeedback_;
  Callback<int, const CommentRecord&> onPlayerComment_;
  Callback<int> onUnreadable_;
};

}  // namespace zandrel
