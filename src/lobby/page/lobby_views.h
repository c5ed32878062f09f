// The views of the lobby's middle page, and the panel of community links.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "heroes/widgets/hero_portraits.h"
#include "lobby/model/battle_button_mode.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/lobby_side_button.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class LobbyBackgroundView : public HeroPortraitViewBase {
 public:
  void RegisterOnClickButtonEvent(Callback<> action) { characterButton_->RegisterOnClick(std::move(action)); }
  void SetHeroName(std::string_view name) { name_->SetText(name); }
  void ShowWithPortrait() override;
  void PlayGreeting() { portraitAnchor_->GetOrAdd<Animator>().Play("Greet"); }

 private:
  Child<UIButtonView> characterButton_{this, "hero"};
  Child<UITextView> name_{this, "hero_name"};
};

// The two columns of buttons beside the hero. Each closes the gap that a hidden button leaves, but where the scene
// keeps a hidden button's place. Where either shows more buttons than its height holds, both shrink theirs alike, so
// that none slips under the battle button's row and the two columns' rows line up.
class LobbySideMenuSlotView : public UIViewBase {
 public:
  // Where the scene places the buttons, each column from the top.
  Object& LeftColumn() { return *left_; }
  Object& RightColumn() { return *right_; }
  // Keeps the left column out of sight until `isSettled` holds, then fades it in: buttons whose states come after the
  // lobby shows would otherwise push down those shown before them.
  void HoldLeftColumnUntil(std::function<bool()> isSettled);

 private:
  void SetUpHook_() override { SetUpdating_(true); }
  void OnUpdate_(float deltaTime) override;

  Child<Object> left_{this, "left"};
  Child<Object> right_{this, "right"};
  std::function<bool()> isLeftColumnSettled_;
};

class EnterQuestButtonView : public LobbySideButtonView {};
class RankingButtonView : public LobbySideButtonView {};

// The battle button with its two faces, and the holiday badge beside it.
class LobbyView : public UIViewBase {
 public:
  void RegisterOnBattleButtonClick(Callback<> action) { battle_->RegisterOnClick(std::move(action)); }
  // The switch is hidden until then.
  void RegisterOnSwitchBattleModeButtonClick(Callback<> action);
  void SetBattleButtonActionsEnabled(bool enabled);

  // Answers how long it takes, in seconds.
  float PlaySwitchBattleButtonModeAnim(LobbyBattleButtonMode mode);
  void PlayIdleBattleButtonModeAnim(LobbyBattleButtonMode mode);

  void SetHolidayDoubleVisibility(bool show) { holidayDouble_->SetActive(show); }
  void SetHolidayDoubleCount(std::string_view text) { holidayDoubleCount_->SetText(text); }
  void SetHolidayDoubleTime(std::string_view text) { holidayDoubleTime_->SetText(text); }

 private:
  Child<UIButtonView> battle_{this, "battle"};
  Child<UIButtonView> switchBattleMode_{this, "switch_mode"};
  Child<Animator> faces_{this, "faces"};
  Child<Object> holidayDouble_{this, "holiday"};
  Child<UITextView> holidayDoubleCount_{this, "holiday/count"};
  Child<UITextView> holidayDoubleTime_{this, "holiday/time"};
};

// Each is a button of that name in the menu's template.
enum class LobbyMenuEntry { BattleHistory, WebAnnouncement, Mail, Setting, GameManual, TrainingBattle, Forum };
ENUM_NAMES(LobbyMenuEntry, BattleHistory, WebAnnouncement, Mail, Setting, GameManual, TrainingBattle, Forum)

// The drop-down menu. Its button toggles it, and a touch anywhere else closes it.
class LobbyMenuView : public UIViewBase {
 public:
  // An entry is hidden until it has an action, which runs once the menu has closed.
  void RegisterOnClick(LobbyMenuEntry entry, Callback<> action);
  // On the mail entry and on the menu's button.
  void EnableMailHint(bool enable);

 private:
  void SetUpHook_() override;
  void OnUpdate_(float deltaTime) override;
  void SetOpen_(bool isOpen);

  Child<UIButtonView> menuButton_{this, "toggle"};
  Child<Object> menuTip_{this, "entries"};
  Child<RedDotView> menuHint_{this, "toggle/dot"};
  Child<RedDotView> mailHint_{this, "Mail/dot"};
};

struct ForumButtonViewData {
  Sprite Icon;
  std::string CaptionKey;  // Empty: the address is shown.
  std::string URL;
};

class ForumButtonView : public UIViewBase {
 public:
  void SetData(const ForumButtonViewData& data, Callback<> onClick);

 private:
  Child<UIButtonView> button_{this, ""};
  Child<Image> icon_{this, "icon"};
  Child<UITextView> caption_{this, "caption"};
};

class ForumView : public UIViewBase {
 public:
  void RegisterOnClosePanelButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void SetForumButtons(const std::vector<ForumButtonViewData>& buttons, Callback<const std::string&> openUrl);

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> close_{this, "close"};
  ViewList<ForumButtonView> buttons_{this, "links", "lobby/forum_button"};
};

}  // namespace zandrel
