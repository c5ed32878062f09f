// A stronghold's reward, and whether it has been won.
#pragma once

#include <string>

#include "net/protocols/guild/war.h"
#include "rewards/widgets/award_views.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Shows one award tile, a title and one of two messages, and starts hidden. Texts and state are
// set through its own methods, while the tile is lent out for other code to fill.
class GuildWarStrongholdRewardView : public UIViewBase {
 public:
  AwardTileView& Award() { return *award_; }
  // Call it before showing, as nothing else here chooses between the messages.
  void SetStrongStateType(StrongholdStateType state);
  void SetTxtDefine(const std::string& title, const std::string& unPassMsg, const std::string& passedMsg);
  void RegisterOnClickExit(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<AwardTileView> award_{this, "award"};
  Child<UITextView> unPass_{this, "un_pass"};
  Child<UITextView> passed_{this, "passed"};
  Child<UIButtonView> exit_{this, "close"};
};

}  // namespace zandrel
