#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "battle/hud/buffs/active_buff_pop_ups.h"
#include "battle/hud/buffs/buff_icon_tables.h"
#include "battle/hud/buffs/player_buff_views.h"
#include "battle/hud/chat/chat_views.h"
#include "battle/hud/details/buff_detail_builder.h"
#include "battle/hud/details/pos_buff_detail.h"
#include "battle/hud/panels/player_info_views.h"
#include "battle/model/state/player_info.h"
#include "battle/model/view_tags.h"
#include "battle/replay/services/buff_observer.h"
#include "chat/model/chat_contents.h"
#include "chat/model/emoticons.h"
#include "driver/screen.h"
#include "engine/assets/fields.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "framework/text/format.h"
#include "lobby/prepare_battle_observer.h"
#include "tests/battle/room/room_test.h"

namespace zandrel {
namespace {

class HudTest : public RoomTest {
 protected:
  static PlayerInfoData& Self() { return Get<PlayerInfoProtocolModel>().GetPlayerInfo(PlayerType::Self); }
};

TEST_F(HudTest, ABarShowsALoweredMaximumAndSurvivesNone) {
  BarView& bar = Get<SelfPlayerInfoView>().Shield();
  const auto amount = [&](const char* part) { return bar.GetObject().Find(part)->Get<Box>()->FillAmount(); };
  bar.SetValues(100, 80, 40);
  EXPECT_NEAR(amount("fill"), 0.4f, 1e-5f);
  EXPECT_NEAR(amount("block"), 0.2f, 1e-5f);
  bar.SetValues(0, 0, 0);
  EXPECT_EQ(amount("fill"), 0);
  EXPECT_EQ(amount("block"), 0);
}

TEST_F(HudTest, ManaPastTheArcanesCostShowsAFullGauge) {
  PokerManaBarView& mana = Get<SelfPlayerInfoView>().Mana();
  const Object& gauge = mana.GetObject();
  mana.SetArcaneActiveType(ArcaneActiveType::Initiative);
  mana.SetMax(10);
  struct Case {
    int current;
    const char* shown;
    bool isReady;
  };
  for (const Case& c : {Case{7, "7/10", false}, {10, "10/10", true}, {13, "10/10 +3", true}, {0, "0/10", false}}) {
    mana.SetCurrent(c.current, 1000);
    EXPECT_EQ(gauge.Find("label")->Get<Text>()->GetText(), c.shown);
    EXPECT_EQ(gauge.Find("ready")->IsActive(), c.isReady) << c.current;
  }
  mana.SetArcaneActiveType(ArcaneActiveType::Passive);
  mana.SetCurrent(13, 1000);
  EXPECT_FALSE(gauge.Find("ready")->IsActive());
  EXPECT_TRUE(gauge.Find("full")->IsActive());
}

TEST_F(HudTest, ABuffIconIsATapTarget) {
  const Object& strip = Inject<PlayerBuffView, RoundBattleSelfBuffTag>()->GetObject();
  Enter();
  Self().LockArcaneCount = Self().LockPokerCount = 1;
  Get<BuffObserver>().UpdateBuffFromServer(PlayerType::Self);
  const Object& first = *strip.Find("LockPokerBuffIconView");
  const Object& second = *strip.Find("LockArcaneBuffIconView");
  const Vec2 size = first.Rect().Size();
  EXPECT_GE(std::min(size.x, size.y), 64);
  // Neighbours' hit areas don't overlap.
  EXPECT_GE(std::abs(second.Rect().LocalPosition().x - first.Rect().LocalPosition().x), size.x);
}

// However many buffs a player has, its strip keeps to one line that leaves the rows uncovered: the icons stand closer,
// each tap target as wide as its step.
TEST_F(HudTest, EveryBuffAtOnceStaysOnOneLineOfTargets) {
  const Object& strip = Inject<PlayerBuffView, RoundBattleOpponentBuffTag>()->GetObject();
  BuffObserver& buffs = Get<BuffObserver>();
  Enter();
  for (const BuffType type : EnumValues<BuffType>())
    if (type != BuffType::NoBuff) buffs.PlayGetBuffAnim(PlayerType::Opponent1, type, 1);
  buffs.OnUpdate(0.1f);
  std::vector<const Object*> shown;
  for (const BuffType type : EnumValues<BuffType>())
    if (const Object* icon = strip.Find(Format("{0}BuffIconView", type)); icon && icon->IsActive())
      shown.push_back(icon);
  ASSERT_GT(shown.size(), 12u);
  std::ranges::sort(shown, {}, [](const Object* icon) { return icon->Rect().LocalPosition().x; });
  const float span = shown.back()->Rect().LocalPosition().x - shown.front()->Rect().LocalPosition().x;
  EXPECT_LE(span, Fields::Of(strip).Float("span") + 1e-3f);
  for (size_t i = 1; i < shown.size(); ++i) {
    const RectTransform& icon = shown[i]->Rect();
    EXPECT_EQ(icon.LocalPosition().y, shown.front()->Rect().LocalPosition().y) << shown[i]->Name();
    EXPECT_GE(icon.LocalPosition().x - shown[i - 1]->Rect().LocalPosition().x + 1e-3f, icon.Size().x)
        << shown[i]->Name();
  }
}

TEST_F(HudTest, ABuffRegainedAfterItsCleanseStaysOnTheStrip) {
  const Object& strip = Inject<PlayerBuffView, RoundBattleSelfBuffTag>()->GetObject();
  BuffObserver& buffs = Get<BuffObserver>();
  Enter();
  Self().LockArcaneCount = Self().LockPokerCount = 1;
  buffs.UpdateBuffFromServer(PlayerType::Self);
  const Vec2 firstSlot = strip.Find("LockPokerBuffIconView")->Rect().LocalPosition();
  buffs.CleanseBuff(PlayerType::Self, false);
  buffs.PlayGetBuffAnim(PlayerType::Self, BuffType::LockArcane, 1);
  buffs.OnUpdate(2.1f);
  EXPECT_FALSE(strip.Find("LockPokerBuffIconView")->IsActive());
  EXPECT_TRUE(strip.Find("LockArcaneBuffIconView")->IsActive());
  EXPECT_EQ(strip.Find("LockArcaneBuffIconView")->Rect().LocalPosition().x, firstSlot.x);
}

TEST_F(HudTest, EveryBuffPopsUpAndEveryRowBuffHasAText) {
  auto& popUps = Get<ActiveBuffViewPoolFactory>();
  for (const BuffType type : EnumValues<BuffType>()) {
    if (type == BuffType::NoBuff) continue;
    EXPECT_NO_THROW(popUps.GetActiveBuff(type, 1, {}));
    popUps.PlayActiveBuffSound(type);
    popUps.PlayBuffEffectValueSound(type);
  }
  for (const PosBuffType type : EnumValues<PosBuffType>()) {
    if (type == PosBuffType::NoEffect) continue;
    EXPECT_NO_THROW(popUps.GetActivePosBuff(type, 1, {}, ActiveBuffAnim::Show));
    popUps.PlayActivePosBuffSound(type);
    const auto lines = PosBuffDetailDataBuilder().Build({.RowState1 = {{2, type, 4}}});
    EXPECT_NE(lines.back().Content.find(' '), std::string::npos) << EnumName(type);
  }
}

// Within its strip, an icon names one buff: none falls back to the table's default, and no two share a picture.
TEST(BuffIcons, EachBuffAndEachRowBuffHasAPictureOfItsOwn) {
  const auto expectOwnIcons = []<class Type>(const auto& table, Type none) {
    std::map<std::string, Type> owners;
    for (const Type type : EnumValues<Type>()) {
      if (type == none) continue;
      EXPECT_NE(table.Find(type), nullptr) << EnumName(type);
      const auto [owner, isNew] = owners.emplace(table.GetIcon(type).Key(), type);
      EXPECT_TRUE(isNew) << EnumName(type) << " looks like " << EnumName(owner->second);
    }
  };
  expectOwnIcons(BuffIconSettingTable(), BuffType::NoBuff);
  expectOwnIcons(PosBuffIconSettingTable(), PosBuffType::NoEffect);
}

TEST_F(HudTest, ATeamBuffIsListedByItsRemainingRounds) {
  Self().TeamBuffs = {{TeamBuffType::TeamBuffBless, 3, 20}, {TeamBuffType::TeamBuffBless, 1, 30}};
  EXPECT_EQ(BuffDetailBuilder().GetDetails(PlayerType::Self).at(0).Content,
            "Blessing\nLife +30 (rounds left: 1) / Life +20 (rounds left: 3)");
  EXPECT_EQ(ReductionPercentage(0.625f), "38%");
}

TEST_F(HudTest, OnlyAnEmoticonThatALaterAnswerAddsIsNew) {
  const HintNewEmoticonTxtModel hints;
  EXPECT_FALSE(hints.IsAnyEmoticonNew());
  Play("server emoticon 7");
  QueuedCommandSequenceTrigger chain;
  chain.Run({&Get<GetEmoticonInfoQueueCommand>()}, [] {});
  driver_.Wait(0.5);
  EXPECT_TRUE(hints.IsEmoticonNew(7));
  EXPECT_FALSE(hints.IsEmoticonNew(1));
  EXPECT_EQ(Get<EmoticonParser>().GetPlayerEmoticonsInBag(), std::vector{7});
}

class SpectatorTest : public LobbyTest {};

TEST_F(SpectatorTest, ChatsWithItsOwnMessagesAndLeavesByTheButton) {
  Play("server battle calm\n server battle host 7");
  Get<PrepareBattleObserver>().StartSpectateBattle(7, 0);
  Play(R"(wait round_title 30
          wait no round_title
          expect @SpectatingNow
          tap chat_button/chat
          tap messages/cell[0]
          expect spectator_bubble "Go for it!"
          expect no message_bubble
          shot hud-spectating
          tap stop_watching)");
  SettleInLobby();
}

class BattleChatTest : public LobbyTest {};

// What can't go out is never shown as said: with the battle's link cut, the player's pick shows no bubble and no cool
// down, and the player is told that it was not sent.
TEST_F(BattleChatTest, APickWithTheLinkCutSaysThatItWasNotSent) {
  Play(R"(server battle search 0
          server battle calm
          tap lobby/battle
          wait incomplete 60
          server drop
          wait 0.2
          tap chat_button/chat
          tap messages/cell[0]
          wait toast/@BattleChatNotSent
          expect no message_bubble
          expect no chat_picker
          expect chat_button/chat enabled)");
}

// A tap as soon as the picker opens picks what the picker shows at that spot, wherever in the cell it lands and held
// as long as a mouse holds a click: no cell moves from under the pointer between the press and the release.
TEST_F(BattleChatTest, ATapAsSoonAsThePickerOpensPicksWhatItShowsThere) {
  Play(R"(server battle search 0
          server battle calm
          tap lobby/battle
          wait incomplete 60
          tap chat_button/chat
          wait 1)");
  struct Cell {
    std::string Target;
    Rect Place;  // At rest.
    std::string Text;
  };
  std::vector<Cell> cells;
  for (const char* target : {"emoticons/cell[0]", "emoticons/cell[-1]", "messages/cell[0]", "messages/cell[-1]"}) {
    const Object& cell = driver_.WaitFor(target);
    cells.push_back({target, cell.Rect().WorldRect(), TextOf(cell)});
  }
  Play("tap chat_picker/cancel");
  for (const Cell& cell : cells) {
    const bool isMessage = cell.Target.starts_with("messages");
    for (const float height : {0.1f, 0.9f}) {
      SCOPED_TRACE(Format("{0} at {1} of its height", cell.Target, height));
      driver_.Tap("chat_button/chat");
      driver_.PressAt({cell.Place.Center().x, cell.Place.min.y + cell.Place.Height() * height}, 0.1);
      Play("wait 0.3");
      EXPECT_TRUE(FindWidgets("chat_picker").empty()) << "the tap was lost";
      const std::vector<Object*> bubbles = FindWidgets(isMessage ? "message_bubble/message" : "emoticon_bubble");
      ASSERT_EQ(bubbles.size(), 1u);
      if (isMessage) {
        EXPECT_EQ(TextOf(*bubbles.front()), cell.Text);
      }
      Play(isMessage ? "wait no message_bubble 10" : "wait no emoticon_bubble 10");
    }
  }
}

class HudPlacesTest : public LobbyTest {
 protected:
  // What the player reads: the cards' ranks and suits in their top left corners, the rows' hand labels, the names,
  // the life figures, the heroes' attacks, the buffs, the round's label and its clock.
  static std::vector<std::pair<std::string, Rect>> ReadPlaces() {
    std::vector<std::pair<std::string, Rect>> places;
    for (const Object* card : FindWidgets("slots/body")) {
      const Rect face = card->Rect().WorldRect();
      const Vec2 corner = face.Size() * 0.55f;
      places.emplace_back("a card's corner",
                          Rect{{face.min.x, face.max.y - corner.y}, {face.min.x + corner.x, face.max.y}});
    }
    for (const char* target : {"row_status/class", "name", "life/label", "attack", "opponent_buffs/face",
                               "self_buffs/face", "deploy_pos_buffs/icon", "round_counter/label", "time/clock"}) {
      for (const Object* widget : FindWidgets(target)) places.emplace_back(target, widget->Rect().WorldRect());
    }
    return places;
  }

