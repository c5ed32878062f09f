/*
 * Turns event definitions and stored event states into the quest panel and the two lobby side
 * buttons. For the panel, OpenPanel keeps the definition and banner, loads the view and lets
 * OnViewLoaded_ fill it in; after a claim, RebuildShownDay, BuildProgress and RefreshTabRedDot
 * redraw their parts from the state stored by then. Each button's Refresh decides between
 * OpenPanel and ClosePanel, for the novice and returning events after asking for their state. The
 * countdowns re-arm themselves on an EventInvoker, so they advance only while OnUpdate is called.
 * Claims and clicks leave through registered callbacks.
 */
#include "rewards/event_quests/event_quest_presenters.h"

#include <algorithm>

#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/rewards/event_quests.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

constexpr float kTimerStep = 1;

ClaimAwardState LookOf(EventQuestQuestState state) {
  switch (state) {
    case EventQuestQuestState::Claimable:
      return ClaimAwardState::EnableClaim;
    case EventQuestQuestState::Claimed:
      return ClaimAwardState::Claimed;
    default:
      return ClaimAwardState::Locked;
  }
}

// Any state other than claimable or claimed shares the middle rank, as it shares the locked look
// in LookOf.
int SortRank(EventQuestQuestState state) {
  switch (state) {
    case EventQuestQuestState::Claimable:
      return 0;
    case EventQuestQuestState::Claimed:
      return 2;
    default:
      return 1;
  }
}

}  // namespace

int EventQuestPresenter::InitialDay(const EventQuestState& state) {
  // The inner max keeps the clamp's bounds in order when there are no quest sets: the day is then
  // 1 and the loop below reads nothing. With 7 sets, a Day of 9 becomes 7.
  const int day = std::clamp(state.Day, 1, std::max(Count(state.QuestSets), 1));
  // With Day 3, day 1 fully claimed and one quest of day 2 still locked, this returns 2: a locked
  // quest holds the day back as much as a claimable one.
  for (int earlier = 1; earlier < day; ++earlier) {
    const auto& quests = At(state.QuestSets, earlier - 1).Quests;
    if (std::ranges::any_of(quests,
                            [](const QuestState& quest) { return quest.State != EventQuestQuestState::Claimed; }))
      return earlier;
  }
  return day;
}

std::vector<int> EventQuestPresenter::SortedQuestIds(const std::vector<QuestState>& states) {
  // Sorts a copy, since BuildQuests_ finds states by their position in the original. Quests 11
  // claimed, 12 locked, 13 claimable and 14 locked give 13, 12, 14, 11.
  std::vector<QuestState> sorted = states;
  std::ranges::stable_sort(sorted, {}, [](const QuestState& quest) { return SortRank(quest.State); });
  std::vector<int> ids;
  for (const QuestState& quest : sorted) ids.push_back(quest.QuestID);
  return ids;
}

// The sprite comes by value, so Reopen can pass sprite_ itself: the copy exists before the member
// is assigned. Both members must be set before Load, because OnViewLoaded_ reads them.
void EventQuestPresenter::OpenPanel(const EventQuestDefine& define, Sprite sprite) {
  define_ = define;
  sprite_ = std::move(sprite);
  view_->Load({this, &EventQuestPresenter::OnViewLoaded_});
}

void EventQuestPresenter::ClosePanel() {
  eventInvoker_.CancelAllInvoke();
  if (view_->IsViewInstantiated()) view_->View().Hide();
}

const EventQuestState* EventQuestPresenter::GetEventState() const { return states_->GetEventState(define_.EventID); }

void EventQuestPresenter::OnViewLoaded_() {
  const EventQuestState* state = GetEventState();
  if (!state) return;
  EventQuestView& view = view_->View();
  view.RegisterOnClickCloseBtn({this, &EventQuestPresenter::ClosePanel});
  view.SetBackgroundImage(sprite_);
  // The order follows the fields of EventQuestText. This has to come before the timer, tabs and
  // progress are built, as they all format with these texts.
  textData_ = {texts_->GetTextByKey("EventQuestTagsDay"), texts_->GetTextByKey("EventQuestCumulativeQuest"),
               texts_->GetTextByKey("ActivityActivityEnds"), texts_->GetTextByKey("ActivityTimeLeft"),
               texts_->GetTextByKey("EventQuestOpenRefresh")};
  view.SetText(textData_);
  view.SetTitle(titles_->GetEventQuestTitle(define_.EventID));
  UpdateTimerText_();
  // InitialDay is bounded by the state's quest sets, while tabs are made from the definition's
  // days. If it gives 5 and the definition has 3 days, day 3 is selected.
  shownDay_ = std::min(InitialDay(*state), std::max(define_.Days, 1));
  view.BuildTabs([this](int day) { BuildQuests_(day, false); }, define_.Days, parser_->GetCurrentDay(define_.EventID),
                 shownDay_);
  // Needs the tabs built above, because dots are set only on tabs that exist.
  RefreshTabRedDot();
  BuildQuests_(shownDay_, false);
  BuildProgress();
  view.Show();
}

