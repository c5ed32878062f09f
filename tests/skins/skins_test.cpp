/*
 * Checks card and board skins from two sides: what the player may wear and be offered, by the
 * server's grants and the clock, and what the skin assets put on the screen. The server tests
 * change the player on the server, run a step to carry that over and compare the local models. The
 * asset tests ask a parser or builder for objects, step some frames and look at what the callback
 * was given.
 */
#include <gtest/gtest.h>

#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "battle/model/battle_state_module.h"
#include "battle/model/state/player_info.h"
#include "devserver/skins/battle_skins.h"
#include "engine/app/app.h"
#include "framework/framework_modules.h"
#include "skins/model/skin_model_module.h"
#include "skins/model/skin_steps.h"
#include "skins/widgets/battle_skins_module.h"
#include "skins/widgets/poker_card_view.h"
#include "skins/widgets/skin_assets.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

void BindSkins(Kernel& kernel) {
  LocalizationModule(kernel);
  kernel.BindEach<GameDateTimeRegulator, TimeUnitParser>();
  SkinModelModule(kernel);
}

class SkinServerTest : public ServerTest {
 protected:
  SkinServerTest() { BindSkins(*kernel_); }

  // Gives true only if the step ended in success; a refusal leaves the false it began with. The
  // callback writes to a local variable, so it is registered before the request goes out and has
  // to have run by the time Settle returns.
  bool SwitchCards(int skinId) {
    bool switched = false;
    auto& step = kernel_->Get<SwitchPokerSkinQueueCommand>();
    step.RegisterOnEndOfExecuted([&](bool success) { switched = success; });
    step.SendSwitchSkinProtocol(skinId);
    server_.Settle();
    return switched;
  }
};

TEST_F(SkinServerTest, ALentSkinGoesWithItsDot) {
  auto& cards = kernel_->Get<PokerSkinLocalModel>();
  auto& tips = kernel_->Get<PokerSkinTipsTxtModel>();
  EXPECT_FALSE(SwitchCards(1));
  devserver::GrantPokerSkin(player_, 1, 1);
  EXPECT_TRUE(devserver::GrantPokerSkin(player_, 2));
  EXPECT_FALSE(devserver::GrantPokerSkin(player_, 2, 5));
  // Of these four, 12 was never granted and 1 comes twice; after the switch and the read the list
  // holds just 2 and 1.
  for (const int skinId : {1, 12, 2, 1}) tips.RecordNeedTipSkinID(skinId);
  EXPECT_TRUE(SwitchCards(1));
  RunStep<GetBattleSkinInfoQueueCommand>();
  EXPECT_EQ(cards.CurrentSkinID(), 1);
  EXPECT_EQ(tips.GetTipsList(), (std::vector{2, 1}));
  EXPECT_FALSE(kernel_->Get<SkillBoardSkinParser>().IsSkinNew(kDefaultBattleSkinId));
  EXPECT_TRUE(kernel_->Get<SkillBoardSkinParser>().IsSkinNew(1));

  // Skin 1 was granted for one day, so a second past it the next read puts the default skin back
  // on and drops the dot of 1. Skin 2, granted without an end, keeps its dot.
  Wait(24 * 3600 + 1);
  RunStep<GetPokerSkinInfoQueueCommand>();
  EXPECT_EQ(cards.CurrentSkinID(), kDefaultBattleSkinId);
  EXPECT_EQ(tips.GetTipsList(), std::vector{2});
}

TEST_F(SkinServerTest, OffersOnlyWhatIsLackingAndOnSaleNow) {
  const auto day = [&](int offset) { return devserver::TimeText(player_.Now().AddDays(offset)); };
  // The periods below are written in the server player's time, so the clock that judges them is
  // set to the same moment.
  kernel_->Get<GameDateTimeRegulator>().Sync(player_.Now());
  auto& cards = kernel_->Get<PokerSkinLocalModel>();
  cards.RecordOwnedSkinInfo(1, {{1}});
  // Skin 5's period has ended and skin 6's has yet to begin, so neither is offered, and the latter
  // is the one upcoming define. Skin 1 stands three times in the two running periods but comes out
  // once.
  cards.RecordObtainWayDefines({{day(-3), day(-2), {{5}}},
                                {day(-1), day(1), {{1}, {2}, {1}}},
                                {day(-1), day(1), {{1}}},
                                {day(2), day(3), {{6}}}});
  std::vector<int> offered;
  for (const SkinObtainWay& way : kernel_->Get<PokerSkinBuilder>().GetInProgressNotOwnedSkinObtainWays())
    offered.push_back(way.SkinID);
  EXPECT_EQ(offered, (std::vector{2, 1}));
  EXPECT_EQ(cards.UpcomingDefines().size(), 1u);
}

class SkinAssetsTest : public testing::Test {
 protected:
  using Cards = PokerCardSkinParser::Cards;

  SkinAssetsTest() {
    BindSkins(kernel_);
    BattleStateModule(kernel_);
    BattleSkinsModule(kernel_);
  }

