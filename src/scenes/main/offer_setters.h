// What the lobby's offers and event buttons ask of the rest of the lobby.
#pragma once

namespace zandrel {

// The gift packs' sections rebuild the store page, and their purchases play their awards as the store's do.
struct GiftPackSetter {
  static void SetUp();
};

// The Special tab's monthly cards: card 2 ends the ads; a purchase fetches the mails and its awards the events.
struct SpecialStoreSetter {
  static void SetUp();
};

// A touch on a game page of the carousel opens that page.
struct LobbyEventButtonSetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

}  // namespace zandrel
