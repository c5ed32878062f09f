// The event quests: the rules over days and claims, the panel's first day and order, the steps' queue and sign-up, the
// server's checks of the claims, and the strip of days in every language.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "driver/screen.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/text.h"
#include "framework/localization/language.h"
#include "net/lanes.h"
#include "rewards/event_quests/event_quest_facade.h"
#include "rewards/event_quests/event_quest_presenters.h"
#include "rewards/model/event_quests.h"
#include "tests/support/lobby_test.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using enum EventQuestQuestState;
constexpr int kEvent = 900;

QuestSet Set(std::vector<EventQuestQuestState> states) {
  QuestSet set;
  for (int quest = 0; quest < Count(states); ++quest) set.Quests.push_back({quest + 1, 0, At(states, quest)});
  return set;
}

class EventQuestRules : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    Get<GetEventQuestDefineProtocolModel>().SetPackage(
        {{{.EventID = kEvent, .Type = EventQuestType::Period, .Days = 7, .ProgressRewards = {{3}, {6}, {9}, {12}}}}});
  }

  std::string In(double seconds) {
    return DateTimeConverter::ConvertDateTimeToServerFormat(
        Get<GameDateTimeRegulator>().GetAccuracyServerTime().AddSeconds(seconds));
  }

  void Store(int day, int progressClaimId, std::vector<QuestSet> sets) {
    Get<GetEventQuestStateProtocolModel>().SetPackage(
        {.EventID = kEvent, .Day = day, .ProgressClaimID = progressClaimId, .QuestSets = std::move(sets)});
  }

  const EventQuestParser& Parser() { return Get<EventQuestParser>(); }
};

TEST_F(EventQuestRules, OnlyTheDaysThatHaveComeCount) {
  const std::vector<QuestSet> week(7, Set({Locked, Locked}));
  for (const auto& [day, unlocked] : {std::pair{0, 2}, {3, 6}, {9, 14}}) {
    Store(day, 0, week);
    EXPECT_EQ(Count(Parser().GetUnlockedQuestSets(kEvent)), unlocked) << day;
  }

  Store(2, 4, {Set({Claimed}), Set({Claimable}), Set({})});
  EXPECT_TRUE(Parser().HasAnyClaimableReward(kEvent));
  // Five claimed on the days that have come, one more on a day to come: the second reward, for six, waits.
  std::vector<QuestSet> sets = {Set({Claimed, Claimed, Claimed}), Set({Claimed, Claimed, Locked}), Set({Claimed})};
  Store(2, 1, sets);
  EXPECT_FALSE(Parser().HasAnyClaimableReward(kEvent));
  sets[1].Quests[2].State = Claimed;
  Store(2, 1, sets);
  EXPECT_TRUE(Parser().HasAnyClaimableReward(kEvent));
  EXPECT_FALSE(Parser().HasAnyClaimableReward(kEvent + 1));
}

TEST_F(EventQuestRules, ThePanelOpensBetweenTheStartAndTheCloseBothLeftOut) {
  EventQuestState state{.EventID = kEvent, .StartTime = In(0), .EndTime = In(60), .CloseTime = In(120)};
  EXPECT_FALSE(Parser().IsEventActive(state));
  EXPECT_TRUE(Parser().IsInProgress(state));
  state.StartTime = In(-1);
  EXPECT_TRUE(Parser().IsEventActive(state));
  state.EndTime = In(-0.5);
  EXPECT_FALSE(Parser().IsInProgress(state));
  state.CloseTime = In(0);
  EXPECT_FALSE(Parser().IsEventActive(state));
}

TEST(EventQuestPanel, OpensOnTheFirstDayWithWorkLeftAndSortsClaimableFirst) {
  EventQuestState state{.Day = 3, .QuestSets = {Set({Claimed}), Set({Claimed, Locked}), Set({Locked})}};
  EXPECT_EQ(EventQuestPresenter::InitialDay(state), 2);
  state.QuestSets[1].Quests[1].State = Claimed;
  EXPECT_EQ(EventQuestPresenter::InitialDay(state), 3);
  state.Day = 9;
  EXPECT_EQ(EventQuestPresenter::InitialDay(state), 3);
  EXPECT_THAT(EventQuestPresenter::SortedQuestIds(Set({Locked, Claimed, Claimable, Locked}).Quests),
              testing::ElementsAre(3, 1, 4, 2));
}

// Midnight with the panel open: the new day's notice says that its quests are open, and the panel built again shows
// its tab open, from the server's state of the new day.
TEST_F(EventQuestRules, ANewDayWithThePanelOpenOpensItsTab) {
  Play(R"(tap novice_button
          wait event_quests
          expect days/tab[1]/lock
          server clock 11h
          server clock 59m
          wait @EventQuestRefresh 70
          tap @ButtonConfirm
          wait no days/tab[1]/lock 5
          expect days/tab[2]/lock
          expect event_quests/next_day "*3*")");
}