  void Settle() {
    for (int frame = 0; frame < 4; ++frame) app_.Step();
  }
  PokerCardSkinParser& Parser() { return kernel_.Get<PokerCardSkinParser>(); }
  static bool Shows(const PokerCardView& card, const char* part) { return card.GetObject().Find(part)->IsActive(); }

  // Declared before the kernel, so the app is built first and destroyed last.
  App app_;
  Kernel kernel_;
};

TEST_F(SkinAssetsTest, EverySkinHasAllItsPictures) {
  // Listens from before the first picture, so the single line expected at the end also shows that
  // no skin logged anything while loading.
  const LogCapture log;
  for (const Fields& item : DataAsset("skins/card_icons").List("sprites")) {
    EXPECT_FALSE(item.Sprite("sprite").IsMissing());
    const PokerCardSkinTable table =
        detail::Adopt<PokerCardView>(Instantiate(PokerSkinAssetRepository::KeyOf(item.Int("id")))).GetSkinTable();
    EXPECT_FALSE(table.GetCardBack().IsMissing());
    for (const Suit suit : EnumValues<Suit>()) {
      for (int rank = 1; rank <= 13; ++rank) EXPECT_FALSE(table.GetPokerSprite(suit, rank).IsMissing());
    }
  }
  for (const Fields& item : DataAsset("skins/board_icons").List("sprites")) {
    EXPECT_FALSE(item.Sprite("sprite").IsMissing());
    for (const PlayerType side : kPlayerTypes)
      EXPECT_NO_THROW(Instantiate(SkillBoardSkinAssetRepository::KeyOf(item.Int("id"), side)));
  }
  // Ranks run from 1 to 13; rank 0 gives an empty sprite and a line in the log, not an exception.
  EXPECT_FALSE(PokerCardSkinTable("cards/0").GetPokerSprite(Suit::Spades, 0));
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Can not find poker skin. Suit: Spades,  Rank: 0"});
}

TEST_F(SkinAssetsTest, EachPlayerGetsCardsInTheirOwnSkin) {
  for (const int opponentSkin : {1, 0}) {
    kernel_.Get<PlayerInfoProtocolModel>().GetPlayerInfo(PlayerType::Opponent1).PokerSkinID = opponentSkin;
    int calls = 0;
    // Two requests by the same caller with no frame between them: the count must end at 1, so only
    // one of them reaches its callback.
    Parser().CreatePokerCards(this, 0, 0, [&](const Cards&) { ++calls; });
    Parser().CreateEachPlayerPokerCards(this, 2, [&](const Cards& own, const Cards& others) {
      ++calls;
      // With the opponent in skin 0 both sides look alike, yet each must still get card objects of
      // its own.
      EXPECT_NE(&*own.at(1), &*others.at(1));
      EXPECT_EQ(own.at(1)->GetSkinTable().GetCardBack().Key(), "cards/0/back");
      EXPECT_EQ(others.at(1)->GetSkinTable().GetCardBack().Key(), Format("cards/{0}/back", opponentSkin));
    });
    Settle();
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(SkinAssetsTest, ACardShowsOnlyWhatItIsToldTo) {
  PokerPreviewInfo preview;
  Parser().GetPokerPreviewInfo(this, 2, [&](const PokerPreviewInfo& info) { preview = info; });
  Settle();
  EXPECT_TRUE(Shows(*preview.CardBack, "back"));
  PokerCardView& card = *preview.Hearts;
  EXPECT_EQ(card.GetObject().Find("face")->Get<Image>()->GetSprite().Key(), "cards/2/Hearts_12");

  // The data alone marks the card as nonnative; the mark stays hidden until the effect is asked
  // for.
  card.SetCardData({Suit::Clubs, 13, PokerCard::kNonnative});
  EXPECT_FALSE(Shows(card, "nonnative"));
  card.DisplayNonnativeEffect();
  EXPECT_TRUE(Shows(card, "nonnative"));

  card.Hide();
  // Played while the card is hidden, the idle animation must not leave the back showing once the
  // card is shown again.
  card.PlayIdleBackAnim();
  card.Show();
  Settle();
  EXPECT_FALSE(Shows(card, "back"));
  card.PlayOpenAnim();
  EXPECT_TRUE(Shows(card, "back"));
  // Six times four frames, 24 in all, are enough for the opening to turn the back away.
  for (int i = 0; i < 6; ++i) Settle();
  EXPECT_FALSE(Shows(card, "back"));
}

TEST_F(SkinAssetsTest, BoardsGoWithTheirCaller) {
  Handle<Object> board;
  auto& builder = kernel_.Get<SkillBoardSkinBuilder>();
  builder.GetSkillBoardSkinPreviewInfo(this, 1, [&](const SkillBoardSkinPreviewInfo& info) { board = info.SelfSkin; });
  Settle();
  ASSERT_TRUE(board);
  // Releasing by caller destroys the board, and the handle kept here doesn't hold it alive: it
  // turns empty.
  builder.ReleaseAllSkillBoardSkins(this);
  Settle();
  EXPECT_FALSE(board);
}

}  // namespace
}  // namespace zandrel