  static void ExpectClear(std::string_view target, std::vector<std::pair<std::string, Rect>> places = ReadPlaces()) {
    const std::vector<Object*> widgets = FindWidgets(target);
    ExpectClear({widgets.begin(), widgets.end()}, target, places);
  }
  static void ExpectClear(const std::vector<const Object*>& widgets, std::string_view target,
                          const std::vector<std::pair<std::string, Rect>>& places) {
    ASSERT_FALSE(widgets.empty()) << target;
    for (const Object* widget : widgets) {
      for (const auto& [place, rect] : places) {
        EXPECT_TRUE(widget->Rect().WorldRect().Intersect(rect).IsEmpty()) << target << " over " << place;
      }
    }
  }
};

// While the cards are arranged the numbers that the round's first buffs bring stand clear of the rows, the hand of
// heroes and the ready button.
TEST_F(HudPlacesTest, WhileTheCardsAreArrangedNoNumberHidesWhatThePlayerReads) {
  Play("server battle search 0\n server battle calm");
  driver_.RunFile(JourneyPath("hud/every-buff.drive"));
  Play(R"(server battle hit player HitEffectEachRoundBleeding 12
          tap lobby/battle
          wait incomplete 60
          wait buff_number 10)");
  auto places = ReadPlaces();
  for (const Object* button : FindWidgets("incomplete")) places.emplace_back("ready", button->Rect().WorldRect());
  // They come one after another; each is looked at while it is read, neither fading in nor out.
  std::set<std::string> seen;
  for (int step = 0; step < 40 && !FindWidgets("buff_number").empty(); ++step) {
    for (const Object* number : FindWidgets("buff_number")) {
      if (number->Alpha() < 0.5f) continue;
      seen.insert(TextOf(*number->Find("value")));
      ExpectClear({number->Find("value"), number->Find("icon")}, TextOf(*number->Find("value")), places);
    }
    Play("wait 0.05");
  }
  EXPECT_GE(seen.size(), 3u);
}

// The cards of both sides, whole: the rows', the heroes placed on them and the hand's while they are arranged, the
// heroes and the hands that a round compares while it is played out.
std::vector<std::pair<std::string, Rect>> CardPlaces() {
  std::vector<std::pair<std::string, Rect>> places;
  for (const char* target :
       {"slots/body", "row_hero/face", "hand_hero", "compare/hand/slot", "self_hero/hero", "opponent_hero/hero"}) {
    for (const Object* card : FindWidgets(target)) places.emplace_back(target, card->Rect().WorldRect());
  }
  return places;
}

// On the screen of the stage's own shape, of a tall phone and of a laptop.
class BubblePlacesTest : public HudPlacesTest, public testing::WithParamInterface<Vec2> {
 protected:
  Rect PortraitOf(PlayerType side) {
    return driver_.WaitFor(side == PlayerType::Self ? "self_panel/strengthen" : "opponent_panel/strengthen")
        .Rect()
        .WorldRect();
  }

