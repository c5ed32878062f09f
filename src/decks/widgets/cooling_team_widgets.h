// What every screen that sends a cooling team into battle shares: the team's slot, the check before the battle, and
// the dialog that asks the player to confirm the team. Each takes the kind of deck; none knows the mode it serves.
//
//   checkObserver_->RegisterOnCheckTeamStateEnd([this](int team) { StartBattle_(team); });
//   checkObserver_->CheckTeamState(CoolingDeckType::ContestBattle, parser_->GetTeamSlotState(kind, team), team);
#pragma once

#include <string>

#include "decks/model/cooling_decks.h"
#include "engine/sprites/sprite.h"
#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class DialogObserver;
class HeroParser;
class HeroSkinParser;
class LocalizationTextDefineModel;
class MasteryParser;

struct GuildWarSelectTeamAvatarData {
  Sprite Avatar;  // The leader's head.
  Sprite Frame;   // Its rarity.
};

// One team: its number, its state's look, the time it still rests, and its leader.
class GuildWarSelectTeamSlotView : public UIViewBase {
 public:
  void SetTeamNumber(int number);
  void Select() { SetSelected_(true); }
  void UnSelect() { SetSelected_(false); }
  // A state that is none of the five shows the empty look.
  void SetState(TeamSlotState state, bool masteryUnfinished);
  void SetCoolingTime(const std::string& time) { coolingTime_->SetText(time); }
  void SetTeamLeaderAvatar(const GuildWarSelectTeamAvatarData& data);
  void RegisterOnClickSlotButton(Callback<> action) { button_->RegisterOnClick(std::move(action)); }

 private:
  void SetSelected_(bool selected);

  Children<UITextView> numbers_{this, "number"};
  Child<Object> empty_{this, "empty"};
  Child<Object> unfinished_{this, "unfinished"};
  Child<Object> heroesMissing_{this, "unfinished/heroes_missing"};
  Child<Object> noArcane_{this, "unfinished/no_arcane"};
  Child<Object> redPoint_{this, "red_point"};
  Child<Object> ready_{this, "ready"};
  Child<Object> cooling_{this, "cooling"};
  Children<Object> selected_{this, "selected"};
  Children<Object> unselected_{this, "unselected"};
  Child<UIButtonView> button_{this, "slot_button"};
  Child<UITextView> coolingTime_{this, "cooling_time"};
  Children<Image> avatars_{this, "leader"};
  Children<Image> frames_{this, "leader_frame"};
};

// Asks whether a team may fight; the one handler answers with a message, or with the team once the player confirms.
class CheckCoolingDeckStateBeforeStartBattleObserver {
 public:
  static constexpr bool kAutoBind = true;
  void CheckTeamState(CoolingDeckType deckType, TeamSlotState state, int team) {
    checkTeamStateEvent_(deckType, state, team);
  }
  void RegisterOnNeedCheckTeamState(Callback<CoolingDeckType, TeamSlotState, int> handler) {
    checkTeamStateEvent_ = std::move(handler);
  }
  // Set just before each check.
  void RegisterOnCheckTeamStateEnd(Callback<int> action) { onCheckTeamStateEndEvent_ = std::move(action); }
  void InvokeOnCheckTeamStateEndEvent(int team) { onCheckTeamStateEndEvent_(team); }

 private:
  Callback<CoolingDeckType, TeamSlotState, int> checkTeamStateEvent_;
  Callback<int> onCheckTeamStateEndEvent_;
};

struct SelectTeamDoubleCheckData {
  int LeaderId = 0;  // a hero id
  bool CanShowTeamId = false;
  int TeamId = 0;  // from 0
  std::string MessageKey;
  bool IsWarning = false;
};

class SelectTeamDoubleCheckDialogView : public UIViewBase {
 public:
  void SetTitle(const std::string& title) { title_->SetText(title); }
  void SetMessage(bool isWarning, const std::string& message);
  void SetAvatarData(Sprite avatar, Sprite frame, bool canShowTeamIndex, int displayTeamIndex);
  void RegisterOnClickConfirm(Callback<> action) { confirm_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickCancel(Callback<> action) { cancel_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickExit(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<UITextView> message_{this, "message"};
  Child<UITextView> warning_{this, "warning"};
  Child<UIButtonView> confirm_{this, "confirm"};
  Child<UIButtonView> cancel_{this, "cancel"};
  Child<UIButtonView> exit_{this, "close"};
  Child<Object> teamNumber_{this, "team_number"};
  Child<UITextView> teamNumberText_{this, "team_number/text"};
  Child<Image> avatar_{this, "avatar"};
  Child<Image> frame_{this, "avatar_frame"};
};

// A caller registers its callbacks before each opening; a click runs its callback once, then both are forgotten.
class SelectTeamDoubleCheckDialogPresenter {
 public:
  void SetUp();
  void Open(const SelectTeamDoubleCheckData& data);
  void Close() { view_->Hide(); }
  void RegisterOnClickConfirmButton(Callback<> action) { onClickConfirmButton_ = std::move(action); }
  void RegisterOnClickCancelButton(Callback<> action) { onClickCancelButton_ = std::move(action); }

 private:
  void OnClick_(bool isConfirm);

  Inject<SelectTeamDoubleCheckDialogView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<HeroParser> heroes_;
  Inject<HeroSkinParser> skins_;
  Callback<> onClickConfirmButton_;
  Callback<> onClickCancelButton_;
  bool isSetUp_ = false;
};

// The check itself, for any kind of cooling deck.
class CheckCoolingDeckStateBeforeStartBattleHandler {
 public:
  void SetUp();

 private:
  void Check_(CoolingDeckType deckType, TeamSlotState state, int team);

  Inject<DialogObserver> dialogs_;
  Inject<MasteryParser> mastery_;
  Inject<SelectTeamDoubleCheckDialogPresenter> doubleCheck_;
  Inject<CheckCoolingDeckStateBeforeStartBattleObserver> observer_;
  Inject<CoolingDeckParser> parser_;
};

}  // namespace zandrel
