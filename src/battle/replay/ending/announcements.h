// The banners that the replay lays across the table. Their texts are their templates'.
#pragma once

#include "framework/inject/inject.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class BattleRoleTypeParser;

class AnnouncementView : public UIViewBase {
  void SetUpHook_() override { Hide(); }
};

class WhoIsWinnerView : public AnnouncementView {};
class RoundBattleMonsterEscapeView : public AnnouncementView {};
class RoundBattleResultFinishView : public AnnouncementView {};

class WaitForReturnBattleView : public AnnouncementView {
 public:
  void SetTitle(std::string_view textKey) { title_->SetTextByKey(textKey); }

 private:
  Child<UITextView> title_{this, "title"};
};

// Covers the table while the replay catches up with the server.
class WaitForReturnBattlePresenter {
 public:
  void Open();
  void Close() { view_->Hide(); }

 private:
  Inject<WaitForReturnBattleView> view_;
  Inject<BattleRoleTypeParser> role_;
};

}  // namespace zandrel
