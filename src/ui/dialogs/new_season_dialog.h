// The dialog that announces a new season, with the player's trophies and places in the one that ended.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// The final places on the global, the novice and the local board.
struct SeasonRankingRecord {
  static constexpr int kNone = -1;

  int Elite = kNone;
  int Novice = kNone;
  int Area = kNone;
  int LastTrophies = kNone;
};

// What the dialog needs of the arena's models.
struct NewSeasonSource {
  std::function<std::string()> GetSeasonName;
  std::function<std::string()> GetSeasonSubName;
  // Records the season as announced.
  std::function<void(const std::string& name)> SetCurrentSeason;
  std::function<SeasonRankingRecord()> GetRankingRecord;
};

class StartNewSeasonRankingView : public RectGUIViewBase {
 public:
  // A badge for the first three, a number below them, a note for none.
  void SetRanking(int rank);

 private:
  Child<Image> highRankImage_{this, "badge"};
  Child<UITextView> highRankText_{this, "badge/place"};
  Child<UITextView> lowRankText_{this, "rank"};
  Child<Object> noRankObj_{this, "unranked"};
};

class StartNewSeasonDialogView : public UIViewBase {
 public:
  void SetSeasonName(std::string_view name) { seasonName_->SetText(name); }
  void SetSeasonSubName(std::string_view subName) { seasonSubName_->SetText(subName); }
  void RegisterOnClickExitEvent(Callback<> action) { exitButton_->RegisterOnClick(std::move(action)); }
  void SetRankingPanelActive(bool active) { rankingPanel_->SetActive(active); }
  void SetTrophy(int trophy);
  void SetRanking(int global, int novice);

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> exitButton_{this, "confirm"};
  Child<UITextView> seasonName_{this, "seasonName"};
  Child<UITextView> seasonSubName_{this, "seasonSubName"};
  Child<Object> rankingPanel_{this, "rankings"};
  Child<UITextView> trophy_{this, "trophies"};
  Child<Object> trophyReset_{this, "trophyReset"};
  Child<StartNewSeasonRankingView> globalRanking_{this, "global"};
  Child<StartNewSeasonRankingView> noviceRanking_{this, "novice"};
};

class StartNewSeasonDialogPresenter {
 public:
  void SetSource(NewSeasonSource source) { source_ = std::move(source); }

  // Fills in the season and runs the ranking refresh, which ends by calling Show.
  void OpenPanel();
  void Show() { View_().Show(); }
  void Hide() { View_().Hide(); }
  void RefreshRankingPanel();
  void HideRankingPanel();
  // Runs once.
  void RegisterOnClickExitEvent(Callback<> action) { onClickExitEvent_ = std::move(action); }
  void RegisterRefreshRankingPanel(Callback<> action) { refreshRankingPanel_ = std::move(action); }

  static bool NeedToShowRankingPanel(const SeasonRankingRecord& record);

 private:
  StartNewSeasonDialogView& View_();
  void OnClickExitEvent_();

  Inject<ILazyViewFactory<StartNewSeasonDialogView>> view_;
  NewSeasonSource source_;
  Callback<> onClickExitEvent_;
  Callback<> refreshRankingPanel_;
};

}  // namespace zandrel