// With the server's clock half a minute behind the game's, its state at the game's midnight is still the day before's:
// the panel asks again once a minute, and opens the new day's tab once the server has moved on too.
TEST_F(EventQuestRules, ANewDayThatTheServerHasNotBegunYetIsAskedForOnceAMinute) {
  Play(R"(tap novice_button
          wait event_quests
          server skew -30s
          server clock 11h
          server clock 59m
          wait @EventQuestRefresh 70
          tap @ButtonConfirm
          wait 2
          expect days/tab[1]/lock)");
  const auto asks = [&](const std::string& script) {
    return std::ranges::count(CallsDuring([&] { Play(script); }), "GetSpecificEventQuestState");
  };
  EXPECT_EQ(asks("wait 50\nexpect days/tab[1]/lock"), 0);
  EXPECT_EQ(asks("wait no days/tab[1]/lock 15\nwait 50"), 1);
}

class EventQuestSteps : public ServerTest {};

TEST_F(EventQuestSteps, StatesAreAskedOneAtATimeAndAFailureHoldsUpNoneForGood) {
  auto& step = kernel_->Get<GetSpecificEventQuestStateQueueCommand>();
  std::vector<int> answered;
  for (const int event : {101, 999, 101})
    step.Execute(event, [&, event](const auto& answer) { answered.push_back(answer.Result == 0 ? event : -event); });
  server_.Settle();
  EXPECT_THAT(answered, testing::ElementsAre(101, -999, 101));

  // The failed request goes again once the player has confirmed the panel, and those behind it follow.
  server_.SetFault("GetSpecificEventQuestState", {devserver::Fault::Kind::Fail});
  step.Execute(101, [&](const auto&) { answered.push_back(1); });
  step.Execute(101, [&](const auto&) { answered.push_back(2); });
  server_.Settle();
  EXPECT_EQ(Count(answered), 3);
  kernel_->Get<ProtocolLanes>().RecoverFailedRequests();
  server_.Settle();
  step.Execute(101, [&](const auto&) { answered.push_back(3); });
  server_.Settle();
  EXPECT_THAT(answered, testing::ElementsAre(101, -999, 101, 1, 2, 3));
}

TEST_F(EventQuestSteps, ARefusedSignUpIsSentAgain) {
  auto& signUp = kernel_->Get<SignUpPeriodEventQuestQueueCommand>();
  int ends = 0;
  signUp.RegisterOnEnd([&] { ++ends; });
  server_.SetFault("SignUpPeriodEventQuest", {devserver::Fault::Kind::Refuse, 3});
  signUp.Execute({5, 7});
  server_.Settle();
  signUp.Execute({5, 7});
  server_.Settle();
  signUp.Execute({7, 5});
  server_.Settle();
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(CountRequests("SignUpPeriodEventQuest"), 2);
  signUp.Execute({5, 7, 9});
  server_.Settle();
  EXPECT_EQ(CountRequests("SignUpPeriodEventQuest"), 3);
}

TEST_F(EventQuestSteps, TheServerChecksEveryClaim) {
  EXPECT_NE(Call<ClaimEventQuestAwardCommand>({.EventID = 101, .Day = 1, .QuestID = 1}).Result, 0);
  server_.RunScriptCommand("event-quest-progress", {"101", "1", "0", "1"});
  EXPECT_NE(Call<ClaimEventQuestAwardCommand>({.EventID = 101, .Day = 2, .QuestID = 1}).Result, 0);
  const auto claimed = Call<ClaimEventQuestAwardCommand>({.EventID = 101, .Day = 1, .QuestID = 1});
  EXPECT_EQ(claimed.Result, 0);
  EXPECT_EQ(claimed.EventQuestState.QuestSets[0].Quests[0].State, Claimed);
  EXPECT_NE(Call<ClaimEventQuestAwardCommand>({.EventID = 101, .Day = 1, .QuestID = 1}).Result, 0);
  EXPECT_NE(Call<ClaimEventQuestProgressAwardCommand>({.EventID = 101}).Result, 0);
  for (const char* slot : {"1", "2"}) server_.RunScriptCommand("event-quest-claimed", {"101", "1", slot});
  const auto progress = Call<ClaimEventQuestProgressAwardCommand>({.EventID = 101});
  EXPECT_EQ(progress.Result, 0);
  EXPECT_EQ(progress.EventQuestState.ProgressClaimID, 1);
  const auto refused = Call<ClaimEventQuestProgressAwardCommand>({.EventID = 101});
  EXPECT_NE(refused.Result, 0);
  EXPECT_EQ(refused.EventQuestState.ProgressClaimID, 1) << "a refusal carries the state as it stands";
  EXPECT_EQ(Call<GetSpecificEventQuestStateCommand>({.EventID = 201}).Result, -1);
}