  // Each shown bubble, and its tail, covers no card and nothing that the player reads beyond its own side's panel, and
  // hangs from the portrait of the side that it belongs to: lined up with it, below, above or beside it, and no further
  // from it than the side's line of buffs, which lies between it and the table.
  void ExpectBubblesPlaced(const char* bubble) {
    const std::vector<Object*> shown = FindWidgets(bubble);
    ASSERT_FALSE(shown.empty()) << bubble;
    // Each side's bubbles that show, whether they are those of a round played out or those of the arranging.
    std::vector<std::pair<PlayerType, const Object*>> bubbles;
    for (const PlayerType side : kPlayerTypes) {
      for (const bool isArranging : {false, true}) {
        const Object* root = &Get<DisplayBattleChatView>().Bubble(side, TypeOf(bubble), isArranging).GetObject();
        if (std::ranges::find(shown, root) != shown.end() && !Contains(bubbles, std::pair{side, root})) {
          bubbles.emplace_back(side, root);
        }
      }
    }
    EXPECT_EQ(bubbles.size(), shown.size()) << bubble;
    for (const auto& [side, bubbleRoot] : bubbles) {
      const Object& root = *bubbleRoot;
      SCOPED_TRACE(Format("{0} of {1}", bubble, side));
      // What a side says may lie over the name and the life on its own panel, as its emoticon lies on its portrait.
      std::vector<Rect> ownPanel;
      for (const char* target : {"name", "life/label"}) {
        const std::string path = Format("{0}/{1}", side == PlayerType::Self ? "self_panel" : "opponent_panel", target);
        for (const Object* widget : FindWidgets(path)) ownPanel.push_back(widget->Rect().WorldRect());
      }
      auto places = ReadPlaces();
      std::erase_if(places, [&](const auto& place) { return Contains(ownPanel, place.second); });
      std::ranges::move(CardPlaces(), std::back_inserter(places));
      std::vector<const Object*> parts{&root};
      if (const Object* tail = root.Find("tail")) parts.push_back(tail);
      ExpectClear(parts, bubble, places);
      const Rect portrait = PortraitOf(side);
      const Rect rect = root.Rect().WorldRect();
      EXPECT_TRUE(std::abs(rect.min.x - portrait.min.x) < portrait.Width() * 0.25f ||
                  std::abs(rect.max.y - portrait.max.y) < portrait.Height() * 0.25f)
          << "not lined up with its portrait";
      const float gap = std::max({rect.min.y - portrait.max.y, portrait.min.y - rect.max.y, rect.min.x - portrait.max.x,
                                  portrait.min.x - rect.max.x});
      EXPECT_LT(gap, portrait.Height() * 0.75f) << "away from its portrait";
      EXPECT_TRUE(rect.Expand(portrait.Height()).Intersect(PortraitOf(Other(side))).IsEmpty()) << "by the other";
    }
  }

