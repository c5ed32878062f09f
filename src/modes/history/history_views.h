// The battle records: a row for each recent battle, and a detail with both decks, whose arcane, mastery and heroes
// open their panels, and whose opponent's deck can be copied.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "heroes/widgets/evo_icon_view.h"
#include "net/protocols/common/battle_kinds.h"
#include "net/protocols/common/loadout.h"
#include "rewards/model/award_content.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// One row, already put into words by whoever opens the list. The row view draws the texts as they
// come and switches its parts by Result and GameMode.
struct BattleHistoryMainViewInfo {
  std::string BattleRoomIDText;
  // The type is qualified because the member bears the same name. In the initializer the plain
  // name still finds the enum, as lookup before `::` passes over data members.
  zandrel::GameMode GameMode = GameMode::NormalGame;
  zandrel::BattleRoomMode BattleRoomMode = BattleRoomMode::NormalMode;
  std::string BattleModeName;
  // NoResult equals neither Win nor Lose, so a row left at this value shows neither outcome's
  // parts.
  BattleResultType Result = BattleResultType::NoResult;
  std::string SelfName;
  std::string OpponentName;
  int SelfTrophy = 0;
  int OppoTrophy = 0;
  std::string CurGameTrophy;  // "+30", "-12" or "0"
  std::string InsertTime;     // how long ago
  Callback<> OpenDetailInfo;
};

// What one hero slot draws. EvoLv is the switch: at 0 the slot hides its evolution icon and reads
// neither TransState nor TransStateFrame.
struct BattleHistoryHeroContent {
  Sprite AwardIcon;
  Sprite FrameIcon;
  Sprite TransStateFrame;
  std::string AwardMessage;  // the level
  int EvoLv = 0;
  HeroTransState TransState = HeroTransState::Normal;
};

// One player's half of the detail. Hero and OnClickHero run in parallel, so a hero left out of one
// must be left out of the other, or later slots open the wrong hero.
struct BattleHistoryDetailInfo {
  std::string Name;
  int Lv = 0;
  std::vector<BattleHistoryHeroContent> Hero;
  AwardContentData Arcane;
  Callback<> OnClickArcane;
  Callback<> OnClickMastery;
  std::vector<Callback<>> OnClickHero;  // one for each hero
};

// Both halves share one type, which lets the same side view serve either player. The copy fields
// stand out here because the panel has a single copy button.
struct BattleHistoryDetailViewInfo {
  std::int64_t Id = 0;
  std::string BattleRoomIdText;
  BattleHistoryDetailInfo Self;
  BattleHistoryDetailInfo Oppo;
  Callback<> OnCopyDeckEvent;
  // A deck that holds a hero twice, as the sparring partner's, is never taken: its button greys out over the reason.
  bool CanCopyDeck = true;
};

// Each switched part is set both on and off by SetContent, so a row that showed a win can be given
// a loss with nothing left over.
class BattleHistoryContentView : public UIViewBase {
 public:
  void SetContent(const BattleHistoryMainViewInfo& info);

 private:
  Child<Object> winTextObj_{this, "win"};
  Child<Object> loseTextObj_{this, "lose"};
  Child<Object> winFrameObj_{this, "win_frame"};
  Child<Object> loseFrameObj_{this, "lose_frame"};
  Children<Object> trophyObjs_{this, "trophy"};
  Child<UITextView> battleMode_{this, "mode"};
  Child<UITextView> trophy_{this, "change"};
  Child<UITextView> selfName_{this, "self_name"};
  Child<UITextView> selfTrophy_{this, "self_trophies"};
  Child<UITextView> oppoName_{this, "oppo_name"};
  Child<UITextView> oppoTrophy_{this, "oppo_trophies"};
  Child<UITextView> gameTime_{this, "time"};
  Child<UIButtonView> detailBtn_{this, "detail"};
};

// Rebuilt at every opening, so that the times are those of the moment.
class BattleHistoryView : public UIViewBase {
 public:
  // An empty vector still opens the panel, with the empty message in place of rows.
  void OpenPanel(const std::vector<BattleHistoryMainViewInfo>& rows);
  void ClosePanel();
  // A click runs only what is registered here; the view does not call ClosePanel by itself.
  void RegisterOnClickCloseBtn(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> close_{this, "close"};
  Child<Object> hasNoContentMsg_{this, "empty"};
  ViewList<BattleHistoryContentView> rows_{this, "rows", "modes/history/row"};
};

// Content and click are set by separate calls, as the callback comes from the side's info and not
// from the hero's content.
class BattleHistoryHeroView : public UIViewBase {
 public:
  void SetContent(const BattleHistoryHeroContent& data);
  void RegisterOnClickButton(Callback<> action) { button_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> button_{this, ""};
  Child<Image> frame_{this, "frame"};
  Child<Image> icon_{this, "icon"};
  Child<UITextView> lv_{this, "level"};
  Child<EvoIconView> evoIcon_{this, "evo"};
};

// Stands twice in the detail panel and does not know which player it shows; the info decides that.
class BattleHistoryDetailSideView : public UIViewBase {
 public:
  void SetContent(const BattleHistoryDetailInfo& info);

 private:
  Child<UITextView> name_{this, "name"};
  Child<UIButtonView> arcaneButton_{this, "arcane"};
  Child<Image> arcaneIcon_{this, "arcane/icon"};
  Child<UITextView> arcaneLevel_{this, "arcane/level"};
  Child<UIButtonView> masteryButton_{this, "mastery"};
  ViewList<BattleHistoryHeroView> heroes_{this, "heroes", "modes/history/hero_slot"};
};

// SetContent both fills and opens the panel, so there is no separate call to open it. The close
// button is wired once at set-up, the copy button anew with each battle.
class BattleHistoryDetailView : public UIViewBase {
 public:
  void SetContent(const BattleHistoryDetailViewInfo& info);

 private:
  void SetUpHook_() override;

  Child<UITextView> battleRoomId_{this, "room"};
  Child<BattleHistoryDetailSideView> selfDetail_{this, "self"};
  Child<BattleHistoryDetailSideView> oppoDetail_{this, "oppo"};
  Child<UIButtonView> copyButton_{this, "copy"};
  // Active exactly when the copy button is disabled.
  Child<Object> cannotCopy_{this, "cannot_copy"};
  Child<UIButtonView> closeButton_{this, "close"};
};

}  // namespace zandrel
