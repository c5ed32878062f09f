// The emoticons that the player takes into battle.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// Reading and changing emoticons are separate calls: GetEmoticonInfo answers with a list of these
// id and slot pairs, while SwapEmoticon carries one slot and one emoticon id.
struct EmoticonState {
  int EmoticonID = 0;
  int SlotIndex = 0;
  RECORD(EmoticonID, SlotIndex)
};

using GetEmoticonInfoPackage = PlayerRequest;
struct GetEmoticonInfoResultPackage {
  std::string PlayerID;
  std::vector<EmoticonState> Emoticons;
  RECORD(PlayerID, Emoticons)
};
using GetEmoticonInfoCommand =
    Command<"GetEmoticonInfo", Server::App, GetEmoticonInfoPackage, GetEmoticonInfoResultPackage>;

// One swap per call, so changing several slots takes several calls. Both numbers start at 0, and a
// field left unset reads the same as a 0 that was meant.
struct SwapEmoticonPackage {
  std::string PlayerID;
  int SwapSlotIndex = 0;
  int SwapEmoticonID = 0;
  RECORD(PlayerID, SwapSlotIndex, SwapEmoticonID)
};
using SwapEmoticonResultPackage = ResultAnswer;
using SwapEmoticonCommand = Command<"SwapEmoticon", Server::App, SwapEmoticonPackage, SwapEmoticonResultPackage>;

}  // namespace zandrel
