// What the lobby's offers and event buttons ask of the rest of the lobby.
#pragma once

namespace zandrel {

// The gift packs' sections rebuild the store page, and their purchases play their awards as the store's do.
struct GiftPackSetter {
  static void SetUp();
};

// The Special tab: the monthly cards (card 2 ends the ads; a purchase fetches the mails and its awards the events)
// and the milestone packages' section.
struct SpecialStoreSetter {
  static void SetUp();
};

// The milestone packages' screen: its claims refresh the dots, and the store's cards open it.
struct GiftPackMilestoneSetter {
  static void SetUp();
};

// A touch on a game page of the carousel opens that page.
struct LobbyEventButtonSetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

}  // namespace zandrel
