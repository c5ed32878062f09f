// The four guild teams and the start button, on the stronghold's screen.
#pragma once

#include <string>

#include "decks/widgets/cooling_team_widgets.h"
#include "social/guild_war/model/war_screen_infos.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// The presenter fills these by position, so the order of the fields matters. As all are strings,
// swapping two would still compile and put the texts in the wrong places.
struct SelectTeamViewLanguage {
  std::string EditorTeamText;
  std::string ClearText;
  std::string StartBattleText;
  std::string LockedBattleText;
  std::string NotAllowedText;
  // Goes to the closed mark, the object shown in the Closed state.
  std::string IsRest;
};

// The four guild teams and the start button, on the stronghold's screen.
class GuildWarSelectTeamView : public UIViewBase {
 public:
  void SetLocalizationTexts(const SelectTeamViewLanguage& texts);
  void RegisterOnEditorTeamButtonClick(Callback<> action) { edit_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickStartBattleButton(Callback<> action) { start_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickNotAllowedButton(Callback<> action) { notAllowed_->RegisterOnClick(std::move(action)); }
  // Kept in the view and called with the index of the clicked slot, unlike the button callbacks
  // above, which go straight to their buttons.
  void RegisterOnClickSlotEvent(Callback<int> action) { onClickSlotEvent_ = std::move(action); }
  void Select(int team);
  void UnSelectAllSlot();
  // Also settles which button the player can reach, since the start and not-allowed buttons sit on
  // objects that this switches on and off.
  void SetStartBattleButtonState(StartBattleButtonState state);
  // masteryUnfinished is handed to the slot beside its state; the presenter takes it from
  // IsCoolingDeckNeedToTip.
  void SetState(int team, TeamSlotState state, bool masteryUnfinished);
  void SetCoolingTime(int team, const std::string& time);
  void SetTeamLeaderAvatar(const GuildWarSelectTeamAvatarData& data, int team);

 private:
  void SetUpHook_() override;

  Child<UITextView> editText_{this, "edit/label"};
  Child<UITextView> clearText_{this, "clear_mark/text"};
  Child<UITextView> lockedText_{this, "locked_mark/text"};
  Child<UITextView> startText_{this, "start/label"};
  Child<UITextView> notAllowedText_{this, "not_allowed/label"};
  Child<UITextView> closedText_{this, "closed_mark/text"};
  Child<UIButtonView> edit_{this, "edit"};
  Child<UIButtonView> start_{this, "start"};
  Child<UIButtonView> notAllowed_{this, "not_allowed"};
  // The same child as start_, bound again as a plain object so that it can be shown and hidden.
  // notAllowedObj_ and notAllowed_ are paired in the same way.
  Child<Object> startObj_{this, "start"};
  Child<Object> clearObj_{this, "clear_mark"};
  Child<Object> lockedObj_{this, "locked_mark"};
  Child<Object> closedObj_{this, "closed_mark"};
  Child<Object> notAllowedObj_{this, "not_allowed"};
  // A slot's position here is its team index.
  Children<GuildWarSelectTeamSlotView> slots_{this, "team_slot"};
  Callback<int> onClickSlotEvent_;
};

}  // namespace zandrel
