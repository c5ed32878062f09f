// What the player sees of requests: a touch block, a sign that the game is connecting, and the failure panel.
#pragma once

#include <string_view>

#include "framework/view/view.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// The block and the connecting view replace each other. The failure panel lies over both and stays until it is closed;
// where it shows over a dialog, or anything else that dims the screen, it covers that whole.
class NetworkPanelView : public UIViewBase {
 public:
  void RegisterCloseNetworkMessageEvent(Callback<> onClose) { onCloseMessage_ = std::move(onClose); }
  // The close of a failure panel that offers one, which gives up what the panel's button would try again.
  void RegisterGiveUpEvent(Callback<> onGiveUp) { onGiveUp_ = std::move(onGiveUp); }
  // A finger put down on the touch block or on the connecting view.
  void RegisterOnBlockedPress(Callback<> onPress) { onBlockedPress_ = std::move(onPress); }

  void ShowTouchBlock();
  void ShowConnectingUI();
  void HideBlockAndConnectingUI();
  void ShowMessageConfirmPanel(std::string_view textKey);
  // The same panel for a server that refused to be trusted on the device's clock: it asks the player to set the date
  // and time, and its button tries again.
  void ShowWrongTimePanel();
  // And for files that can't be saved: it tells the player `message`, and its button tries again, or, where no save can
  // work again until the game starts anew, closes the game.
  enum class Way { TryAgain, CloseGame };
  void ShowCannotSavePanel(std::string_view message, Way way = Way::TryAgain);
  // And for files that can't be read, as the start tells them: `message`, then `place` as it stands, but shortened
  // where it is too long for the screen.
  void ShowCannotReadPanel(std::string_view message, std::string_view place);
  // The failure panel shown last gets a close as well, until the next one shows.
  void OfferGiveUp() { close_->Show(); }
  // Takes the failure panel away as if it had never shown: its close event does not run.
  void DropMessageConfirmPanel() { ShowFailure_(false); }

 private:
  void SetUpHook_() override;
  void OnUpdate_(float deltaTime) override;
  void HideConfirmPanel_();
  void GiveUp_();
  void ShowFailure_(bool show);
  bool IsOverAnotherModal_() const;

  Child<Object> block_{this, "touch_block"};
  Child<Object> connecting_{this, "connecting"};
  enum class Shape { Connection, WrongTime, CannotSave, CannotRead };
  void ShowPanel_(Shape shape, Way way = Way::TryAgain);

  Child<Object> cover_{this, "cover"};
  Child<Object> failure_{this, "connection_failed"};
  Child<UITextView> title_{this, "connection_failed/title"};
  Child<Object> unplugged_{this, "unplugged"};
  Child<Object> clock_{this, "clock"};
  Child<Object> files_{this, "files"};
  Child<Object> padlock_{this, "padlock"};
  Child<UITextView> description_{this, "description"};
  Child<UIButtonView> confirm_{this, "confirm"};
  Child<UITextView> confirmLabel_{this, "confirm/label"};
  Child<UIButtonView> close_{this, "connection_failed/close"};
  Callback<> onCloseMessage_;
  Callback<> onGiveUp_;
  Callback<> onBlockedPress_;
};

}  // namespace zandrel