TEST_F(EventQuestSteps, APeriodEventHasADayForEachOfItsDaysAndEndingItEndsItsClaims) {
  server_.RunScriptCommand("period-event", {"302", "5"});
  Call<SignUpPeriodEventQuestCommand>();
  const auto defines = Call<GetPeriodEventQuestDefineCommand>().Defines;
  const auto define = std::ranges::find(defines, 302, &EventQuestDefine::EventID);
  ASSERT_NE(define, defines.end());
  EXPECT_EQ(define->Days, 5);
  EXPECT_EQ(Count(define->DailyQuests), 5);
  EXPECT_EQ(Count(Call<GetSpecificEventQuestStateCommand>({.EventID = 302}).EventQuestState.QuestSets), 5);

  server_.RunScriptCommand("event-quest-progress", {"302", "1", "0", "1"});
  server_.RunScriptCommand("period-event", {"302", "end"});
  const auto late = Call<ClaimEventQuestAwardCommand>({.EventID = 302, .Day = 1, .QuestID = 1});
  EXPECT_NE(late.Result, 0);
  EXPECT_TRUE(late.AppliedAwards.empty());
  EXPECT_EQ(late.EventQuestState.QuestSets[0].Quests[0].State, EventQuestQuestState::Claimable);
}

// A locked day's padlock and a day's red dot lie whole within its tab, and within the strip once the tab is in sight,
// clear of the day's label, in every language.
// No device's locale picks Malay, only the player's choice does: each language is recorded as that choice, and the game
// started again in it.
class EventQuestStripTest : public LobbyTest, public testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    LanguageLocalTxtModel().SetLanguage(GetParam());
    Restart();
    ASSERT_EQ(LanguageSetting::GetLanguage(), GetParam());
  }
};

TEST_P(EventQuestStripTest, EachDaysPadlockAndDotLieWholeInItsTabAndTheStrip) {
  Play("server event-quest-progress 101 1 1 5\ntap novice_button\nwait event_quests/days/tab[0]/dot\nwait 0.5");
  const auto within = [](const Rect& inner, const Rect& outer) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
  };
  const Rect strip = driver_.WaitFor("event_quests/days_frame").Rect().WorldRect();
  const std::vector<Object*> tabs = driver_.WaitFor("event_quests/days").Children();
  ASSERT_EQ(Count(tabs), 7);
  int padlocks = 0;
  int dots = 0;
  for (int day = 0; day < 7; ++day) {
    const Object& tab = *At(tabs, day);
    const Rect box = tab.Rect().WorldRect();
    EXPECT_TRUE(box.min.y >= strip.min.y && box.max.y <= strip.max.y) << day;
    const Object& label = *tab.Find("label");
    const Text& text = *label.Get<Text>();
    const TextLayout& layout = text.GetLayout();
    ASSERT_EQ(layout.Lines.size(), 1u) << day;
    const TextLayout::Line& line = layout.Lines.front();
    const Vec2 corner = text.LayoutCorner();
    const Rect ink = {label.Rect().ToWorld(corner + Vec2{layout.CaretX(line, line.FirstCharacter), -layout.Height}),
                      label.Rect().ToWorld(corner + Vec2{layout.CaretX(line, line.EndCharacter), 0})};
    for (const char* part : {"lock", "dot"}) {
      const Object* badge = tab.Find(part);
      if (!badge || !badge->IsActiveInHierarchy()) continue;
      ++(part == std::string_view("lock") ? padlocks : dots);
      const Rect edges = badge->Rect().WorldRect();
      EXPECT_TRUE(within(edges, box)) << part << " of day " << day + 1;
      EXPECT_TRUE(ink.Intersect(edges).IsEmpty()) << part << " of day " << day + 1 << " over " << text.GetText();
    }
  }
  EXPECT_EQ(padlocks, 6);
  EXPECT_EQ(dots, 1);
  EXPECT_THAT(FindBlemishes(), testing::IsEmpty());

  // Dragged to its end, the strip shows the seventh day whole, its padlock too.
  Play("swipe event_quests/days/tab[5] to event_quests/days/tab[1]\nwait 1");
  EXPECT_TRUE(within(tabs.back()->Find("lock")->Rect().WorldRect(), strip));
  EXPECT_TRUE(within(tabs.back()->Rect().WorldRect(), strip));
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, EventQuestStripTest,
                         testing::Values(Language::English, Language::Chinese, Language::SimpleChinese,
                                         Language::Vietnamese, Language::BahasaMelayu, Language::Indonesian,
                                         Language::Japanese, Language::Thai));

}  // namespace
}  // namespace zandrel
