// What the lobby's features ask of each other where no feature's own setter says it: the loading, the lobby page's
// buttons, and the calls from one feature's set-up into another's.
#pragma once

namespace zandrel {

// Texts and fonts, the tables, the canvases and the loading page; then the first request.
struct LoadingLobbyRoomSetter {
  static void SetUp();
};

// The arena's panel hides the player's bar while it is open, and its heroes open their detail.
struct ArenaSetter {
  static void SetUp();
};

// Tells the lobby page's buttons and menu entries which features they open.
struct LobbySetter {
  static void SetUp();
};

// The piggy bank takes its share whenever the currency bar flies a balance in.
struct PiggyBankSetter {
  static void SetUp();
};

// The settings' resume button recovers unfinished purchases, whose awards then refresh the settings' balances.
struct RecoverPurchasedSetter {
  static void SetUp();
};

// A change of the tiered top-up refreshes the event buttons.
struct TieredTopUpSetter {
  static void SetUp();
};

}  // namespace zandrel
