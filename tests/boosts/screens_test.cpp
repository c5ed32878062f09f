#include <string>
#include <tuple>

#include "app/model/account_info.h"
#include "boosts/arcane_facade.h"
#include "boosts/mastery_facade.h"
#include "boosts/rune_facade.h"
#include "boosts/runes/rune_panel.h"
#include "decks/model/decks.h"
#include "framework/records/json.h"
#include "framework/text/format.h"
#include "net/unheard_writes.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

using enum ArcaneIDType;

class BoostScreensTest : public LobbyTest {
 protected:
  // Changes the account on the server, and lets the game read it.
  void Given(std::string_view script) {
    Play(script);
    Restart();
  }

  int DeckId() { return Get<GetCurrentDeckInfoProtocolModel>().GetCurrentDeckID(); }
  void ExpectToast(std::string_view button, std::string_view key) {
    Play(Format("tap {0}\nwait toast/@{1} 2\nwait no toast", button, key));
  }
};

class ArcaneScreensTest : public BoostScreensTest {
 protected:
  ArcaneFacade& Arcanes() { return Get<ArcaneFacade>(); }
  ArcaneIDType InUse() { return Get<ArcaneParser>().GetCurrentDeckUseArcaneID(); }
  std::pair<int, int> LevelAndCredits() {
    return {Get<ArcaneLocalModel>().GetArcaneState(Heal).Lv, Get<AccountInfo>().CurrentCredits};
  }

  // The second of a new player's two arcanes.
  void OpenHeal() {
    Arcanes().OpenMainPanelFromMainBag();
    Play("tap owned/arcane_slot\nwait arcane_detail");
  }
};

TEST_F(ArcaneScreensTest, ASwitchCountsOnlyOnceTheServerAgrees) {
  OpenHeal();
  Play("server refuse SwitchCurrentArcane");
  ExpectToast("arcane_detail/use", "ArcaneSwitchFailed");
  EXPECT_EQ(InUse(), AdditionalPoker);

  Play("tap arcane_detail/use\nwait no arcane_detail\nexpect owned/arcane_slot count 1");
  EXPECT_EQ(InUse(), Heal);
  Play(R"(tap arcane_list/used
          wait arcane_detail
          expect no arcane_detail/use
          expect no arcane_detail/remove
          tap arcane_detail/close
          tap not_owned/arcane_slot[0]
          wait arcane_detail/locked
          expect no arcane_detail/use
          expect no arcane_detail/upgrade)");
}

TEST_F(ArcaneScreensTest, ASwitchWhoseAnswerWentUnheardShowsTheArcaneInUse) {
  OpenHeal();
  Play(R"(server delay SwitchCurrentArcane 16
          tap arcane_detail/use
          wait connection_failed 20
          wait 3
          tap connection_failed/confirm
          wait no connection_failed
          wait 1
          expect no arcane_detail
          expect arcane_list/used_name "Elixir of Life"
          server expect SwitchCurrentArcane 1)");
  EXPECT_EQ(InUse(), Heal);
}

TEST_F(ArcaneScreensTest, ALevelUpThatIsUnpaidOrRefusedChangesNothing) {
  const char* const cases[][3] = {{"server arcane Heal 1 0\nserver state broke", "", "ArcaneExpNotEnough"},
                                  {"server arcane Heal 1 9", "", "CreditNotEnough"},
                                  {"server state rich", "server refuse LevelUpArcane", "ArcaneLevelUpFailed"}};
  for (const auto& [account, fault, message] : cases) {
    Given(account);
    const auto before = LevelAndCredits();
    OpenHeal();
    Play(fault);
    ExpectToast("arcane_detail/upgrade", message);
    Play("expect no arcane_level_up");
    EXPECT_EQ(LevelAndCredits(), before) << message;
  }
  Play("server expect LevelUpArcane 1");
}

