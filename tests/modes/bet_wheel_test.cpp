// The bet wheel: its stakes, the awards at a stake, its checks, the registration question and the local server's wheel.
#include <gmock/gmock.h>

#include "app/model/account_info.h"
#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "devserver/modes/coin_event/coin_event.h"
#include "devserver/modes/country_event.h"
#include "engine/app/app.h"
#include "engine/widgets/image.h"
#include "framework/localization/localization.h"
#include "framework/random/random.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "heroes/model/hero_ids.h"
#include "modes/coin_event/bet_wheel/bet_wheel_facade.h"
#include "modes/coin_event/bet_wheel/bet_wheel_views.h"
#include "modes/coin_event/model/bet_wheel.h"
#include "net/protocols/lobby/lobby.h"
#include "tests/support/lobby_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

TEST(BetWheel, AStakeMultipliesTheAwardsShownAndNotTheDefine) {
  const std::vector<BetLotSlotDefine> slots{{.SlotID = 0, .AwardDefines = {{.AwardType = 0, .AwardNumber = 30}}},
                                            {.SlotID = 1, .AwardDefines = {{.AwardNumber = 2}, {.AwardNumber = 7}}}};
  const auto shown = BetWheelModel::AwardsAtBet(slots, 5);
  EXPECT_EQ(shown[0][0].AwardNumber, 150);
  EXPECT_EQ(shown[1][1].AwardNumber, 35);
  EXPECT_EQ(slots[0].AwardDefines[0].AwardNumber, 30);
  EXPECT_EQ(BetWheelModel::AwardsAtBet({{.AwardDefines = {{.AwardNumber = 1 << 30}}}}, 10)[0][0].AwardNumber,
            std::numeric_limits<int>::max());
}

