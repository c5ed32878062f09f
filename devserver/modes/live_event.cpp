// The event server of the live-stream draw event: lives that follow the clock, a story that writes itself while a live
// runs, other viewers who comment, the player's free and paid comments, and one free gift a live.
//
// Script steps: `server live start [IN] [FOR]` announces a live that starts in IN seconds (now, unless given) and
// lasts FOR (an hour), `server live end` ends the one running, `server live none` leaves no live scheduled at all (the
// answer's `SessionID` is then -1), `server live crowd N` has N viewers comment at once, `server live hide-gift` stops
// sending the gift, which can still be claimed, `server live broken` makes the story's next record one whose content
// does not parse.
#include <algorithm>
#include <string>
#include <vector>

#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "devserver/rewards/awards.h"
#include "engine/base/checked.h"
#include "framework/records/json.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/protocols/modes/live_event.h"

namespace zandrel::devserver {
namespace {

constexpr int kNoLive = -1;
constexpr double kLiveSeconds = 3600;
constexpr double kFirstLiveInSeconds = 2 * 3600;
constexpr double kBetweenLivesSeconds = 24 * 3600;
constexpr double kStoryStepSeconds = 25;
constexpr double kViewerCommentSeconds = 3;
constexpr double kGiftSeconds = 1800;
constexpr int kCommentsShown = 100;
constexpr int kGiftDiamonds = 10;
constexpr int kViewers = 240;

struct LiveSlot {
  int SessionID = kNoLive;
  DateTime Start;
  DateTime End;
  RECORD(SessionID, Start, End)
};

// The story and comments of the live that runs or ran last, `ToldSessionID`, written up to `StoryUpTo` and
// `CommentsUpTo`. They are kept once it has ended, until the next live begins.
struct LiveSchedule {
  bool Started = false;  // The first live is announced when the event is first asked about.
  bool NoLive = false;
  int LastSessionID = 0;
  LiveSlot Current;
  std::optional<LiveSlot> Next;
  int ToldSessionID = kNoLive;
  std::vector<StoryRecord> Story;
  std::vector<Comment> Comments;
  std::vector<NormalFeedback> Pending;  // Players' comments waiting for the host's answer.
  DateTime StoryUpTo;
  DateTime CommentsUpTo;
  int NextLine = 0;
  bool BreakNextRecord = false;
  bool HidesGift = false;  // Still paid, but no longer sent with the state.
  RECORD(Started, NoLive, LastSessionID, Current, Next, ToldSessionID, Story, Comments, Pending, StoryUpTo,
         CommentsUpTo, NextLine, BreakNextRecord, HidesGift)
};

struct LiveViewer {
  int CommentedSession = kNoLive;
  std::vector<int> ClaimedRewards;
  RECORD(CommentedSession, ClaimedRewards)
};

// Other viewers, whose names and words hold what markup is made of, to be drawn as typed.
constexpr std::string_view kViewerNames[] = {"<b>Rook</b>", "Mia{7}", "Fox|Hound", "Quill", "Tarn <3", "{Odo}"};
constexpr std::string_view kViewerWords[] = {"Go go go!",   "I <3 this story",    "{not a name}",
                                             "left|right",  "What happens next?", "<color=red>red</color>?",
                                             "Ha, classic", "Brave choice"};

struct StoryLine {
  HeroPortraitMoodType Mood;
  std::string_view Action;
  std::string_view Feel;
};
constexpr StoryLine kStory[] = {
    {HeroPortraitMoodType::Normal,
     "The lantern flickers as the caravan reaches the old bridge. |Rain drums on the planks.",
     "Stay close, everyone. {Quill} says the bridge holds, and I trust {Quill}."},
    {HeroPortraitMoodType::Confuse, "A map falls from a traveller's pack. |Half of it is blank.",
     "Blank? Who sells a map with no roads on it?"},
    {HeroPortraitMoodType::Shocked, "The bridge groans.| |A plank splits under the cart.",
     "Hold the horses! |Nobody move!"},
    {HeroPortraitMoodType::Happy, "The cart rolls onto solid stone at last.",
     "We made it! Drinks on me at the next inn."},
    {HeroPortraitMoodType::Sad, "The inn by the road is dark and shuttered.", "Closed. Of course it is closed."},
    {HeroPortraitMoodType::Thanks, "A farmer waves the caravan into her barn.", "Thank you, friend. We owe you one."},
};

DateTime Min(DateTime a, DateTime b) { return a < b ? a : b; }

bool IsStreaming(const LiveSchedule& schedule, DateTime now) {
  return schedule.Current.SessionID != kNoLive && schedule.Current.Start <= now && now < schedule.Current.End;
}

// `Current` is the live that runs, or the one to come; `Next` the one after it.
void ScheduleLive(LiveSchedule& schedule, DateTime start, double seconds) {
  schedule.Current = {.SessionID = ++schedule.LastSessionID, .Start = start, .End = start.AddSeconds(seconds)};
  schedule.Next = LiveSlot{.Start = start.AddSeconds(kBetweenLivesSeconds),
                           .End = start.AddSeconds(kBetweenLivesSeconds + kLiveSeconds)};
  schedule.StoryUpTo = start;
  schedule.CommentsUpTo = start;
}

std::string Payload(const auto& record) { return ToJson(record); }

void WriteRecord(Realm& realm, LiveSchedule& schedule) {
  const int id = schedule.Story.empty() ? 1 : schedule.Story.back().ID + 1;
  if (schedule.BreakNextRecord) {
    schedule.BreakNextRecord = false;
    schedule.Story.push_back({.ID = id, .Type = StoryRecordType::DecisionPoint, .Content = "{\"Mood\":"});
    return;
  }
  if (!schedule.Pending.empty()) {
    NormalFeedback feedback = schedule.Pending.front();
    schedule.Pending.erase(schedule.Pending.begin());
    const bool paid = feedback.T != CommentType::Normal;
    feedback.Feel = paid ? Format("{{{0}}}, thank you for the gift!|I will read it twice.", feedback.Name)
                         : Format("Ha, {{{0}}} has a point.", feedback.Name);
    feedback.Narrate = "The host leans towards the crowd.";
    feedback.Mood = paid ? HeroPortraitMoodType::Thanks : HeroPortraitMoodType::Happy;
    schedule.Story.push_back({.ID = id, .Type = StoryRecordType::CommentFeedback, .Content = Payload(feedback)});
    return;
  }
  const StoryLine& line = kStory[schedule.NextLine++ % std::size(kStory)];
  schedule.Story.push_back(
      {.ID = id,
       .Type = StoryRecordType::DecisionPoint,
       .Content = Payload(DecisionPoint{
           .Mood = line.Mood, .Action = std::string(line.Action), .Feel = std::string(line.Feel), .Plan = "go on"})});
  if (realm.Chance(0.3)) {
    schedule.Story.push_back({.ID = id + 1,
                              .Type = StoryRecordType::Action,
                              .Content = Payload(ActionRecord{.Name = "crowd", .Comment = "", .Response = "cheers"})});
  }
}

int NextCommentId(const LiveSchedule& schedule) {
  return schedule.Comments.empty() ? 1 : schedule.Comments.back().ID + 1;
}

void AddComment(LiveSchedule& schedule, std::string name, CommentType type, std::string content) {
  schedule.Comments.push_back(
      {.ID = NextCommentId(schedule), .Name = std::move(name), .Type = type, .Content = std::move(content)});
  if (std::ssize(schedule.Comments) > 4 * kCommentsShown) schedule.Comments.erase(schedule.Comments.begin());
}

// What the current live has said and its viewers have typed up to now, once it has begun; the live begins with its
// first record, and with a story of its own.
void Tell(Realm& realm, LiveSchedule& schedule, DateTime now) {
  if (now < schedule.Current.Start) return;
  if (schedule.ToldSessionID != schedule.Current.SessionID) {
    schedule.ToldSessionID = schedule.Current.SessionID;
    schedule.Story.clear();
    schedule.Comments.clear();
    schedule.Pending.clear();
    WriteRecord(realm, schedule);
  }
  const DateTime until = Min(now, schedule.Current.End);
  while (schedule.StoryUpTo.AddSeconds(kStoryStepSeconds) <= until) {
    schedule.StoryUpTo = schedule.StoryUpTo.AddSeconds(kStoryStepSeconds);
    WriteRecord(realm, schedule);
  }
  while (schedule.CommentsUpTo.AddSeconds(kViewerCommentSeconds) <= until) {
    schedule.CommentsUpTo = schedule.CommentsUpTo.AddSeconds(kViewerCommentSeconds);
    const int tier = realm.Chance(0.1) ? realm.Random(1, 4) : 0;
    AddComment(schedule, std::string(kViewerNames[realm.Random(0, std::ssize(kViewerNames))]),
               static_cast<CommentType>(tier), std::string(kViewerWords[realm.Random(0, std::ssize(kViewerWords))]));
  }
}

// Tells the lives up to now, and starts and ends them by the clock.
LiveSchedule& Advance(Realm& realm) {
  LiveSchedule& schedule = realm.State<LiveSchedule>();
  const DateTime now = realm.Now();
  if (!schedule.Started) {
    schedule.Started = true;
    ScheduleLive(schedule, now.AddSeconds(kFirstLiveInSeconds), kLiveSeconds);
  }
  if (schedule.NoLive) return schedule;
  Tell(realm, schedule, now);
  if (schedule.Current.End <= now && schedule.Next) {
    ScheduleLive(schedule, std::max(schedule.Next->Start, now),
                 (schedule.Next->End - schedule.Next->Start).TotalSeconds());
    Tell(realm, schedule, now);
  }
  return schedule;
}

std::vector<Comment> Newest(const LiveSchedule& schedule) {
  const auto from = schedule.Comments.end() - std::min<std::ptrdiff_t>(kCommentsShown, std::ssize(schedule.Comments));
  return {from, schedule.Comments.end()};
}

DateTime GiftEnd(const LiveSchedule& schedule) {
  return Min(schedule.Current.Start.AddSeconds(kGiftSeconds), schedule.Current.End);
}

std::optional<AIDrawEventFreeGift> GiftOf(const LiveSchedule& schedule) {
  if (schedule.Current.SessionID == kNoLive) return std::nullopt;
  return AIDrawEventFreeGift{
      .EndTime = TimeText(GiftEnd(schedule)),
      .RewardID = schedule.Current.SessionID * 100 + 1,
      .EventID = schedule.Current.SessionID * 10 + 1,
      .AwardDefine = {.AwardType = static_cast<int>(CommonAwardType::Diamond), .AwardNumber = kGiftDiamonds}};
}

GetEventInfoCommandResultPacket GetEventInfo(Account& account) {
  const LiveSchedule& schedule = Advance(account.GetRealm());
  const DateTime now = account.Now();
  GetEventInfoCommandResultPacket answer{.SessionID = schedule.NoLive ? kNoLive : schedule.Current.SessionID,
                                         .Streaming = !schedule.NoLive && IsStreaming(schedule, now),
                                         .Title = "The Caravan of Lanterns"};
  // With no live at all, the times are whatever the server last had: the client reads `SessionID` first.
  answer.LiveStartTime = TimeText(schedule.Current.Start);
  answer.LiveEndTime = TimeText(schedule.Current.End);
  if (schedule.Next && !schedule.NoLive)
    answer.NextLiveInfo = {TimeText(schedule.Next->Start), TimeText(schedule.Next->End)};
  return answer;
}

// Off air the answer holds the story of the live that ran last, and nothing else but its `Result` 0.
UpdateStateResultPacket UpdateState(Account& account) {
  const LiveSchedule& schedule = Advance(account.GetRealm());
  if (schedule.NoLive) return {};
  if (!IsStreaming(schedule, account.Now())) return {.StoryHistory = schedule.Story};
  std::optional<AIDrawEventFreeGift> gift = GiftOf(schedule);
  if (gift && (schedule.HidesGift || GiftEnd(schedule) <= account.Now())) gift.reset();
  return {.Comments = Newest(schedule),
          .StoryHistory = schedule.Story,
          .Position = "bridge",
          .Situation = "travelling",
          .FreeGift = gift,
          .ShowLivePlayer = true,
          .LivePlayerCount = kViewers + account.GetRealm().Random(0, 40)};
}

LiveSchedule& OnAir(Account& account) {
  LiveSchedule& schedule = Advance(account.GetRealm());
  if (schedule.NoLive || !IsStreaming(schedule, account.Now())) throw StatusError(StatusError::kBadRequest, "Off air");
  return schedule;
}

void Commented(Account& account, LiveSchedule& schedule, const std::string& name, CommentType type,
               const std::string& content) {
  if (content.empty()) throw StatusError(StatusError::kBadRequest, "An empty comment");
  AddComment(schedule, name, type, content);
  schedule.Pending.push_back({.Name = name, .Comment = content, .T = type});
  if (type != CommentType::Normal) {
    schedule.Story.push_back({.ID = schedule.Story.empty() ? 1 : schedule.Story.back().ID + 1,
                              .Type = StoryRecordType::PlayerComment,
                              .Content = Payload(CommentRecord{.Name = name, .T = type, .Content = content})});
  }
  account.State<LiveViewer>().CommentedSession = schedule.Current.SessionID;
}

AddNormalCommentResultPacket AddNormalComment(Account& account, const AddNormalCommentPacket& request) {
  LiveSchedule& schedule = OnAir(account);
  account.State<Wallet>().Spend(CurrencyType::EventCoin2, 1);
  Commented(account, schedule, account.State<Profile>().Name, CommentType::Normal, request.Content);
  return {.Comments = Newest(schedule)};
}

int DiamondsOf(CommentType tier) {
  switch (tier) {
    case CommentType::DonateTier1:
      return static_cast<int>(DonatePrice::Tier1);
    case CommentType::DonateTier2:
      return static_cast<int>(DonatePrice::Tier2);
    case CommentType::DonateTier3:
      return static_cast<int>(DonatePrice::Tier3);
    case CommentType::Normal:
      break;
  }
  throw StatusError(StatusError::kBadRequest, "No such tier");
}

AddDonateCommentResultPacket AddSpecialComment(Account& account, const AddDonateCommentPacket& request) {
  LiveSchedule& schedule = OnAir(account);
  account.State<Wallet>().Spend(CurrencyType::Diamond, DiamondsOf(request.Price));
  Commented(account, schedule, account.State<Profile>().Name, request.Price, request.Content);
  return {.Comments = Newest(schedule)};
}

// Paid once, to a player who has commented in this live.
ClaimFreeGiftResultPacket ClaimFreeGift(Account& account, const ClaimFreeGiftPacket& request) {
  const LiveSchedule& schedule = Advance(account.GetRealm());
  std::optional<AIDrawEventFreeGift> gift = GiftOf(schedule);
  if (!IsStreaming(schedule, account.Now()) || GiftEnd(schedule) <= account.Now()) gift.reset();
  LiveViewer& viewer = account.State<LiveViewer>();
  if (!gift || gift->RewardID != request.RewardID) return {.Result = ClaimFreeGiftResult::kNoGift};
  if (std::ranges::find(viewer.ClaimedRewards, gift->RewardID) != viewer.ClaimedRewards.end()) {
    return {.Result = ClaimFreeGiftResult::kAlreadyClaimed};
  }
  if (viewer.CommentedSession != schedule.Current.SessionID) return {.Result = ClaimFreeGiftResult::kNotCommented};
  viewer.ClaimedRewards.push_back(gift->RewardID);
  return {.AppliedAwards = GrantAwards(account, {gift->AwardDefine})};
}

void SteerLive(Realm& realm, const Words& words) {
  LiveSchedule& schedule = Advance(realm);
  const std::string& step = At(words, 0);
  const DateTime now = realm.Now();
  if (step == "start") {
    schedule.NoLive = false;
    const int in = words.size() > 1 ? ParseInt(At(words, 1)) : 0;
    ScheduleLive(schedule, now.AddSeconds(in), words.size() > 2 ? ParseInt(At(words, 2)) : kLiveSeconds);
  } else if (step == "end") {
    if (!IsStreaming(schedule, now)) throw std::runtime_error("No live is running");
    schedule.Current.End = now;
  } else if (step == "none") {
    schedule.NoLive = true;
  } else if (step == "crowd") {
    for (int i = 0; i < ParseInt(At(words, 1)); ++i) {
      AddComment(schedule, std::string(kViewerNames[i % std::ssize(kViewerNames)]), CommentType::Normal,
                 std::string(kViewerWords[i % std::ssize(kViewerWords)]));
    }
  } else if (step == "hide-gift") {
    schedule.HidesGift = true;
  } else if (step == "broken") {
    schedule.BreakNextRecord = true;
  } else {
    throw std::runtime_error(Format("No live step {0}", step));
  }
}

const Feature kLiveEvent([](Routes& routes) {
  routes.On<GetEventInfoCommand>(GetEventInfo);
  routes.On<UpdateStateCommand>(UpdateState);
  routes.On<AddNormalCommentCommand>(AddNormalComment);
  routes.On<AddDonateCommentCommand>(AddSpecialComment);
  routes.On<ClaimFreeGiftCommand>(ClaimFreeGift);
  routes.ScriptCommand("live", SteerLive);
});

}  // namespace
}  // namespace zandrel::devserver