 private:
  static BattleChatType TypeOf(std::string_view bubble) {
    return bubble == "emoticon_bubble" ? BattleChatType::Emoticon : BattleChatType::Message;
  }
  static PlayerType Other(PlayerType side) {
    return side == PlayerType::Self ? PlayerType::Opponent1 : PlayerType::Self;
  }
};

// Whoever talks, while the cards are arranged and while a round is played out, each bubble hangs from the portrait of
// the one who talks, and none hides what the player reads or a card: while arranging, the hero on the first row, below
// the opponent's portrait, among them.
TEST_P(BubblePlacesTest, EachBubbleHangsFromItsPortraitAndHidesNothing) {
  // The opponent, a spectator and the player talk at once; the player picks a message by `taps`.
  const auto talkAndCheck = [&](std::string_view taps) {
    Play(R"(server battle chat opponent Message 5
            server battle chat opponent Emoticon 2
            server battle chat spectator Message 1002
            wait message_bubble/@LocalizationBattleChatMsg:5:Msg
            wait spectator_bubble
            wait emoticon_bubble
            tap chat_button/chat)");
    Play(taps);
    Play("wait 0.4");
    ASSERT_EQ(FindWidgets("message_bubble").size(), 2u);
    for (const char* bubble : {"message_bubble", "emoticon_bubble"}) ExpectBubblesPlaced(bubble);
    ExpectClear("spectator_bubble");
  };
  World::Current().SetScreenSize(GetParam());
  Play(R"(server battle search 0
          server battle calm
          server battle row-buff opponent 0 Burn 40
          server battle buff opponent IncAtk 1.5
          server battle buff player IncAtk 1.5
          tap lobby/battle
          wait incomplete 60
          wait 4
          server battle spectator "Ann" player
          tap hand_hero[0]/touch
          tap row_hero[0]/place
          wait row_hero[0]/face)");
  talkAndCheck("tap messages/cell[1]");

  Play(R"(wait no message_bubble 10
          tap chat_button/chat
          tap emoticons/cell[0]
          server battle chat opponent Emoticon 2
          wait 0.4)");
  ASSERT_EQ(FindWidgets("emoticon_bubble").size(), 2u);
  ExpectBubblesPlaced("emoticon_bubble");

  Play(R"(wait no emoticon_bubble 10
          server battle rows win win win
          tap hand_hero[1]/touch
          tap row_hero[1]/place
          tap hand_hero[2]/touch
          tap row_hero[2]/place
          tap finish/ready
          wait no finish
          replay reach RowCompare)");
  talkAndCheck("tap messages/next\ntap messages/next\ntap messages/cell[4]");
}
INSTANTIATE_TEST_SUITE_P(, BubblePlacesTest, testing::Values(Vec2{720, 1280}, Vec2{720, 1600}, Vec2{1280, 720}));

TEST(ChatPages, WrapAndFallBackWhenTheBagShrinks) {
  ChatEmoticonModel pages;
  pages.Initialize({1}, {2, 3, 4, 5, 6, 7, 8, 9, 10});
  pages.GoToPreviousPage();
  EXPECT_EQ(pages.GetCurrentPageText(), "3 / 3");
  EXPECT_EQ(pages.GetCurrentPageIds(), std::vector{10});
  pages.Initialize({1}, {});
  pages.GoToNextPage();
  EXPECT_EQ(pages.GetCurrentPageText(), "1 / 1");
}

}  // namespace
}  // namespace zandrel
