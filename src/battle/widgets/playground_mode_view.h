// The page on which the player picks a playground mode: one card for each.
#pragma once

#include <vector>

#include "battle/model/playground_modes.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// One mode's card. Its button only ever opens the info, and closing it is left to HideInfoText.
class PlaygroundModeContentView : public UIViewBase {
 public:
  // Sets each part that depends on the mode and closes the info, so a card can be filled again for
  // another mode.
  void SetContent(const PlaygroundModeInfo& info, Callback<> onClickBattle);
  void HideInfoText() { info_->SetActive(false); }

 private:
  void SetUpHook_() override;

  Child<Box> ground_{this, "ground"};
  Child<Image> picture_{this, "picture"};
  Child<UITextView> name_{this, "name"};
  Child<Object> info_{this, "info"};
  Child<UITextView> infoText_{this, "info_text"};
  Child<UIButtonView> showInfo_{this, "show_info"};
  Child<UIButtonView> battle_{this, "play"};
};

class PlaygroundModeView : public UIViewBase {
 public:
  // Choosing a mode closes the page.
  void Open(const std::vector<PlaygroundModeInfo>& modes, const Callback<BattleRoomMode>& onClickBattle);
  // Closes the info of each card in the list, while the page itself stays as it is.
  void CloseAllInfo();

 private:
  void SetUpHook_() override;

  Child<UIButtonView> cancel_{this, "close"};
  // Filled anew by each Open from the modes it is given.
  ViewList<PlaygroundModeContentView> cards_{this, "cards", "modes/playground_card"};
};

}  // namespace zandrel
