// Compares the values that a replay has arrived at with the server's, and logs every difference as an Error.
#pragma once

#include <string>

#include "app/model/sides_and_rows.h"
#include "framework/inject/inject.h"

namespace zandrel {

class PlayerBattleResultInfoModel;
class PlayerInfoProtocolModel;
class RoundBattleResultProtocolModel;

class CheckResultHandler {
 public:
  void CheckResultIsCorrect() const;

 private:
  int LogDifferences_(PlayerType player) const;
  std::string Heading_(PlayerType player) const;
  std::string BasicBlock_(PlayerType player) const;
  std::string DetailBlock_(PlayerType player) const;

  Inject<PlayerBattleResultInfoModel> shown_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<RoundBattleResultProtocolModel> result_;
};

}  // namespace zandrel