TEST_F(ArcaneScreensTest, PreviewsAndRisesToTheTop) {
  Given("server state rich\nserver arcane Heal 8 5000");
  const int credits = LevelAndCredits().second;
  OpenHeal();
  Play(R"(tap preview
          expect preview "Lv 9 ▲"
          tap preview
          expect preview "Lv Max"
          tap preview
          expect preview "Lv 8 ▲"
          expect no previewing
          # An impatient second tap buys nothing.
          server delay LevelUpArcane 1
          tap arcane_detail/upgrade
          tap at arcane_detail/upgrade
          wait arcane_level_up
          wait 2
          server expect LevelUpArcane 1
          expect no arcane_detail
          expect arcane_level_up/to "9"
          tap arcane_level_up/upgrade
          wait no arcane_level_up/upgrade
          expect arcane_level_up/from "9"
          tap arcane_level_up/close
          expect owned/exp "Max")");
  EXPECT_EQ(LevelAndCredits().first, 10);
  EXPECT_LT(LevelAndCredits().second, credits);
}

TEST_F(ArcaneScreensTest, ALevelUpWhoseAnswerWentUnheardShowsTheLevelTheServerGave) {
  Given("server state rich\nserver arcane Heal 1 5000");
  OpenHeal();
  Play(R"(expect arcane_detail/preview "Lv 1 ▲"
          server delay LevelUpArcane 16
          tap arcane_detail/upgrade
          wait connection_failed 20
          wait 3
          tap connection_failed/confirm
          wait 1
          expect arcane_detail/preview "Lv 2 ▲"
          expect no arcane_level_up
          expect arcane_detail/upgrade "*120*"
          expect currency_bar/credits "99950"
          expect player_bar/exp/label "10/20"
          shot arcane-level-up-unheard
          # The re-read showed what the level-up did: the next is offered at once, at its price.
          expect arcane_detail/upgrade enabled
          server expect LevelUpArcane 1)");
  EXPECT_EQ(LevelAndCredits().first, 2);
}

TEST_F(ArcaneScreensTest, ARedDotGoesOnceItsArcaneWasLookedAt) {
  Get<ArcaneTipsLocalTxtModel>().RecordBasicArcaneInfo({.ArcaneID = Heal, .Owned = true, .CanLevelUp = true});
  Arcanes().OpenDetailPanelFromOtherSystem(Heal, 3, ArcaneOpenMode::Identity);
  Play(R"(wait arcane_detail
          expect no arcane_detail/use
          expect no arcane_detail/upgrade
          expect no arcane_detail/exp
          tap arcane_detail/close)");
  Arcanes().OpenMainPanelFromMainBag();
  Play("wait owned/dot\ntap owned/arcane_slot\ntap arcane_detail/close\nexpect no owned/dot");
}

TEST_F(ArcaneScreensTest, AnotherBagGetsItsChoiceBack) {
  std::vector<ArcaneIDType> choices;
  Arcanes().RegisterOnOtherBagArcaneModifyOver([&](ArcaneIDType choice) { choices.push_back(choice); });
  const auto open = [&](ArcaneOpenMode mode) {
    Arcanes().OpenMainPanelFromOtherBag(Heal, {{Heal, 2, 0, true}, {AddShield, 4, 0, true}}, mode);
    Play("wait arcane_list");
  };
  open(ArcaneOpenMode::ChallengeBag);
  Play(R"(expect no arcane_list/team
          expect no arcane_list/exp
          expect no not_owned_title
          tap arcane_list/used
          expect no arcane_detail/remove
          tap arcane_detail/close
          tap owned/arcane_slot
          tap arcane_detail/use
          tap arcane_list/close)");
  open(ArcaneOpenMode::GuildBag);
  Play("tap arcane_list/used\ntap arcane_detail/remove\nexpect used_name/@ArcaneNotInstalled\ntap arcane_list/close");

  open(ArcaneOpenMode::GuildBag);
  Arcanes().CloseArcaneBagSubSystem(ArcaneOpenMode::ChallengeBag);
  Play("expect arcane_list");
  Arcanes().CloseArcaneBagSubSystem(ArcaneOpenMode::GuildBag);
  Play("expect no arcane_list\nserver expect SwitchCurrentArcane 0");
  EXPECT_EQ(choices, (std::vector{AddShield, None}));
}

