// The heroes that a drawing packet may give.
#pragma once

#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// DrawID is the key, and the list holds everything that this packet may give. An id without a row
// has no contents to show, so a lookup has to allow for a miss.
struct DrawingPacketDefine {
  int DrawID = 0;
  std::vector<PlainAwardDefine> AwardDefines;
  RECORD(DrawID, AwardDefines)
};

using GetDrawingPacketDefinePackage = PlayerRequest;
struct GetDrawingPacketDefineResultPackage {
  std::vector<DrawingPacketDefine> Defines;
  RECORD(Defines)
};
using GetDrawingPacketDefineCommand =
    Command<"GetDrawingPacketDefine", Server::App, GetDrawingPacketDefinePackage, GetDrawingPacketDefineResultPackage>;

}  // namespace zandrel
