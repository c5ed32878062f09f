// The key exchanges that the game's connections offer, and the local server accepts, quickest first. A machine's own
// settings may put slower curves first, and every connection's handshake would then cost a few milliseconds of
// processor on each side; the others stay for servers that want them.
#pragma once

namespace zandrel {

inline constexpr const char* kKeyExchangeGroups = "X25519:P-256:P-384:P-521";

}  // namespace zandrel