class MasteryScreensTest : public BoostScreensTest {
 protected:
  // The shipped table's set that starts with these two groups.
  static std::string Set(const std::string& start) { return start + "-000-000-000-0000-000-0000-0000-0000-0000-0000"; }

  MasteryFacade& Mastery() { return Get<MasteryFacade>(); }
  std::string Saved() { return Get<GetHeroDeckLocalModel>().GetMasterySet(DeckId()); }
  static std::string Talent(int group, int index) { return Format("talent_group[{0}]/talent[{1}]/add", group, index); }
  void Tap(int group, int index, int times = 1) { Play(Format("repeat {0} tap {1}", times, Talent(group, index))); }
};

TEST_F(MasteryScreensTest, PointsFillTheGroupsInOrderAndMoveWithinOne) {
  Given("server level 4");
  Mastery().OpenMainMasteryPanelFromMainBag();
  ExpectToast(Talent(1, 0), "TalentRunOutPoints");
  ExpectToast(Talent(2, 0), "TalentPointsUsedTurnOn");
  Tap(0, 0, 4);
  Play("expect no toast");
  Tap(0, 1);
  Play("expect mastery/remaining \"1\"");
  Tap(1, 0);
  ExpectToast(Talent(1, 0), "TalentInsufficient");
  Tap(1, 2);

  Play(R"(tap talent_group[0]/talent[0]/detail
          expect mastery/info "Hero attack +2 %"
          tap mastery/summary
          expect no mastery/info
          expect no_specials
          expect talent_row count 3
          expect talent_row[0] "Hero attack +4 %"
          tap mastery_summary/close)");
  Mastery().OpenMasterySummaryPanelFromOtherSystem(1, Set("03-000"));
  Play(R"(expect talent_row "Maximum life +3 %"
          tap mastery_summary/close
          tap mastery/close
          wait no mastery)");
  EXPECT_EQ(Saved(), Set("21-001"));

  Mastery().OpenMainMasteryPanelFromMainBag();
  Play("tap mastery/close\nwait no mastery\nserver expect SetMasterySet 1");
}

TEST_F(MasteryScreensTest, ASetThatIsRefusedOrLostIsNotKept) {
  Mastery().OpenMainMasteryPanelFromMainBag();
  Tap(0, 0);
  Play("server refuse SetMasterySet");
  ExpectToast("mastery/close", "TalentSaveFailed");
  EXPECT_EQ(Saved(), Set("00-000"));

  Mastery().OpenMainMasteryPanelFromMainBag();
  Tap(0, 1);
  Play("allow \"SetMasterySet\"\nserver fail SetMasterySet\ntap mastery/close\ntap @ButtonConfirm");
  EXPECT_EQ(Saved(), Set("00-000"));
  Play("tap mastery/close\nwait no mastery");
  EXPECT_EQ(Saved(), Set("01-000"));
}

TEST_F(MasteryScreensTest, ACoolingDeckLeavesTheMainDeckOfItsIdAlone) {
  std::vector<std::string> handedBack;
  const auto edit = [&](MasteryDeckKind kind) {
    Mastery().RegisterOnOtherBagMasteryModifyOver([&](int, const std::string& set) { handedBack.push_back(set); });
    Mastery().OpenMainMasteryPanelFromOtherBag(kind, DeckId(), 1, Set("00-000"));
    Tap(0, 0);
    Play("expect no mastery/team\ntap mastery/close\nwait no mastery");
  };
  edit(MasteryDeckKind::Cooling);
  Play("server expect SetMasterySet 0");
  EXPECT_EQ(Saved(), Set("00-000"));
  edit(MasteryDeckKind::Challenge);
  EXPECT_EQ(Saved(), Set("10-000"));

  Mastery().OpenMainMasteryPanelFromMainBag();
  Play("tap mastery/close\nwait no mastery");
  EXPECT_EQ(handedBack, std::vector(2, Set("10-000")));
}

class RuneScreensTest : public BoostScreensTest {
 protected:
  void OpenRunes() { Play("runes 3\nwait select_runes/rune_option[2]"); }
  GuildWarRunesProtocolModel& Offers() { return Get<GuildWarRunesProtocolModel>(); }
};