void EventQuestPresenter::UpdateTimerText_() {
  const EventQuestState* state = GetEventState();
  if (!state) return;
  EventQuestView& view = view_->View();
  // Drops a pending tick first, so building an open panel again doesn't leave two countdowns
  // running.
  eventInvoker_.CancelAllInvoke();
  // Once the event is over the end text replaces the clock, and returning here without a new
  // Invoke ends the countdown.
  if (!parser_->IsInProgress(*state)) {
    view.SetTimer(textData_.EventEnd, "");
    return view.SetTextOfNextDayTimer("");
  }
  view.SetTimer(textData_.TimerTitle,
                timeTexts_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(std::string_view(state->EndTime))));
  // The last day has no next one to count down to. Otherwise the target is the coming midnight of
  // the server's date: at 22:30 on day 2, the text names day 3 with an hour and a half left.
  if (state->Day < define_.Days) {
    const DateTime now = clock_->GetAccuracyServerTime();
    view.SetTextOfNextDayTimer(
        Format(textData_.NextDayTitle, state->Day + 1) +
        timeTexts_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(now.Date().AddDays(1))));
  } else {
    view.SetTextOfNextDayTimer("");
  }
  eventInvoker_.Invoke(this, &EventQuestPresenter::UpdateTimerText_, kTimerStep);
}

void EventQuestPresenter::BuildQuests_(int day, bool keepSortAndScrollPos) {
  const EventQuestState* state = GetEventState();
  // Days count from 1 and the lists from 0. A day missing from either list leaves the shown day
  // and its rows as they were.
  if (!state || !HasIndex(define_.DailyQuests, day - 1) || !HasIndex(state->QuestSets, day - 1)) return;
  shownDay_ = day;
  const auto& defines = At(define_.DailyQuests, day - 1).Quests;
  const auto& quests = At(state->QuestSets, day - 1).Quests;
  // A rebuild after a claim reuses the recorded order, so a quest just claimed stays where it was
  // instead of dropping to the end. Choosing a tab sorts afresh.
  if (!keepSortAndScrollPos) questSortRecord_ = SortedQuestIds(quests);
  std::vector<EventQuestContentData> rows;
  for (const int questId : questSortRecord_) {
    const auto define = std::ranges::find(defines, questId, &QuestDefine::QuestID);
    if (define == defines.end()) continue;
    // The states line up with the day's definitions by position.
    const int slot = static_cast<int>(define - defines.begin());
    if (!HasIndex(quests, slot)) continue;
    const QuestState& quest = At(quests, slot);
    // Only a claimable quest gets a callback. It captures the row's own day, so it doesn't depend
    // on shownDay_. The progress text below must keep its slash, since the row view splits it
    // there to fill the bar.
    const bool canClaim = quest.State == EventQuestQuestState::Claimable;
    rows.push_back({questId, Format(descriptions_->GetEventQuestText(define->Type, define->SubType), define->Complete),
                    Format("{0}/{1}", quest.Progress, define->Complete), LookOf(quest.State), define->Award,
                    canClaim
                        ? Callback<>([this, day, questId] { onClaimEventQuestReward_(define_.EventID, day, questId); })
                        : Callback<>()});
  }
  view_->View().BuildQuests(rows, keepSortAndScrollPos);
}

void EventQuestPresenter::RebuildShownDay() { BuildQuests_(shownDay_, true); }

void EventQuestPresenter::RefreshTabRedDot() {
  const EventQuestState* state = GetEventState();
  if (!state) return;
  const int today = parser_->GetCurrentDay(define_.EventID);
  std::vector<bool> flags;
  for (int day = 1; day <= define_.Days; ++day) {
    // A day still to come gets no dot even if its state has something claimable. A day without a
    // quest set gets false rather than being skipped, so flags stay aligned with tabs.
    flags.push_back(day <= today && HasIndex(state->QuestSets, day - 1) &&
                    std::ranges::any_of(At(state->QuestSets, day - 1).Quests, [](const QuestState& quest) {
                      return quest.State == EventQuestQuestState::Claimable;
                    }));
  }
  view_->View().SetTabRedDots(flags);
}

