/*
 * Checks that the texts, pictures and numbers of arcanes, masteries and runes fit together, and
 * that the client's models follow what the server answers. The fixture sets up the modules, takes
 * on the test player's ID and loads the tables before any test runs. One test walks the whole
 * tables once per language; the others record states directly or send commands to the test server.
 * After a command the server has to settle before the models are read.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/account_modules.h"
#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "boosts/model/arcane_parser.h"
#include "boosts/model/boost_model_module.h"
#include "boosts/model/mastery.h"
#include "boosts/model/rune_offers.h"
#include "boosts/model/rune_tables.h"
#include "decks/deck_module.h"
#include "decks/model/cooling_decks.h"
#include "decks/model/deck_steps.h"
#include "devserver/app/wallet.h"
#include "devserver/boosts/arcanes.h"
#include "devserver/boosts/runes.h"
#include "engine/text/markup.h"
#include "framework/framework_modules.h"
#include "framework/localization/language.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using enum ArcaneIDType;

// A brace left in the text is a placeholder that was never filled, such as "{0}", and a backslash
// is an escape that was never resolved.
bool IsFinished(const std::string& text) { return !text.empty() && text.find_first_of("{}\\") == std::string::npos; }
bool IsDrawn(const Sprite& sprite) { return sprite && !sprite.IsMissing(); }

class BoostsTest : public ServerTest {
 protected:
  BoostsTest() {
    for (const SceneInjectModule module :
         {LocalizationModule, AccountDataModule, TimeModule, DeckModule, BoostModelModule})
      module(*kernel_);
    Get<AccountInfo>().SetPlayerId(player_.Id());
    LoadIn(Language::English);
    // The arcane definitions are fetched by a command of their own, apart from the tables that
    // LoadIn reads.
    RunStep<GetArcaneEffectDefineQueueCommand>();
  }

  template <class T>
  T& Get() {
    return kernel_->Get<T>();
  }
  ArcaneParser& Arcanes() { return Get<ArcaneParser>(); }
  // The language is set before the tables are loaded, so that they are read for the new one.
  void LoadIn(Language language) {
    LanguageSetting::SetLanguage(language);
    Get<BoostTablesLoader>().Load();
  }

  void CheckArcanes() {
    std::set<std::string> icons;
    for (const ArcaneDefine& arcane : Get<ArcaneDefineTable>().GetAllArcaneDefine()) {
      SCOPED_TRACE(ToText(arcane.ArcaneID));
      // The set holds each key once, so two arcanes with the same icon would bring the count at
      // the end below 15.
      icons.insert(arcane.Icon.Key());
      EXPECT_TRUE(IsFinished(arcane.Name) && IsDrawn(arcane.Icon));
      EXPECT_TRUE(IsDrawn(Get<ArcaneSettingTable>().GetArcaneHintById(arcane.ArcaneID)));
      for (int level = arcane.StartLevel; level <= arcane.MaxLevel; ++level) {
        // The two enums are separate types, so they are compared by the names of their values,
        // which have to agree.
        EXPECT_EQ(ToText(Arcanes().GetArcaneInfo({arcane.ArcaneID, level}).EffectType), ToText(arcane.ArcaneID));
        const std::string gain = Arcanes().GetLevelUpDescription(arcane.ArcaneID, level) +
                                 Arcanes().GetLevelUpCostPowerDescription(arcane.ArcaneID, level);
        EXPECT_TRUE(IsFinished(gain)) << gain;
        // The arrow marks a change from one value to the next. Below the top level at least one of
        // the two texts must have it, and at the top neither may.
        EXPECT_EQ(gain.find("→") != std::string::npos, level < arcane.MaxLevel)
            << "Each level is worth buying: " << gain;
      }
    }
    EXPECT_EQ(icons.size(), 15u);
  }

  void CheckMastery() {
    for (const MasterySummaryData& line : Get<MasteryParser>().BuildMasterySummaryDatas()) {
      // The unit is a pattern with a place for a number, so it is filled with a sample before the
      // check.
      EXPECT_TRUE(IsFinished(line.Description) && IsFinished(Format(line.Unit, 1.f)) && IsDrawn(line.Icon))
          << line.Description;
    }
    for (const MasteryGroupData& group : Get<MasteryParser>().BuildMasteryTableDataFromDefineTable().GroupDatas) {
      EXPECT_TRUE(Count(group.MasteryDatas) >= 2 && Count(group.MasteryDatas) <= 4);
      for (const MasteryData& talent : group.MasteryDatas) {
        // Talents of one group share their highest level.
        EXPECT_EQ(talent.MaxLevel, group.MasteryDatas.front().MaxLevel);
        // The description is filled with the effect of the first level; a talent without values
        // makes at() throw, and the test fails.
        EXPECT_TRUE(IsFinished(Format(talent.Description, talent.EffectValues.at(0))));
      }
    }
  }

  void CheckRunes() {
    // With an empty table the loop below would pass without checking a single rune.
    ASSERT_FALSE(Get<RuneDefineTable>().GetAllRuneDefines().empty());
    for (const RuneDefineInfo& rune : Get<RuneDefineTable>().GetAllRuneDefines()) {
      const RuneViewData offer = Get<RunesParser>().GetRuneViewData(rune.RuneID);
      EXPECT_TRUE(IsFinished(offer.Description) && IsDrawn(offer.RuleTypeIcon) && IsDrawn(offer.EffectTypeIcon))
          << rune.RuneID;
      EXPECT_TRUE(IsFinished(Get<RunesParser>().GetPropertyData(rune.RuneID).SummaryDescription));
    }
  }
};

TEST_F(BoostsTest, EveryReferenceHoldsInEveryLanguage) {
  // The capture spans the loading as well as the checks, so a complaint in any language fails the
  // test.
  const LogCapture log;
  for (const Language language : EnumValues<Language>()) {
    if (language == Language::None) continue;
    SCOPED_TRACE(ToText(language));
    LoadIn(language);
    CheckArcanes();
    CheckMastery();
    CheckRunes();
  }
  EXPECT_EQ(log.Lines(), std::vector<std::string>{});
}

TEST_F(BoostsTest, DescribesAnArcaneAtItsState) {
  // Level 9 is one below the top. It holds 120 of the 80 cards it needs, and the amount is not
  // capped at 1: 120 / 80 = 1.5.
  const ArcaneInfo ready = Arcanes().GetArcaneInfo({Heal, 9, 120, true});
  EXPECT_TRUE(ready.CanLevelUpToMax);
  EXPECT_EQ(ready.ExpMsg, "120/80");
  EXPECT_FLOAT_EQ(ready.ExpAmount, 1.5f);
  const ArcaneInfo top = Arcanes().GetArcaneInfo({Heal, 10, 120, true});
  EXPECT_FALSE(top.CanLevelUp);
  EXPECT_EQ(top.ExpMsg, "Max");
  // The main bag adds the gain of the next level in markup, which is stripped here; the guild bag
  // shows the plain value.
  EXPECT_EQ(StripMarkup(Arcanes().GetDetailDescription(Heal, 1, ArcaneOpenMode::MainBag)),
            "Restore 260(+30) life at once.");
  EXPECT_EQ(Arcanes().GetDetailDescription(Heal, 1, ArcaneOpenMode::GuildBag), "Restore 260 life at once.");
  EXPECT_TRUE(Arcanes().CheckArcaneIdMatchSkillType(Heal, ArcaneSkillType::Heal));
  EXPECT_FALSE(Arcanes().CheckArcaneIdMatchSkillType(None, ArcaneSkillType::NoSkill));
}

TEST_F(BoostsTest, OnlyALoanAboveTheOwnLevelIsABoost) {
  // Heal is owned at level 3, while AddShield stands at level 1 and is not owned.
  Get<ArcaneLocalModel>().RecordArcaneStatesFromProtocol({{Heal, 3, 0, true}, {AddShield, 1, 0, false}});
  Get<GetCoolingDeckInfoLocalModel>().SetPackage(CoolingDeckType::Guild, {.BoostArcanes = {{Heal, 3}, {AddShield, 6}}});
  // A loan at the own level, 3 against 3, is no boost; 6 against 1 is one, but only in the guild's
  // bag.
  EXPECT_FALSE(Arcanes().CheckIsBoostArcane(ArcaneOpenMode::GuildBag, Heal, 3));
  EXPECT_TRUE(Arcanes().CheckIsBoostArcane(ArcaneOpenMode::GuildBag, AddShield, 6));
  EXPECT_FALSE(Arcanes().CheckIsBoostArcane(ArcaneOpenMode::MainBag, AddShield, 6));
  const ArcaneInfo lent = Arcanes().GetBoostArcaneInfo(CoolingDeckType::Guild, AddShield);
  // The loan counts as owned although the player's own state says otherwise.
  EXPECT_TRUE(lent.Owned);
  EXPECT_EQ(lent.LevelMsg, "Lv6");
}

TEST_F(BoostsTest, AnAwardLightsADotThatOutlivesTheScene) {
  RunStep<GetPlayerAllArcanesInfoQueueCommand>();
  EXPECT_EQ(Arcanes().GetOwnedArcaneAmountDescription(), "2/15");
  auto& tips = Get<ArcaneTipsLocalTxtModel>();
  tips.RecordBasicArcaneInfo(Arcanes().GetBasicArcaneInfoFromAward(Heal, 1));
  EXPECT_FALSE(tips.CheckHaveAnyRequiredTip());
  tips.RecordBasicArcaneInfo(Arcanes().GetBasicArcaneInfoFromAward(AddShield, 1));
  // The award is recorded, but the dot stays dark until the arcane list, fetched again after the
  // grant, includes AddShield.
  EXPECT_FALSE(Arcanes().IsAnyArcaneNeedToTip());
  devserver::GrantArcaneCards(player_, AddShield, 1);
  RunStep<GetPlayerAllArcanesInfoQueueCommand>();
  EXPECT_TRUE(Arcanes().IsAnyArcaneNeedToTip());

  tips.RecordBasicArcaneInfo(Arcanes().GetBasicArcaneInfoFromAward(Heal, 2));
  tips.RemoveBasicArcaneInfo({.ArcaneID = AddShield});
  // A second model starts with nothing in memory, so what it knows comes from the file: the tip
  // for Heal is there and the removed one is gone.
  ArcaneTipsLocalTxtModel later;
  later.CheckHaveAnyRequiredTipFromFile();
  EXPECT_TRUE(later.IsNeedToTip(Heal));
  EXPECT_FALSE(later.IsNeedToTip(AddShield));
}

TEST_F(BoostsTest, ALevelCostsCardsAndCredits) {
  Get<GameDateTimeRegulator>().Sync(player_.GetRealm().Now());
  const auto levelUp = [&] {
    Get<LevelUpArcaneQueueCommand>().SendLevelUpMasterSkillProtocol(Heal);
    server_.Settle();
    return Get<LevelUpArcaneProtocolModel>().GetPackage();
  };
  // Without cards the level-up is refused.
  EXPECT_NE(levelUp().Result, 0);
  devserver::GrantArcaneCards(player_, Heal, 3);
  const int credits = player_.State<devserver::Wallet>().Balance(CurrencyType::Credit);
  // This refusal falls after the balance was noted, so the check at the end also shows that it
  // took no credits: 50 are gone for the one raise that went through.
  EXPECT_NE(Call<LevelUpArcaneCommand>({.ArcaneID = static_cast<int>(Heal), .DK = "forged"}).Result, 0);
  const LevelUpArcaneResultPackage raised = levelUp();
  EXPECT_EQ(raised.Lv, 2);
  EXPECT_EQ(raised.CurrentExp, 1);
  EXPECT_EQ(player_.State<devserver::Wallet>().Balance(CurrencyType::Credit), credits - 50);
}

TEST_F(BoostsTest, ARuneOfferStandsUntilAChoiceIsAnswered) {
  // Returns the number of requests so far, so a number that stays the same means that the offer
  // came from the client's own store.
  const auto open = [&](int deckId) {
    Get<GetStrongholdDeckRunesQueueCommand>().Executed(deckId);
    server_.Settle();
    return CountRequests("GetStrongholdDeckRunes");
  };
  const auto select = [&](int deckId, int slot) {
    Get<SelectStrongholdDeckRuneQueueCommand>().Executed(deckId, slot);
    server_.Settle();
  };
  EXPECT_EQ(open(1), 1);
  EXPECT_EQ(open(1), 1);
  EXPECT_EQ(open(2), 2);
  // There is no slot 99, but any answered choice drops the stored offer of its deck. Deck 2 keeps
  // its own and the count stays at 2, while deck 1 has to ask again, which makes 3.
  select(1, 99);
  EXPECT_EQ(open(2), 2);
  EXPECT_EQ(open(1), 3);

  auto& runes = Get<GuildWarRunesProtocolModel>();
  // The first refresh is free, and the next one has a price.
  EXPECT_EQ(runes.GetGoodsPayment().Price, 0);
  Get<RefreshStrongholdDeckRunesQueueCommand>().Executed(1);
  server_.Settle();
  EXPECT_GT(runes.GetGoodsPayment().Price, 0);
  select(1, 2);
  // Slots count from 0, so slot 2 is the third rune of the offer, and the server must have stored
  // that same one.
  EXPECT_EQ(devserver::GetChosenRunes(player_, 1).at(0).ID, runes.GetRunes(1).at(2).ID);
}

}  // namespace
}  // namespace zandrel
