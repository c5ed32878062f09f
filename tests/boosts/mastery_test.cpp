#include "boosts/model/mastery.h"

#include <gtest/gtest.h>

#include "app/model/account_info.h"
#include "boosts/model/boost_model_module.h"
#include "decks/deck_module.h"
#include "decks/model/deck_steps.h"
#include "framework/inject/kernel.h"
#include "tests/support/log_capture.h"

namespace zandrel {
namespace {

// Two talents of cap 2, then three of cap 3. All raise life: the first by 50 a point, the second by 30, and so on.
class MasteryTest : public testing::Test {
 protected:
  MasteryTest() {
    kernel_.Bind<AccountInfo>();
    DeckModule(kernel_);
    BoostModelModule(kernel_);
    for (const auto& [group, index] : {std::pair(0, 0), {0, 1}, {1, 0}, {1, 1}, {1, 2}}) {
      kernel_.Get<MasteryDefineTable>().AddMasteryDefine({group,
                                                          index,
                                                          MasteryType::Special,
                                                          group + 2,
                                                          MasteryEffectType::IncTeamHP,
                                                          {50.f - 20.f * static_cast<float>(index)}});
    }
    model_.SetMasteryTableData(Parser().BuildMasteryTableDataFromDefineTable());
  }

  MasteryParser& Parser() { return kernel_.Get<MasteryParser>(); }
  std::string Set() { return MasteryParser::BuildMasteryTableToStringFormat(model_.GetTableData()); }
  std::string Load(const char* set, int level) {
    model_.InitializeData(0, level, ParseMasterySet(set));
    return Set();
  }

  Kernel kernel_;
  MasteryLocalModel model_;
};

TEST_F(MasteryTest, JudgesAndTrimsSets) {
  for (const char* set : {"11-000", "20-012", "02-300", "11-00"})
    EXPECT_TRUE(Parser().CheckMasteryFormatIsCorrect(set)) << set;
  for (const char* set : {"", "11", "10-100", "30-000", "21-000", "11-220", "-100", "11-000-0"})
    EXPECT_FALSE(Parser().CheckMasteryFormatIsCorrect(set)) << set;
  EXPECT_EQ(MasteryParser::ParseMasterySetToPlayerLevel("11-210-00", 4), "11-200-00");
  EXPECT_EQ(MasteryParser::ParseMasterySetToPlayerLevel("22-300", 3), "21-000");
  EXPECT_EQ(MasteryParser::ParseMasterySetToPlayerLevel("1x--12", 9), "00--12");
}

TEST_F(MasteryTest, AMisshapenSetLeavesNothingOfThePreviousDeck) {
  EXPECT_EQ(Load("11-120", 4), "11-110");
  EXPECT_EQ(Load("2-1", 9), "20-100");
  const LogCapture log;
  EXPECT_EQ(Load("01", 9), "01-000");
  EXPECT_EQ(log.Lines(), std::vector<std::string>{
                             "Update masteryPoints Failed Group Length 2 not equal to masteryPoints Count 1: "});
}

TEST_F(MasteryTest, AFullGroupOpensTheNextAndMovesItsPoints) {
  Load("10-000", 1);
  EXPECT_TRUE(model_.IsGroupLock(1));
  EXPECT_FALSE(model_.HaveRemainPoint());
  Load("10-000", 5);
  EXPECT_FALSE(model_.GroupCanBeSet(1));
  EXPECT_TRUE(model_.HaveNoPointCanTransfer(0, 0));
  model_.AddMasteryPoint(0, 0);
  EXPECT_TRUE(model_.GroupCanBeSet(1));
  EXPECT_TRUE(model_.MasteryIsMaxLevel(0, 0));
  EXPECT_TRUE(model_.GroupPointIsFull(0, 1));
  EXPECT_EQ(model_.GetTableData().RemainPoint, 3);
  Load("20-021", 5);
  model_.TransferMasteryPoint(1, 0);
  EXPECT_EQ(Set(), "20-111");
}

TEST_F(MasteryTest, TotalsAreMadeAfreshForEachDeck) {
  MasterySummaryLocalModel summary;
  summary.SetMasterySummaryData(Parser().BuildMasterySummaryDatas());
  for (const auto& [set, total] : {std::pair("20-010", 130.f), {"00-000", 0.f}}) {
    Load(set, 9);
    summary.RefreshDataFromMasteryTable(model_.GetTableData());
    EXPECT_EQ(At(summary.GetSummaryDatas(), MasteryEffectType::IncTeamHP).TotalEffectValues, std::vector{total});
  }
}

TEST_F(MasteryTest, UnspentPointsLightTheDot) {
  kernel_.Get<GetHeroDeckLocalModel>().InsertTeamWithPackage({.MasterySet = "11-100"}, 0);
  EXPECT_FALSE(Parser().IsNeedToTip(0, 3));
  EXPECT_TRUE(Parser().IsNeedToTip(0, 4));
  EXPECT_TRUE(Parser().IsNeedToTip(7, 1));
}

}  // namespace
}  // namespace zandrel