TEST(BetWheel, ADefineNeedsItsSlotsAndItsBets) {
  LogCapture errors(LogLevelEnum::Error);
  GetBetWheelDefineProtocolModel define;
  const auto failure = [&] {
    try {
      define.CheckIsDataValid();
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  EXPECT_EQ(failure(), "package_ Not Exist");
  define.SetPackage({.Slots = {{}}});
  EXPECT_EQ(failure(), "package_.Bets Not Exist");
  define.SetPackage({.Bets = {{1, 1}}});
  EXPECT_EQ(failure(), "package_.Slots Not Exist");
  define.SetPackage({.Slots = {{}}, .Bets = {{1, 1}}});
  EXPECT_EQ(failure(), "");
}

TEST(BetWheel, ARegistrationOnceSeenStays) {
  HasRegisteredCountryEventProtocolModel model;
  model.SetPackage({.Registered = false});
  EXPECT_FALSE(model.AlreadyRegister());
  model.SetPackage({.Registered = true});
  model.SetPackage({.Registered = false});
  EXPECT_TRUE(model.AlreadyRegister());
}

// However many slots the define holds, the wheel has as many slices, and a spin to any of them comes to rest with the
// pointer (at the top) well inside that slice as it is drawn, clear of both its lines, and every award readable.
TEST(BetWheel, EachSlotIsASliceAndASpinRestsInsideTheDrawnOne) {
  App app;
  auto& view = detail::Adopt<BetWheelView>(Instantiate("modes/bet_wheel"));
  auto& wheel = *view.GetObject().Find("wheel")->Get<BetWheelControlView>();
  const WheelEasingDataTable table = WheelEasingDataTable::Load();
  wheel.SetEasingTable(table);
  Random::Seed(7);
  for (const int count : {1, 2, 3, 5, 7, 8, 10, 11, 12, 16}) {
    std::vector<BetWheelDisplayInfo> infos(count);
    for (int i = 0; i < count; ++i) infos[i].RewardInfos.resize(i % 3 == 2 ? 2 : 1);
    wheel.SetBetWheelDisplayInfo(infos);
    app.Step();
    const auto slices = view.GetObject().Find("slices")->GetAllInChildren<BetWheelRewardSlotView>();
    ASSERT_EQ(std::ssize(slices), count);
    float filled = 0;
    for (const BetWheelRewardSlotView* slice : slices) {
      for (const Image* ground : slice->GetObject().GetAllInChildren<Image>())
        if (ground->GetObject().IsActive() && ground->GetObject().Name() == "ground") filled += ground->FillAmount();
    }
    EXPECT_NEAR(filled, 1, 1e-4) << count << " slices fill the disc once";
    const float half = 180.f / static_cast<float>(count);
    for (int slot = 0; slot < count; ++slot) {
      EXPECT_EQ(slices[slot]->GetObject().Find("two")->IsActive(), slot % 3 == 2) << count << " slots, slot " << slot;
      // The middle of the slice's coloured wedge, which is filled clockwise from its own twelve o'clock.
      const Image& wedge = *slices[slot]->GetObject().GetInChildren<Image>();
      const float middle =
          slices[slot]->GetRect().Rotation() + wedge.GetObject().Rect().Rotation() - wedge.FillAmount() * 180;
      const float tiled = NormalisedAngle(middle + static_cast<float>(slot) * wedge.FillAmount() * 360 + 180) - 180;
      EXPECT_NEAR(tiled, 0, 0.01f) << count << " slots: slice " << slot << " starts where the one before it ends";
      for (int spin = 0; spin < 3; ++spin) {
        bool stopped = false;
        wheel.RegisterOnDrawEndWheelStopEvent([&] { stopped = true; });
        wheel.StartDrawFlow(slot);
        for (int tick = 0; tick < 200 && !stopped; ++tick) wheel.OnUpdate(0.05f);
        ASSERT_TRUE(stopped);
        // Seen from the pointer: 0 is straight under it.
        const float off = NormalisedAngle(wheel.GetAngle() + middle + 180) - 180;
        EXPECT_LT(std::abs(off), half * 0.75f) << count << " slots, slot " << slot << ": " << off << " off its middle";
        // Wherever the wheel rests, no award's text is turned more than a quarter turn from upright.
        for (const BetWheelRewardSlotView* slice : slices) {
          for (const BetWheelRewardView* award : slice->GetObject().GetAllInChildren<BetWheelRewardView>()) {
            const float upright =
                NormalisedAngle(wheel.GetAngle() + slice->GetRect().Rotation() + award->GetRect().Rotation() + 180) -
                180;
            EXPECT_LE(std::abs(upright), 90.01f)
                << count << " slots, resting on " << slot << ": an award at " << upright;
          }
        }
      }
    }
  }
}

class BetWheelInLobby : public LobbyTest {
 protected:
  // The wheel opened at the next start by a player of a realm who holds `coins`.
  void OpenWheelWith(int coins) {
    Play(Format("server country join 0\nserver balance EventCoin {0}", coins));
    Restart();
    Get<BetWheelFacade>().OpenPanel();
  }
};

TEST_F(BetWheelInLobby, TheStakeStaysWithinTheBets) {
  auto& define = Get<GetBetWheelDefineProtocolModel>();
  auto& wheel = Get<BetWheelModel>();
  define.SetPackage({.OneBetSpentCoins = 4, .Bets = {{11, 1}, {12, 2}, {13, 5}}});
  wheel.MaxBet();
  EXPECT_EQ(wheel.CurrentBetNumber(), 5);
  wheel.IncBetIndex();
  EXPECT_EQ(wheel.CurrentBetNumber(), 5);
  EXPECT_EQ(wheel.CurrentBetID(), 13);
  EXPECT_EQ(wheel.GetDrawCost(), 20);
  for (int i = 0; i < 3; ++i) wheel.DecBetIndex();
  EXPECT_EQ(wheel.CurrentBetNumber(), 1);

  wheel.MaxBet();
  define.SetPackage({.OneBetSpentCoins = 4, .Bets = {{11, 1}, {12, 2}}});
  EXPECT_EQ(wheel.CurrentBetNumber(), 2) << "bets that shrink below the stake hold it at the last";
  define.SetPackage({.OneBetSpentCoins = 4});
  EXPECT_EQ(wheel.CurrentBetNumber(), 1);
  EXPECT_EQ(wheel.CurrentBetID(), 0);
  EXPECT_EQ(wheel.GetDrawCost(), 4);
}

// The question was answered, though the answer is no.
TEST_F(BetWheelInLobby, AnUnregisteredAnswerStillEndsTheQuestion) {
  auto& step = Get<HasRegisteredCountryEventQueueCommand>();
  std::optional<bool> answered;
  step.RegisterOnEndOfExecuted([&](bool ok) { answered = ok; });
  step.Execute();
  Play("wait 0.5");
  EXPECT_EQ(answered, true);
  EXPECT_FALSE(Get<HasRegisteredCountryEventProtocolModel>().AlreadyRegister());

  answered.reset();
  Play("server refuse HasRegisteredCountryEvent 2");
  step.Execute();
  Play("wait 0.5");
  EXPECT_EQ(answered, false);

  Play("server country join 2");
  step.Execute();
  Play("wait 0.5");
  EXPECT_TRUE(Get<HasRegisteredCountryEventProtocolModel>().AlreadyRegister());
  const auto calls = CallsDuring([&] {
    step.Execute();
    Play("wait 0.5");
  });
  EXPECT_THAT(calls, testing::Not(testing::Contains("HasRegisteredCountryEvent"))) << "a known player is not asked";
}

// The page that a player of no realm gets in place of the wheel says where a realm is joined and ranks the four.
TEST_F(BetWheelInLobby, APlayerOfNoRealmIsShownEachRealmsStandingAndWhereToJoin) {
  Get<BetWheelFacade>().OpenPanel();
  Play(R"(wait web_view/"The Four Realms"
          expect web_view/"Join a realm in the Realm War to spin the bet wheel: tap Realms in the lobby and choose yours."
          expect web_view/"This season's standing"
          expect no bet_wheel)");
  std::vector<CountryEventCountryPoint> standings = devserver::CountryStandings(Server().GetRealm());
  std::ranges::stable_sort(standings, {}, &CountryEventCountryPoint::Rank);
  ASSERT_EQ(std::ssize(standings), 4);
  EXPECT_GT(standings[0].Points, standings[3].Points);
  for (const CountryEventCountryPoint& point : standings) {
    const std::string name = Get<LocalizationTextDefineModel>().GetTextByKey(
        "HeroCountry" + EnumName(static_cast<HeroCountry>(point.CountryID)));
    Play(Format(R"(expect web_view/"{0}. {1}: {2} points")", point.Rank, name, point.Points));
  }
}

// The same page, reached from the wheel by a player of a realm, names that realm and does not send the player to join.
// The page learns the player from the web view's query, and neither the page's address nor the log holds the id.
TEST_F(BetWheelInLobby, APlayerOfARealmIsToldTheRealmOnTheRankingPage) {
  Play(R"(server country join 2
          server balance EventCoin 50)");
  Restart();
  std::string log;
  const LogListener listener([&](LogLevelEnum, std::string_view line) { log += line; });
  Get<BetWheelFacade>().OpenPanel();
  const std::string realm = Get<LocalizationTextDefineModel>().GetTextByKey(
      "HeroCountry" + EnumName(static_cast<HeroCountry>(CountryEventCountryID{2})));
  Play(Format(R"(wait bet_wheel/rank
                 tap bet_wheel/rank
                 wait web_view/"The Four Realms"
                 expect web_view/"You fight for {0}."
                 expect no web_view/"Join a realm*"
                 expect web_view/"This season's standing")",
              realm));
  const std::string id = Get<AccountInfo>().PlayerId();
  EXPECT_THAT(Get<GetBetWheelDefineProtocolModel>().GetRankingBoardURL(), testing::Not(testing::HasSubstr(id)));
  EXPECT_FALSE(ContainsText(log, id));
}

// A draw whose answer is lost leaves the wheel as it was before the press, its buttons live.
TEST_F(BetWheelInLobby, ALostDrawGivesTheButtonsBack) {
  OpenWheelWith(50);
  Play(R"(wait bet_wheel/draw
          server fail DrawBetWheelAward
          tap bet_wheel/draw
          wait connection_failed
          tap connection_failed/confirm
          wait no connection_failed
          expect bet_wheel/draw enabled
          expect bet_wheel/exit enabled
          tap bet_wheel/exit
          wait no bet_wheel)");
}

// A draw at a stake of ten whose answer went unheard while the server drew: once the panel is confirmed, the bar shows
// the coins that the server holds, and the stake is the smallest, as at a start, so that the next press pays 5 and not
// the 50 of a stake that went unseen.
TEST_F(BetWheelInLobby, ADrawThatWentUnheardShowsTheCoinsLeftAndTheSmallestStake) {
  OpenWheelWith(100);
  Play(R"(wait bet_wheel/draw
          tap bet_wheel/max_bet
          expect bet_wheel/draw/cost "50"
          server delay DrawBetWheelAward 16
          tap bet_wheel/draw
          wait connection_failed 20
          wait 3
          tap connection_failed/confirm
          wait 2
          expect bet_wheel/coins/label "50"
          expect bet_wheel/stakes/ratio "Rewards ×1"
          expect bet_wheel/draw/cost "5"
          expect bet_wheel/draw enabled)");
}

// A draw that the server does only after the re-read: the wheel still shows the coins of before, and a second draw
// under them is not sent but told to wait; the next re-read shows what the first took.
TEST_F(BetWheelInLobby, ADrawTappedWhileTheLastIsUnsureIsNotSent) {
  OpenWheelWith(100);
  Play(R"(wait bet_wheel/draw
          tap bet_wheel/max_bet
          server delay DrawBetWheelAward 20
          tap bet_wheel/draw
          wait connection_failed 20
          tap connection_failed/confirm
          wait no connection_failed
          wait 1
          expect bet_wheel/coins/label "100"
          tap bet_wheel/draw
          wait toast/@WriteStillBeingChecked
          wait 20
          expect bet_wheel/coins/label "50"
          server expect DrawBetWheelAward 1)");
}

class BetWheelServer : public ServerTest {
 protected:
  devserver::Wallet& Wallet() { return player_.State<devserver::Wallet>(); }
};

TEST_F(BetWheelServer, TheRankingPageAndTheFestivalsComeInThePlayersLanguage) {
  const auto pageOf = [this] { return Call<GetBetWheelDefineCommand>().RankingBoardURL; };
  const auto festivalOf = [this] {
    for (const EventButtonDefine& button : Call<GetEventButtonDefineCommand>().ButtonDefine)
      if (button.IconURL.ends_with("icon-festival.png")) return button.Redirect;
    return std::string();
  };
  EXPECT_TRUE(festivalOf().ends_with("/events/festival.html")) << festivalOf();
  player_.State<devserver::Profile>().Lang = "TH";
  EXPECT_TRUE(pageOf().ends_with("/realm-standings/TH")) << pageOf();
  EXPECT_TRUE(festivalOf().ends_with("/events/festival.TH.html")) << festivalOf();
}

TEST_F(BetWheelServer, OnlyPlayersOfTheCountryEventDrawAndTheStakeMultipliesCostAndAwards) {
  const auto define = Call<GetBetWheelDefineCommand>();
  ASSERT_TRUE(define.NeedToCheckIfRegistered);
  ASSERT_FALSE(define.Bets.empty());
  Wallet().Add(CurrencyType::EventCoin, 1000);
  EXPECT_FALSE(Call<HasRegisteredCountryEventCommand>().Registered);
  EXPECT_NE(Call<DrawBetWheelAwardCommand>({.BetID = define.Bets[0].BetID}).Result, 0);
  EXPECT_EQ(Wallet().Balance(CurrencyType::EventCoin), 1000);

  server_.RunScriptCommand("country", {"join", "1"});
  EXPECT_TRUE(Call<HasRegisteredCountryEventCommand>().Registered);
  const BetDefine& bet = define.Bets.back();
  const auto answer = Call<DrawBetWheelAwardCommand>({.BetID = bet.BetID});
  ASSERT_EQ(answer.Result, 0);
  EXPECT_EQ(Wallet().Balance(CurrencyType::EventCoin), 1000 - define.OneBetSpentCoins * bet.BetNumber);
  ASSERT_FALSE(answer.AppliedAwards.empty());
  const auto& drawn = define.Slots.at(answer.DrawnSlotID).AwardDefines;
  const auto& paid = answer.AppliedAwards[0].Awards;
  if (drawn[0].AwardType != static_cast<int>(CommonAwardType::AutoChest)) {
    EXPECT_EQ(paid.at(0).AwardNumber, drawn[0].AwardNumber * bet.BetNumber);
  }
  EXPECT_NE(Call<DrawBetWheelAwardCommand>({.BetID = 999}).Result, 0);
  Wallet().Spend(CurrencyType::EventCoin, Wallet().Balance(CurrencyType::EventCoin));
  EXPECT_EQ(Call<DrawBetWheelAwardCommand>({.BetID = bet.BetID}).Result, CoinEventResult::kEventCoinsShort);
}

}  // namespace
}  // namespace zandrel
