// Fill the two mastery panels and spend points in the table. Nothing here sends a request.
#pragma once

#include <string>
#include <string_view>

#include "boosts/model/mastery.h"
#include "framework/view/view_factory.h"
#include "lobby/model/player_levels.h"

namespace zandrel {

class DialogObserver;
class LocalizationTextDefineModel;
class MasterySlotView;
class MasterySummaryView;
class MasteryView;

class MasterySummaryPresenter {
 public:
  // Leaves the table that the other panel is editing alone.
  void OpenPanel(int playerLevel, std::string_view masterySet);

 private:
  Inject<IAssetKeyViewFactory<MasterySummaryView>> view_;
  Inject<MasteryParser> parser_;
};

struct MasteryPanelRequest {
  int DeckID = 0;
  int PlayerLevel = 0;
  std::string MasterySet;
  bool ShowsDeckNumber = false;
  Callback<> OnClose;
};

class MasteryPresenter {
 public:
  void OpenPanel(MasteryPanelRequest request);
  void ClosePanel();

 private:
  void DrawFrame_(MasteryView& view, const MasteryPanelRequest& request);
  void DrawTalents_();
  void FillTalent_(MasterySlotView& slot, const MasteryData& talent);
  // Answers whether the talent gained a point.
  bool SpendPoint_(int groupId, int index);
  void ShowTip_(const char* key);

  Inject<IAssetKeyViewFactory<MasteryView>> view_;
  Inject<MasterySummaryPresenter> summary_;
  Inject<MasteryLocalModel> table_;
  Inject<MasteryParser> parser_;
  Inject<PlayerInfoParser> player_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<DialogObserver> dialogs_;
};

}  // namespace zandrel
