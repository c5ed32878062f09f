/*
 * Turns the event server's answers into state that the panels read, and keeps on file what must
 * outlast a run of the app. A queue command sends a request, stores the answer in its model or
 * hands it on, then calls its callback. Two answers also feed the file behind the free gift: the
 * event info sets its session and the state poll its gift, and a claim is allowed only when both
 * match and a comment was sent. Story records wait in the board in order of arrival, and the
 * analyzer turns one into a typed payload and a single callback.
 */
#include "modes/live/model/live_models.h"

#include <algorithm>
#include <variant>

#include "app/model/account_info.h"
#include "app/model/server_dates.h"
#include "engine/base/log.h"
#include "framework/localization/language.h"
#include "framework/records/json.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

void GetEventInfoProtocolModel::SetPackage(GetEventInfoCommandResultPacket package) {
  package_ = std::move(package);
  // With a live the answer is kept as it came. For kNoLive the fields below are overwritten, so
  // that code reading the raw package also finds no start, no stream and no next live; the title
  // stays.
  if (package_.SessionID != kNoLive) return;
  const std::string never = DateTimeConverter::ConvertDateTimeToServerFormat(DateTime::MinValue());
  package_.LiveStartTime = never;
  package_.LiveEndTime = never;
  package_.Streaming = false;
  package_.NextLiveInfo.reset();
}

DateTime GetEventInfoProtocolModel::GetLiveStartTime() const {
  if (package_.SessionID == kNoLive) return DateTime::MinValue();
  return DateTimeConverter::ConvertTextToDateTime(package_.LiveStartTime);
}

DateTime GetEventInfoProtocolModel::GetLiveEndTime() const {
  if (package_.SessionID == kNoLive) return DateTime::MinValue();
  return DateTimeConverter::ConvertTextToDateTime(package_.LiveEndTime);
}

DateTime GetEventInfoProtocolModel::GetNextLiveStartTime(DateTime currTime) const {
  // This test comes first: without an announced live the result is MaxValue even while the current
  // one still runs.
  if (!package_.NextLiveInfo) return DateTime::MaxValue();
  // With a live from 10:00 to 12:00 and the next at 20:00, 09:00 and 11:00 both give 10:00, and
  // 12:00 sharp gives 20:00.
  if (currTime < GetLiveEndTime()) return GetLiveStartTime();
  return GetAnnouncedLiveStartTime();
}

DateTime GetEventInfoProtocolModel::GetAnnouncedLiveStartTime() const {
  if (!package_.NextLiveInfo) return DateTime::MaxValue();
  return DateTimeConverter::ConvertTextToDateTime(package_.NextLiveInfo->StartTime);
}

DateTime UpdateStateProtocolModel::GetFreeGiftEndTime() const {
  return package_.FreeGift ? DateTimeConverter::ConvertTextToDateTime(package_.FreeGift->EndTime)
                           : DateTime::MinValue();
}

bool UpdateStateProtocolModel::HasFreeGift(DateTime currTime) const {
  return package_.FreeGift && GetFreeGiftEndTime() > currTime;
}

bool AIDrawEventGiftLocalTxtModel::Claimed(const std::optional<AIDrawEventFreeGift>& gift) const {
  if (!gift) return false;
  return std::ranges::any_of(Load().Claimed, [&](const AIDrawEventFreeGift& claimed) {
    // The end time is part of the match, so a gift offered again under the same IDs with a new end
    // counts as unclaimed.
    return claimed.EventID == gift->EventID && claimed.RewardID == gift->RewardID && claimed.EndTime == gift->EndTime;
  });
}

void AIDrawEventGiftLocalTxtModel::ClaimGift(const AIDrawEventFreeGift& gift) const {
  if (Claimed(gift)) return;
  Update([&](AIDrawEventGiftTxtData& data) { data.Claimed.push_back(gift); });
}

void AIDrawEventCanClaimGiftLocalTxtModel::SetSessionID(int id) const {
  AIDrawEventCanClaimGiftTxtData data = Load();
  // With session 5 on file, an answer of 5 keeps the gift and the comment, and 6 clears both.
  // kNoLive clears them each time, even if it is already on file.
  if (id != GetEventInfoProtocolModel::kNoLive && id == data.SessionID) return;
  Save({.SessionID = id, .EventID = AIDrawEventCanClaimGiftTxtData::kNone, .AlreadySendMsg = false});
}

void AIDrawEventCanClaimGiftLocalTxtModel::SetEventID(int id) const {
  AIDrawEventCanClaimGiftTxtData data = Load();
  if (id == data.EventID) return;
  // A comment sent before the live's first gift was seen counts for it, as the server counts it for the live.
  const bool isFirstGift = data.EventID == AIDrawEventCanClaimGiftTxtData::kNone;
  // From session 5 with no gift yet and a comment sent, gift 8 gives {5, 8, true}; gift 9 after it
  // gives {5, 9, false}, and a new comment is needed.
  Save({.SessionID = data.SessionID, .EventID = id, .AlreadySendMsg = isFirstGift && data.AlreadySendMsg});
}

void AIDrawEventCanClaimGiftLocalTxtModel::SetAlreadySendMsg(bool sent) const {
  AIDrawEventCanClaimGiftTxtData data = Load();
  if (sent == data.AlreadySendMsg) return;
  data.AlreadySendMsg = sent;
  Save(data);
}

