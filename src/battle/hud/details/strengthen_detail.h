// The talents and runes that a player has brought, opened by a tap on its leader's portrait.
#pragma once

#include <vector>

#include "app/model/sides_and_rows.h"
#include "engine/widgets/scroll_view.h"
#include "framework/inject/inject.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class EnterBattleDefineModel;
class LocalizationTextDefineModel;
class MasteryParser;
class PlayerInfoGroup;
class PlayerInfoProtocolModel;
class PlayerNameParser;
class RunesParser;

enum class StrengthenDetailType { Mastery, Rune };

class StrengthenDetailView : public UIViewBase {
 public:
  // On the mastery tab.
  void Open(PlayerType side, std::string_view name, bool hasRunes);
  // Answers where the new page's rows go.
  Object& ClearContent();
  void RegisterOnSwitchTags(Callback<int> action) { tabs_->RegisterOnSelect(std::move(action)); }

 private:
  void SetUpHook_() override;

  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> outside_{this, "outside"};
  Child<UITextView> name_{this, "title"};
  Child<TabStripView> tabs_{this, "tabs"};
  Child<ScrollView> rows_{this, "rows"};
};

class StrengthenDetailFacade {
 public:
  void SetUp();
  // It stays shut in the tutorial.
  void OpenPanel(PlayerType side);
  void ClosePanel() { view_->Hide(); }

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