TEST_F(RuneScreensTest, ANewOfferIsBoughtOnlyWithWhatThePlayerHas) {
  auto& builder = Get<RunesBuilder>();
  Get<AccountInfo>().CurrentDiamonds = 5;
  Get<AccountInfo>().CurrentCredits = 20;
  const std::pair<GoodsPayment, bool> payable[] = {{{CurrencyType::Diamond, 10}, false},
                                                   {{CurrencyType::Diamond, 5}, true},
                                                   {{CurrencyType::Credit, 20}, true},
                                                   {{CurrencyType::Credit, 20.5f}, false},
                                                   {{CurrencyType::Free, 1000}, true}};
  for (const auto& [price, isPayable] : payable) EXPECT_EQ(builder.IsCurrencyEnough(price), isPayable) << ToJson(price);
  EXPECT_TRUE(builder.GetSelectRunesData({}, {CurrencyType::Diamond, 0}).IsFree);

  OpenRunes();
  Play("tap select_runes/close\nwait no select_runes");
  Offers().RecordPayment({CurrencyType::Credit, 1e6f});
  OpenRunes();
  ExpectToast("select_runes/refresh", "ChallengeNotEnoughGold");
  Play("server expect GetStrongholdDeckRunes 1\nserver expect RefreshStrongholdDeckRunes 0");

  // An offer that the server refuses to replace stays.
  Offers().RecordPayment({CurrencyType::Diamond, 0});
  OpenRunes();
  const std::vector<RuneDefine> before = Offers().GetRunes(3);
  Play("server refuse RefreshStrongholdDeckRunes");
  ExpectToast("select_runes/refresh", "RuneRefreshFailedInfo");
  EXPECT_EQ(ToJson(Offers().GetRunes(3)), ToJson(before));
  Play("server refuse SelectStrongholdDeckRune");
  ExpectToast("select_runes/rune_option[0]/confirm", "RuneFailedToUseRuneInfo");
  Play("expect select_runes");
}

// A new offer or a rune's choice whose answer went unheard: the connection panel tells of it, and no word says that it
// failed, since the server may well have done it. The next is tried once the game is sure of the last.
TEST_F(RuneScreensTest, AChoiceWhoseAnswerWentUnheardIsNotCalledFailed) {
  const std::tuple<std::string, std::string, std::string> choices[] = {
      {"RefreshStrongholdDeckRunes", "select_runes/refresh", "RuneRefreshFailedInfo"},
      {"SelectStrongholdDeckRune", "select_runes/rune_option[0]/confirm", "RuneFailedToUseRuneInfo"}};
  for (const auto& [call, tap, failed] : choices) {
    SCOPED_TRACE(call);
    OpenRunes();
    Play(Format(R"(allow "{0}"
                   server lose {0}
                   tap {1}
                   wait connection_failed 20
                   expect no toast/@{2}
                   tap connection_failed/confirm
                   wait no connection_failed
                   wait 1
                   expect no toast/@{2}
                   server expect {0} 1
                   if select_runes tap select_runes/close
                   wait no select_runes
                   wait {3})",
                call, tap, failed, UnheardWrites::kUnsureSeconds));
  }
}

TEST_F(RuneScreensTest, AnEmptyOfferOpensAndANewDayWithThePanelClosedOnlyRenewsThePrice) {
  Play("server extreme GetStrongholdDeckRunes zero\nrunes 4\nwait select_runes\nexpect no select_runes/rune_option");
  Play("expect select_runes/refresh/free\ntap select_runes/refresh\nwait select_runes/rune_option[2]");
  Play("tap select_runes/close\nwait no select_runes");
  Get<RuneFacade>().RefreshPayment();
  Play("wait 1\nexpect no toast\nserver expect GetStrongholdDeckRunesPayment 1");
  Play("server refuse GetStrongholdDeckRunes\nrunes 5");
  Play("wait toast/@RuneFailedopenRunePage\nexpect no select_runes");
}

}  // namespace
}  // namespace zandrel
