// The talents and runes that a player has brought, opened by a tap on its leader's portrait.
#pragma once

#include "app/model/sides_and_rows.h"
#include "framework/inject/inject.h"

namespace zandrel {

class EnterBattleDefineModel;
class LocalizationTextDefineModel;
class MasteryParser;
class Object;
class PlayerInfoGroup;
class PlayerInfoProtocolModel;
class PlayerNameParser;
class RunesParser;
class StrengthenDetailView;

enum class StrengthenDetailType { Mastery, Rune };

class StrengthenDetailFacade {
 public:
  void SetUp();
  // It stays shut in the tutorial.
  void OpenPanel(PlayerType side);
  void ClosePanel();

 private:
  void ShowPage_(StrengthenDetailType type);
  void ShowMastery_(Object& page) const;
  void ShowRunes_(Object& page) const;

  Inject<StrengthenDetailView> view_;
  Inject<PlayerInfoGroup> panels_;
  Inject<EnterBattleDefineModel> entry_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<PlayerNameParser> names_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<MasteryParser> mastery_;
  Inject<RunesParser> runes_;
  PlayerType side_{};
  StrengthenDetailType currentType_{};
};

}  // namespace zandrel
