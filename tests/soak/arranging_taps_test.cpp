// Random taps on the arranging screen, with the switches and arcanes answered as the server would: whatever is sent
// is a legal arrangement of cards that the player holds.
#include "battle/deploy/heroes/hand_presenter.h"
#include "battle/deploy/heroes/hero_handler.h"
#include "battle/deploy/model/hero_slot_data.h"
#include "battle/model/state/player_info.h"
#include "framework/random/random.h"
#include "tests/battle/deploy/table_test.h"

namespace zandrel {
namespace {

using ::testing::IsEmpty;
using ::testing::IsSubsetOf;
using ::testing::SizeIs;

class ArrangingTapsTest : public TableTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr int kRoundsEach = 50;
  // The arcanes that change the cards; the last entry leaves the arcane button alone.
  static constexpr ArcaneIDType kArcanes[] = {ArcaneIDType::AdditionalPoker, ArcaneIDType::SwitchPokerHand,
                                              ArcaneIDType::PickPokerCard, ArcaneIDType::Heal};

  static std::vector<HeroSlot> RandomHand(int madIndex, int madRow) {
    std::vector<HeroSlot> hand = Hand();
    if (HasIndex(hand, madIndex)) hand[madIndex].Buffs = {{SlotBuffType::BuffMad, static_cast<float>(madRow)}};
    hand[(madIndex + 1) % kHandHeroCount].Buffs = {{SlotBuffType::BuffLockSlot, 1}};
    return hand;
  }

  // The cards, the rows' heroes, the proposals, the hand, the finish button, the switch and arcane buttons, and the
  // buttons and cards of their panels; often twice on one spot.
  void TapSomewhere(bool withArcane) {
    static constexpr std::array<int, 4> kAreas[] = {
        {180, 130, 690, 690},  {20, 120, 150, 690},    {0, 714, 720, 810},
        {10, 846, 710, 990},   {240, 1050, 480, 1120}, {626, 1190, 700, 1256},
        {100, 950, 620, 1030}, {40, 830, 680, 990},    {540, 1190, 612, 1256}};
    const int areas = Count(kAreas) - (withArcane ? 0 : 1);
    const auto [left, top, right, bottom] = kAreas[Random::Range(0, areas)];
    const std::string tap = Format("tap at {0} {1}", Random::Range(left, right), Random::Range(top, bottom));
    for (int count = Random::Range(1, 3); count > 0; --count) {
      driver_.RunStep(tap);
      Answer(/*mayWait=*/true);
    }
  }

  // Draws from what nobody has had yet, as the server does.
  std::vector<PokerCard> Draw(int count) {
    std::vector<PokerCard> drawn;
    for (; count > 0 && !unseen_.empty(); --count) drawn.push_back(unseen_.back()), unseen_.pop_back();
    Get<Sent>().Held->insert(Get<Sent>().Held->end(), drawn.begin(), drawn.end());
    return drawn;
  }

  // Answers the switches and the first launch of the round as the server would: at once, or after another tap, and
  // maybe after the finish.
  void Answer(bool mayWait) {
    Sent& sent = Get<Sent>();
    if (mayWait && Random::Range(0, 2) == 0) return;
    const int self = Get<PlayerInfoProtocolModel>().GetSelfInfo().PlayerIndex;
    for (const int count : std::exchange(sent.SwitchRequests, {})) {
      int& switches = Get<PlayerInfoProtocolModel>().GetPlayerInfo(PlayerType::Self).SwitchPokerCount;
      Receive(NormalSkillSwitchPokerResultPacket{self, Draw(count), switches - count});
    }
    if (std::exchange(sent.ArcaneRequests, 0) == 0 || std::exchange(launched_, true)) return;
    if (arcane_ == ArcaneIDType::AdditionalPoker) {
      Receive(PokerSkillAdditionalPokerResultPacket{self, 0, Draw(Random::Range(1, kAdditionCardLimit + 1))});
    } else if (arcane_ == ArcaneIDType::SwitchPokerHand) {
      Receive(PokerSkillSwitchPokerHandResultPacket{self, 0, Draw(kDeckCardCount)});
    } else {
      Receive(PokerSkillPickPokerCardResultPacket{self, 0, Draw(Random::Range(2, kPickCandidateLimit + 1))});
    }
  }

  std::vector<PokerCard> unseen_;
  ArcaneIDType arcane_{};
  bool launched_ = false;
};

TEST_P(ArrangingTapsTest, WhateverIsSentIsLegalAndHeld) {
  for (int seed = GetParam() * kRoundsEach; seed < (GetParam() + 1) * kRoundsEach; ++seed) {
    SCOPED_TRACE(seed);
    Random::Seed(seed);
    arcane_ = kArcanes[Random::Range(0, Count(kArcanes))];
    // Extra cards at the deal stand for a resumed round, which an arcane of cards would have brought.
    const int extra = arcane_ == ArcaneIDType::Heal ? Random::Range(0, kAdditionCardLimit + 1) : 0;
    unseen_ = RandomCards(kCardsInPack);
    const std::vector<PokerCard> cards(unseen_.end() - kDeckCardCount - extra, unseen_.end());
    unseen_.resize(unseen_.size() - cards.size());
    const int madIndex = Random::Range(0, 2 * kHandHeroCount);
    const int madRow = Random::Range(0, kRowCount);
    Get<PlayerInfoProtocolModel>().GetPlayerInfo(PlayerType::Self).ArcaneSkillID = arcane_;
    launched_ = false;
    OpenRound(RandomHand(madIndex, madRow), Random::Range(1, 20), cards);
    Get<PlayerInfoProtocolModel>().GetPlayerInfo(PlayerType::Self).SwitchPokerCount = Random::Range(0, 4);
    Get<Sent>().Held = cards;
    while (Get<Sent>().Finishes.empty()) TapSomewhere(arcane_ != ArcaneIDType::Heal);
    Answer(/*mayWait=*/false);
    driver_.Wait(3);

    EXPECT_THAT(Get<Sent>().Faults, IsEmpty());
    for (const SetPickCardsSendPacket& upload : Get<Sent>().Uploads) {
      EXPECT_EQ(upload.Valid, PokerCardTool::CheckDeckIsLegal(upload.SelectedCards));
      EXPECT_EQ(CheckedRowHeroes(upload.SelectedHeroHandIndexes, Hand()), upload.SelectedHeroHandIndexes);
    }
    const SetUpBattleRoundPacket sent = Get<Sent>().Finishes[0];
    EXPECT_THAT(sent.SelectedCards, SizeIs(kDeckCardCount));
    EXPECT_TRUE(PokerCardTool::CheckDeckIsLegal(sent.SelectedCards));
    std::vector<int> usable{0, 1, 2, 3, 4, 5};
    std::erase(usable, (madIndex + 1) % kHandHeroCount);
    ASSERT_THAT(sent.SelectedHeroHandIndexes, testing::AllOf(SizeIs(kRowCount), IsSubsetOf(usable)));
    EXPECT_TRUE(madIndex >= kHandHeroCount || sent.SelectedHeroHandIndexes[madRow] == madIndex);
    for (int index = 0; index < kHandHeroCount; ++index) {
      EXPECT_EQ(Get<DeployHeroCardPresenter>().CheckSlotStatusIsBlank(index), Contains(Rows(), index));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArrangingTapsTest, testing::Range(0, 4));

}  // namespace
}  // namespace zandrel
