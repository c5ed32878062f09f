// The season's cues: the truce, the war and the area cleared.
#pragma once

#include <string>

#include "social/guild_war/boards/guild_board_views.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// The two phase cues play their clip and then close by themselves; the area-cleared cue waits for its button.
class GuildWarCueView : public UIViewBase {
 public:
  void SetTexts(const std::string& title, const std::string& content);
  void SetTip(const std::string& tip) { tip_->SetText(tip); }
  // The length of the show clip, in seconds.
  float ShowAnimTime() const;
  void RegisterOnClickClose(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  Child<UITextView> title_{this, "title"};
  Child<UITextView> content_{this, "content"};
  Child<UITextView> tip_{this, "tip"};
  Child<UIButtonView> close_{this, "close"};
};
class GuildWarStartRestView : public GuildWarCueView {};
class GuildWarStartBattleView : public GuildWarCueView {};
class GuildWarBattleCompleteView : public GuildWarCueView {};

}  // namespace zandrel
