// The deploy screen in the real main scene. The test deals each round, and reads what is sent from the battle log.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "battle/deploy/deploy_facade.h"
#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/model/hero_rows.h"
#include "battle/deploy/widgets/control_views.h"
#include "battle/link/battle_log.h"
#include "battle/link/heartbeat_facade.h"
#include "battle/model/records/client_packets.h"
#include "framework/random/random.h"
#include "framework/records/json.h"
#include "framework/text/format.h"
#include "tests/battle/room/room_test.h"

namespace zandrel {

// As many cards, drawn from a shuffled pack.
inline std::vector<PokerCard> RandomCards(int count) {
  // Takes the first cards of a shuffled full pack, so no card comes twice. The count must not
  // exceed the size of the pack, because resize would then pad the result with default-made cards.
  std::vector<PokerCard> pack = PokerCardTool::MaskToCards(kWholePack);
  Random::Shuffle(pack);
  pack.resize(count);
  return pack;
}

// Runs the deploy screen with its battle log reader replaced by Sent, which turns each logged
// packet into something a test can read. OpenRound stops once the finish button shows, while
// DealRound goes on until the first upload of cards has been logged.
class TableTest : public RoomTest {
 protected:
  // Its first proposal has kings over sevens at the back, and a pair of threes in the middle.
  static constexpr std::string_view kDeal = "qs 5s kh 7d 6d ks 7s 3c 8h 2h kc 9c 3h";

  // With `Held` set, each card sent is checked against what the player holds at that moment, and cards given back
  // leave it.
  struct Sent : IBattleLogTxtReader {
    void StartRecordNewBattleLog() override {}
    void LogWithTime(CmdLogType, TypeKey type, ValueRef packet) override {
      // The packet arrives type-erased, so its type key picks the branch and a trip through JSON
      // makes a typed copy that outlives the call.
      if (type == TypeKey::Of<SetPickCardsSendPacket>()) {
        Uploads.push_back(FromJson<SetPickCardsSendPacket>(ToJson(packet)));
        CheckHeld_("upload", Uploads.back().SelectedCards);
      } else if (type == TypeKey::Of<SetUpBattleRoundPacket>()) {
        Finishes.push_back(FromJson<SetUpBattleRoundPacket>(ToJson(packet)));
        CheckHeld_("finish", Finishes.back().SelectedCards);
      } else if (type == TypeKey::Of<UseNormalSkillSendPacket>()) {
        SwitchRequests.push_back(FromJson<UseNormalSkillSendPacket>(ToJson(packet)).DrawNum);
      } else if (type == TypeKey::Of<UsePokerSkillSendPacket>()) {
        ++ArcaneRequests;
      } else if (type == TypeKey::Of<ReturnPokerCardSendPacket>() && Held) {
        const auto returned = FromJson<ReturnPokerCardSendPacket>(ToJson(packet)).ReturnCards;
        // The check comes before the erase; the other way round, every returned card would be
        // reported as not held.
        CheckHeld_("return", returned);
        std::erase_if(*Held, [&](const PokerCard& card) { return Contains(returned, card); });
      }
    }

    void Clear() {
      Uploads.clear();
      Finishes.clear();
      SwitchRequests.clear();
      ArcaneRequests = 0;
      // Without a value in Held the card checks are off, so a test that wants them sets it again
      // after each OpenRound or DealRound.
      Held.reset();
      Faults.clear();
    }

    std::vector<SetPickCardsSendPacket> Uploads;
    std::vector<SetUpBattleRoundPacket> Finishes;
    std::vector<int> SwitchRequests;
    int ArcaneRequests = 0;
    std::optional<std::vector<PokerCard>> Held;
    std::vector<std::string> Faults;

   private:
    void CheckHeld_(std::string_view what, std::span<const PokerCard> cards) {
      if (!Held) return;
      for (const PokerCard& card : cards) {
        // The count catches a card listed twice in one packet, even if it is held. Each listing is
        // looked at on its own, so 3c sent twice adds two faults.
        if (!Contains(*Held, card) || std::ranges::count(cards, card) != 1) {
          Faults.push_back(Format("{0} of {1}, which is not held once", what, card.ToString()));
        }
      }
    }
  };

  void SetUp() override {
    RoomTest::SetUp();
    // The existing binding is removed first, so that Sent is the reader before ReachDeploy starts
    // the battle.
    Kernel::Current().Unbind<IBattleLogTxtReader>();
    Kernel::Current().BindTo<IBattleLogTxtReader, Sent>();
    Get<BattleCmdTxtLogger>() = {};
    ReachDeploy();
    Get<HeartbeatFacade>().StopHeartbeat();
  }

  static std::vector<HeroSlot> Hand() {
    std::vector<HeroSlot> hand;
    for (const int id : {10011, 10012, 10013, 10014, 10021, 10023}) {
      // The hero's ID doubles as its skill's ID, so a skill found in a packet or on screen points
      // straight to its hero.
      hand.push_back({.Hero = {.HeroID = id, .Lv = 1, .Attack = 100, .SkillID = id, .Skill = {.SkillID = id}}});
    }
    return hand;
  }

  // Returns as the deal begins.
  void OpenRound(const std::vector<HeroSlot>& hand = Hand(), int seconds = 90,
                 const std::vector<PokerCard>& cards = PokerCardTool::ParseCards(kDeal)) {
    // Both sides get this same state, so they start level, at full life and with the same heroes.
    const PlayerBattleState state{.MaxHP = 100, .CurrentMaxHP = 100, .CurrentHP = 100, .HeroSlots = hand};
    Get<DeployDeckCardFacade>().ForceQuit();
    Get<DeployDeckCardFacade>().OpenNewRound();
    // Clearing after the old round is quit and before the new one is received leaves only the new
    // round's packets in the log.
    Get<Sent>().Clear();
    // The counter is raised before use, so the first round of a test is number 1.
    Receive(NewBattleRoundPacket{++round_, seconds, cards, {state, state}});
    ASSERT_TRUE(driver_.WaitUntil([] { return Get<DeployFinishButtonView>().IsActive(); }));
    Receive(GetRemainTimeResultPacket{seconds});
  }

  void DealRound(const std::vector<HeroSlot>& hand = Hand()) {
    OpenRound(hand);
    // OpenRound has emptied the log, so an upload found here belongs to this round. A failed
    // assertion leaves only this helper, and the test itself runs on.
    ASSERT_TRUE(driver_.WaitUntil([] { return !Get<Sent>().Uploads.empty(); }));
  }

  // Slowly enough not to make a double tap.
  void TapHand(int index) { Play(Format("wait 0.3\ntap hand_hero[{0}]/touch", index)); }
  void TapRow(int row) { Play(Format("wait 0.3\ntap at row_hero[{0}]", row)); }
  void Place(int index, int row) {
    // The hero is picked from the hand first, and the tap on the row then puts it there.
    TapHand(index);
    TapRow(row);
  }

  static std::vector<int> Rows() { return Get<DispatchHeroCardModel>().GetCurrentDispatchHeroIndexes(); }
  static std::vector<PokerCard> Cards() { return Get<DeployDeckCardModel>().GetCurrentTotalCards(); }

  int round_ = 0;
};

}  // namespace zandrel