bool AIDrawEventCanClaimGiftLocalTxtModel::CheckCanClaimAward(int sessionID, int eventID) const {
  const AIDrawEventCanClaimGiftTxtData data = Load();
  return data.SessionID == sessionID && data.EventID == eventID && data.AlreadySendMsg;
}

std::string LiveEventLanguage() { return ToLower(LanguageSetting::GetAILanguageAbbreviation()); }

void GetEventInfoQueueCommand::Send() {
  command_->Send({.Lang = LiveEventLanguage()}, [this](const GetEventInfoCommandResultPacket& answer) {
    model_->SetPackage(answer);
    canClaim_->SetSessionID(answer.SessionID);
    onReceived_();
  });
}

void UpdateStateQueueCommand::Send() {
  if (isWaiting_) return;
  isWaiting_ = true;
  // Both the answer and the failure clear the flag; a path that left it set would stop the polling
  // for good.
  command_->Send(
      {.Lang = LiveEventLanguage()}, [this](const UpdateStateResultPacket& answer) { OnReceived_(answer); },
      [this](const std::exception&) { isWaiting_ = false; });
}

void UpdateStateQueueCommand::OnReceived_(UpdateStateResultPacket answer) {
  isWaiting_ = false;
  // Any other result leaves the last good state in place, yet the callback still runs.
  if (answer.Result == CallResult::kSuccess) {
    // The gift's ID has to be read before the answer is moved into the model. An answer without a
    // gift leaves the stored ID alone.
    if (answer.FreeGift) canClaim_->SetEventID(answer.FreeGift->EventID);
    model_->SetPackage(std::move(answer));
  }
  onReceived_();
}

void AddNormalCommentQueueCommand::Send(const std::string& content) {
  command_->Send(
      {.Lang = LiveEventLanguage(), .Name = account_->Name, .Content = content},
      [this](const AddNormalCommentResultPacket& answer) { onReceived_(answer); },
      [this](const std::exception&) { onFailed_(); });
}

void AddSpecialCommentQueueCommand::Send(const std::string& content, CommentType price) {
  AddDonateCommentPacket request;
  request.Lang = LiveEventLanguage();
  request.Name = account_->Name;
  request.Content = content;
  request.Price = price;
  command_->Send(
      std::move(request), [this](const AddDonateCommentResultPacket& answer) { onReceived_(answer); },
      [this](const std::exception&) { onFailed_(); });
}

void ClaimFreeGiftQueueCommand::Send(int rewardID) {
  command_->Send(
      {.Lang = LiveEventLanguage(), .RewardID = rewardID},
      [this](const ClaimFreeGiftResultPacket& answer) { onReceived_(answer.Result, answer.AppliedAwards); },
      [this](const std::exception&) { onFailed_(); });
}

StoryRecord StoryBoard::PeekNextRecord() const {
  if (records_.empty()) {
    LogError("Should Not PeekNextRecord when no record, check if HasRecord first");
    return {};
  }
  return records_.front();
}

StoryRecord StoryBoard::PopNextRecord() {
  if (records_.empty()) {
    LogError("Should Not GetNextRecord when no record, check if HasRecord first");
    return {};
  }
  // Moved out first, since pop_front destroys the element.
  StoryRecord record = std::move(records_.front());
  records_.pop_front();
  return record;
}

void StoryRecordAnalyzer::Analyze(const StoryRecord& record) {
  // Read first, so that what a callback throws is not taken for an unreadable record.
  std::variant<std::monostate, DecisionPoint, ActionRecord, NormalFeedback, CommentRecord> payload;
  // A parse that throws leaves the payload at monostate, as does an unknown type, and both end in
  // onUnreadable_ below.
  try {
    switch (record.Type) {
      case StoryRecordType::DecisionPoint:
        payload = FromJson<DecisionPoint>(record.Content);
        break;
      case StoryRecordType::Action:
        payload = FromJson<ActionRecord>(record.Content);
        break;
      case StoryRecordType::CommentFeedback:
        payload = FromJson<NormalFeedback>(record.Content);
        break;
      case StoryRecordType::PlayerComment:
        payload = FromJson<CommentRecord>(record.Content);
        break;
      default:
        LogWarn(Format("Story record {0} is of no known type {1}", record.ID, static_cast<int>(record.Type)));
    }
  } catch (const JsonError& error) {
    LogWarn(Format("Story record {0} cannot be read: {1}", record.ID, error.what()));
  }
  // The payload holds one alternative, so one call to Analyze runs one callback. An Action record
  // with ID 12 goes to onAction_ if its content parses, and to onUnreadable_ with 12 if not.
  if (const auto* point = std::get_if<DecisionPoint>(&payload)) return onDecisionPoint_(record.ID, *point);
  if (const auto* action = std::get_if<ActionRecord>(&payload)) return onAction_(record.ID, *action);
  if (const auto* feedback = std::get_if<NormalFeedback>(&payload)) return onCommentFeedback_(record.ID, *feedback);
  if (const auto* comment = std::get_if<CommentRecord>(&payload)) return onPlayerComment_(record.ID, *comment);
  onUnreadable_(record.ID);
}

}  // namespace zandrel
