// The lobby's event buttons: their windows, the pages that their redirects name, and the carousel on the lobby page.
#include <gmock/gmock.h>

#include "app/model/downloaded_sprites.h"
#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "engine/animation/ambient_motion.h"
#include "engine/base/checked.h"
#include "engine/input/hit_test.h"
#include "engine/render/bitmap.h"
#include "engine/scene/object.h"
#include "engine/sprites/picture.h"
#include "engine/widgets/image.h"
#include "framework/files/files.h"
#include "offers/event_buttons/lobby_event_button_facade.h"
#include "offers/model/event_buttons.h"
#include "tests/support/lobby_test.h"
#include "tests/support/processor_time.h"

namespace zandrel {
namespace {

const DateTime kNow(2026, 6, 10, 12);

EventButtonDefine Button(std::string redirect, double startIn, double endIn, bool isActive = true) {
  return {.RedirectType = RedirectType::GamePage,
          .Redirect = std::move(redirect),
          .StartDate = DateTimeConverter::ConvertDateTimeToServerFormat(kNow.AddSeconds(startIn)),
          .EndDate = DateTimeConverter::ConvertDateTimeToServerFormat(kNow.AddSeconds(endIn)),
          .IsActive = isActive};
}

TEST(EventButtons, RedirectsNameTheirPagesExactly) {
  using enum ObtainWayType;
  for (const auto& [redirect, type] : {std::pair{"ToEventQuest:12", ToEventQuest},
                                       {"ToEventQuest", ToEventQuest},
                                       {"toeventquest:12", None},
                                       {"ToEventQuest 12", None},
                                       {"6", None},
                                       {"", None},
                                       {"None", None},
                                       {"ToBetWheel", ToBetWheel}}) {
    EXPECT_EQ(GetEventButtonDefineProtocolModel::GetObtainWayType({.Redirect = redirect}), type) << redirect;
  }
  EXPECT_EQ(ObtainWayParser::GetEventID("ToEventQuest:12"), 12);
}

// A page's id, if it has one; what is not a whole number opens nothing.
TEST(EventButtons, ARedirectsIdIsTheWholeNumberAfterItsFirstColon) {
  for (const auto& [redirect, id] :
       std::vector<std::pair<const char*, std::optional<int>>>{{"ToEventQuest:12", 12},
                                                               {"ToTieredTopUp:7", 7},
                                                               {"ToStore:5", 5},
                                                               {"ToEventQuest:12:b", 12},
                                                               {"ToEventQuest", std::nullopt},
                                                               {"ToEventQuest:", std::nullopt},
                                                               {"ToEventQuest:abc", std::nullopt},
                                                               {"ToEventQuest:12a", std::nullopt}}) {
    EXPECT_EQ(ObtainWayParser::TryGetEventID(redirect), id) << redirect;
  }
  EXPECT_EQ(ObtainWayParser::GetEventID("ToEventQuest"), 0);
}

TEST(EventButtons, AWindowHoldsBothEndsAndASwitchedOnDefineOutsideItHasExpired) {
  GetEventButtonDefineProtocolModel model;
  EXPECT_TRUE(model.NoEvent(kNow));
  EXPECT_FALSE(model.HasExpiredEvent(kNow));
  model.SetDefines({Button("ToStore", 0, 60), Button("ToEventQuest:3", 1, 60), Button("ToBetWheel", -60, 0),
                    Button("ToAILiveStreaming", -60, 60, false), Button("ToStore", -60, 60, false)});
  const auto active = model.GetActiveButtonDefines(kNow);
  ASSERT_EQ(Count(active), 2);
  EXPECT_EQ(active[0].Redirect, "ToStore");
  EXPECT_EQ(active[1].Redirect, "ToBetWheel");
  EXPECT_TRUE(model.HasExpiredEvent(kNow));
  EXPECT_TRUE(model.HasAIDrawEvent(kNow));
  EXPECT_FALSE(model.IsEventActive(ObtainWayType::ToAILiveStreaming, kNow));
  EXPECT_TRUE(model.GetDefine(ObtainWayType::ToStore).IsActive);
}

class EventButtonsInLobby : public LobbyTest {};

TEST_F(EventButtonsInLobby, AKindWithoutADefineGivesABlankOne) {
  driver_.AllowError("GetDefine Failed");
  driver_.AllowError("GetEventID Failed");
  const EventButtonDefine blank =
      Get<GetEventButtonDefineProtocolModel>().GetDefine(ObtainWayType::ToSeasonBattleRanking);
  EXPECT_FALSE(blank.IsActive);
  EXPECT_TRUE(blank.Redirect.empty());
  EXPECT_EQ(ObtainWayParser::GetEventID("ToEventQuest"), 0);
  EXPECT_EQ(ObtainWayParser::GetEventID("ToEventQuest:x"), 0);
}

TEST_F(EventButtonsInLobby, OnePageHasNoArrowsAndAGamePageOfNoKindOpensNothing) {
  Play(R"(server event-button harvest end
          server event-button festival end
          server event-button store end
          server event-button pass end
          server event-button tiered-top-up end
          server event-button lucky-wheel end
          server event-button bet-wheel end
          server event-button box-lottery end
          server event-button poking end
          server event-button event-store end
          server event-button live end
          server event-button odd icon-stars GamePage Nowhere 600)");
  Restart();
  Play(R"(wait event_buttons/page
          expect no event_buttons/next
          tap event_buttons/page
          wait 0.5
          expect no web_events
          expect no event_quests)");
}

// A finger that stays on the page past its turn opens that page, not the lucky wheel that would have slid in under it.
TEST_F(EventButtonsInLobby, TheSeasonPassIsAPageOfTheGameThatAFingerHeldOnItOpens) {
  Play(R"(server event-button harvest end
          server event-button festival end
          server event-button store end)");
  Restart();
  Play(R"(wait event_buttons/page
          hold event_buttons/page 7
          wait season_pass_panel
          expect no lucky_wheel)");
}

// The realm offers its tiered top-up on a page of its own, whose dot tells of the free tier, and which leads to it.
TEST_F(EventButtonsInLobby, TheRealmsTieredTopUpIsAPageThatLeadsToIt) {
  Play(R"(server event-button harvest end
          server event-button festival end
          server event-button store end
          server event-button pass end)");
  Restart();
  Play(R"(wait event_buttons/page
          expect event_buttons/dot
          tap event_buttons/page
          wait tiered_top_up/tiers/tiered_top_up_tier[0]/dot
          tap tiered_top_up/close
          wait no tiered_top_up)");
}

// The carousel is built anew after a claim or a purchase, from the icons in memory: one only in its file, the largest
// that is taken, is read away from the frames and comes onto its page once read.
TEST_F(EventButtonsInLobby, ARebuiltCarouselNeverWaitsOnAnIconStillInItsFile) {
  const std::string large = EncodePng(Bitmap(Picture::kMostOutsideSide, Picture::kMostOutsideSide, {255, 0, 0, 255}));
  // This thread's own work, which other programs on a busy machine don't lengthen.
  const double decodingStart = ProcessorMilliseconds();
  ASSERT_TRUE(Sprite::FromOutside(large));
  const double decoding = ProcessorMilliseconds() - decodingStart;

  auto& defines = Get<GetEventButtonDefineProtocolModel>();
  std::vector<EventButtonDefine> buttons =
      defines.GetActiveButtonDefines(Get<GameDateTimeRegulator>().GetAccuracyServerTime());
  ASSERT_FALSE(buttons.empty());
  for (const std::string name : {"large-2.png", "large-1.png", "large-0.png"}) {
    WriteWholeFile(AccountDataPath("DownloadSprites/" + name), large);
    EventButtonDefine button = buttons.back();
    button.IconURL = "https://elsewhere/events/" + name;
    buttons.insert(buttons.begin(), button);
  }
  defines.SetDefines(buttons);

  const double refreshStart = ProcessorMilliseconds();
  Get<LobbyEventButtonFacade>().RefreshPanelDirectly(false);
  const double refreshing = ProcessorMilliseconds() - refreshStart;
  EXPECT_LT(refreshing * 3, decoding) << refreshing << " ms to build, " << decoding << " ms to decode";

  // The first page stays shown for a while yet.
  Object& frame = *driver_.WaitFor("event_buttons").Find("frame");
  const auto shownIcon = [&] {
    for (const Object* page : frame.Children()) {
      if (page->Name() == "page" && page->IsActive()) return page->Find("icon")->Get<Image>()->GetSprite();
    }
    return Sprite();
  };
  EXPECT_FALSE(shownIcon());
  auto& cache = Get<GetSpriteProtocolModel>();
  ASSERT_TRUE(driver_.WaitUntil([&] { return static_cast<bool>(cache.FindInMemory("large-0.png")); }, 4));
  EXPECT_EQ(shownIcon(), cache.FindInMemory("large-0.png"));
}

// A refresh makes sure that each icon is kept, and only the shown page's is read from its file: those of the pages that
// no one has seen yet are neither decoded nor held, so that a cache of large pictures costs the lobby one of them.
TEST_F(EventButtonsInLobby, OnlyTheShownPageReadsItsIconFromItsFile) {
  const std::string large = EncodePng(Bitmap(Picture::kMostOutsideSide, Picture::kMostOutsideSide, {0, 0, 255, 255}));
  auto& cache = Get<GetSpriteProtocolModel>();
  const std::vector<EventButtonDefine> buttons = Get<GetEventButtonDefineProtocolModel>().GetActiveButtonDefines(
      Get<GameDateTimeRegulator>().GetAccuracyServerTime());
  ASSERT_GE(Count(buttons), 3);
  cache.DeleteFiles();
  std::vector<std::string> names;
  for (const EventButtonDefine& button : buttons) {
    names.push_back(GetSpriteProtocolModel::FileNameOf(button.IconURL));
    WriteWholeFile(AccountDataPath("DownloadSprites/" + names.back()), large);
  }

  Get<LobbyEventButtonFacade>().RefreshPanelFromServer(false);
  // Held under the pointer, the first page stays.
  driver_.Touch(TouchPhase::Moved, VisibleRect(*driver_.WaitFor("event_buttons").Find("frame"))->Center());
  ASSERT_TRUE(driver_.WaitUntil([&] { return static_cast<bool>(cache.FindInMemory(names.front())); }, 10));
  driver_.Wait(1);
  for (std::size_t page = 1; page < names.size(); ++page) EXPECT_FALSE(cache.FindInMemory(names[page])) << names[page];
  EXPECT_EQ(ReadWholeFile(AccountDataPath("DownloadSprites/" + names.back())), large) << "downloaded again";
}

// An icon kept in a file that turns out damaged as its page is shown is removed, downloaded again, and comes onto the
// page.
TEST_F(EventButtonsInLobby, AnIconFoundDamagedAsItsPageIsShownIsDownloadedAgain) {
  const std::vector<EventButtonDefine> buttons = Get<GetEventButtonDefineProtocolModel>().GetActiveButtonDefines(
      Get<GameDateTimeRegulator>().GetAccuracyServerTime());
  ASSERT_FALSE(buttons.empty());
  const std::string name = GetSpriteProtocolModel::FileNameOf(buttons.front().IconURL);
  const std::string path = AccountDataPath("DownloadSprites/" + name);
  const std::string intact = ReadWholeFile(path);
  auto& cache = Get<GetSpriteProtocolModel>();
  cache.DeleteFiles();
  WriteWholeFile(path, "\x89PNG but not one");

  // Held under the pointer, the first page stays.
  Object& frame = *driver_.WaitFor("event_buttons").Find("frame");
  driver_.Touch(TouchPhase::Moved, VisibleRect(frame)->Center());
  Get<LobbyEventButtonFacade>().RefreshPanelDirectly(false);
  const auto shownIcon = [&] {
    for (const Object* page : frame.Children()) {
      if (page->Name() == "page" && page->IsActive()) return page->Find("icon")->Get<Image>()->GetSprite();
    }
    return Sprite();
  };
  ASSERT_TRUE(driver_.WaitUntil([&] { return static_cast<bool>(shownIcon()); }, 10));
  EXPECT_EQ(shownIcon(), cache.FindInMemory(name));
  EXPECT_EQ(ReadWholeFile(path), intact);
}

// Left alone where the processor draws, the lobby's carousel holds its page with the decorations; once the player is
// back it turns again.
TEST_F(EventButtonsInLobby, TheCarouselHoldsItsPageAtRestAndTurnsOnWhenWoken) {
  Object& frame = *driver_.WaitFor("event_buttons").Find("frame");
  // The carousel's two pages take turns, the incoming one shown and the other hidden once it has slid in.
  const auto shown = [&]() -> const Object* {
    const Object* page = nullptr;
    for (const Object* child : frame.Children()) {
      if (child->Name() != "page" || !child->IsActive()) continue;
      if (page) return nullptr;
      page = child;
    }
    return page;
  };
  const auto turnsWithin = [&](double seconds) {
    const Object* before = shown();
    return driver_.WaitUntil([&] { return shown() && shown() != before; }, seconds);
  };
  ASSERT_TRUE(turnsWithin(6)) << "the carousel turns every five seconds";

  AmbientMotion::Current().SetRestsWhenIdle(true);
  driver_.Wait(AmbientMotion::kRestAfter + 1);
  EXPECT_FALSE(turnsWithin(12)) << "held at rest";

  driver_.Touch(TouchPhase::Moved, {10, 10});
  EXPECT_TRUE(turnsWithin(AmbientMotion::kSettling + 2));

  // A pointer over the pages holds them too, whether or not the decorations rest, until a moment after it has left.
  AmbientMotion::Current().SetRestsWhenIdle(false);
  driver_.Touch(TouchPhase::Moved, VisibleRect(frame)->Center());
  EXPECT_FALSE(turnsWithin(12)) << "held under the pointer";
  driver_.Touch(TouchPhase::Moved, {10, 10});
  EXPECT_FALSE(turnsWithin(1.5)) << "held a moment after the pointer left";
  EXPECT_TRUE(turnsWithin(2));
}

}  // namespace
}  // namespace zandrel