// Only the first claimable reward claims; a later one asks for the order.
void EventQuestPresenter::BuildProgress() {
  const EventQuestState* state = GetEventState();
  if (!state) return;
  const int claimed = parser_->CountClaimedUnlockedQuests(define_.EventID);
  std::vector<int> targets;
  for (const ProgressReward& reward : define_.ProgressRewards) targets.push_back(reward.Target);
  EventQuestView& view = view_->View();
  view.BuildProgressTitleAndBar(claimed, targets);
  std::vector<NoviceLoginAwardData> slots;
  bool isFirstClaimable = true;
  for (int step = 0; step < Count(define_.ProgressRewards); ++step) {
    const ProgressReward& reward = At(define_.ProgressRewards, step);
    using enum NoviceLoginAwardClaimState;
    // ProgressClaimID works as the number of leading steps already claimed. With targets 3, 6 and
    // 9, a ProgressClaimID of 1 and 7 quests claimed, the steps are AlreadyClaim, CanClaim and
    // Locked.
    const NoviceLoginAwardClaimState look = step < state->ProgressClaimID ? AlreadyClaim
                                            : claimed < reward.Target     ? Locked
                                                                          : CanClaim;
    Callback<> onClaim;
    if (look == CanClaim) {
      // The exchange yields true once, for the lowest claimable step. The claim callback carries
      // only the event id, not a step, so a later slot shows the dialog instead of claiming.
      onClaim = std::exchange(isFirstClaimable, false)
                    ? Callback<>([this] { onClaimEventProgressReward_(define_.EventID); })
                    : Callback<>(
                          [this] { dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PleaseClaimByOrder"}); });
    }
    slots.push_back({reward.Target, look, reward.Award, std::move(onClaim)});
  }
  view.BuildProgressSlots(slots);
}

template <class View>
void LobbyEventQuestButtonPresenter<View>::SetUp() {
  // Reads define_ at the click, so the button leads to the event last given to OpenPanel.
  view_->RegisterOnClick([this] { onClick_(define_.EventID); });
  view_->SetTitle(texts_->GetTextByKey(View::kTitleKey));
  view_->Hide();
}

template <class View>
void LobbyEventQuestButtonPresenter<View>::OpenPanel(const EventQuestDefine& define) {
  define_ = define;
  const EventQuestState* state = states_->GetEventState(define.EventID);
  if (!state || !parser_->IsInProgress(*state)) return ClosePanel();
  // The dot is worked out here and not on the timer's ticks, so it changes only when OpenPanel
  // runs again.
  view_->SetNotification(parser_->HasAnyClaimableReward(define.EventID));
  eventInvoker_.CancelAllInvoke();
  UpdateTimer_();
}

template <class View>
void LobbyEventQuestButtonPresenter<View>::ClosePanel() {
  eventInvoker_.CancelAllInvoke();
  view_->Hide();
}

template <class View>
void LobbyEventQuestButtonPresenter<View>::UpdateTimer_() {
  const EventQuestState* state = states_->GetEventState(define_.EventID);
  // A missing state counts as no time left, so the button closes just as it does when the event
  // ends.
  const int seconds = state ? clock_->GetRemainSecondWithServerTime(std::string_view(state->EndTime)) : 0;
  if (seconds < 1) return ClosePanel();
  view_->SetRemainTime(timeTexts_->ParseDefaultTime(seconds));
  view_->Show();
  eventInvoker_.Invoke(this, &LobbyEventQuestButtonPresenter::UpdateTimer_, kTimerStep);
}

// The template's bodies live in this source file, so a button for another view type needs its own
// instantiation here.
template class LobbyEventQuestButtonPresenter<LobbyNoviceQuestButtonView>;
template class LobbyEventQuestButtonPresenter<LobbyReturningPlayerQuestButtonView>;

void LobbyNoviceQuestButtonFacade::Refresh() {
  if (!defines_->HasNewbieEventQuest()) return ClosePanel();
  // Registered before Execute, so the handler is in place whenever the answer comes.
  getNoviceState_->RegisterOnEndOfExecuted({this, &LobbyNoviceQuestButtonFacade::OnRecvNoviceEventState_});
  getNoviceState_->Execute();
}

// An event whose definition the client lacks has nothing to show.
void LobbyNoviceQuestButtonFacade::OnRecvNoviceEventState_(int result, int eventId) {
  if (result != CallResult::kSuccess || !defines_->HasDefine(eventId)) return ClosePanel();
  OpenPanel(defines_->GetDefine(eventId));
}

void LobbyReturningPlayerQuestButtonFacade::Refresh() {
  const EventQuestDefine& define = defines_->GetReturningPlayerEventDefine();
  if (!defines_->HasReturningEventQuest() || define.EventID < 0) return ClosePanel();
  // The definition is captured as a copy, so the answer doesn't depend on the model's reference
  // staying valid. Any result but kNoSuchEvent goes on to OpenPanel, which closes the button
  // itself if no state is stored.
  getState_->Execute(define.EventID, [this, define](const GetSpecificEventQuestStateResultPackage& answer) {
    if (answer.Result == GetSpecificEventQuestStateResult::kNoSuchEvent) return ClosePanel();
    OpenPanel(define);
  });
}

}  // namespace zandrel
