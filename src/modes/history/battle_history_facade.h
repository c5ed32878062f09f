// The lobby menu's battle records: the recent battles as rows, each with a detail of both decks.
#pragma once

#include "framework/inject/inject.h"

namespace zandrel {

class BattleHistoryContentBuilderHandler;

class BattleHistoryFacade {
 public:
  static constexpr bool kAutoBind = true;

  // Built where its handler's class is known.
  BattleHistoryFacade();

  void OpenPanel();

 private:
  Inject<BattleHistoryContentBuilderHandler> builder_;
};

}  // namespace zandrel
