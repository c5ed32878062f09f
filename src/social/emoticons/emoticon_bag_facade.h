// The bag's emoticon page: a tap plays an emoticon in its cell, an unequipped one offers to take a slot, and the
// exchange panel swaps it in. `EmoticonBagFacade` is what the bag's tabs open and close.
#pragma once

#include <string>
#include <vector>

#include "chat/model/emoticon_setting_table.h"
#include "chat/model/emoticons.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class EmoticonBagPanelContentView;
class EmoticonBagPanelView;
class ExchangeEmoticonView;
class GameSoundPlayer;
class LocalizationTextDefineModel;
class LockedEmoticonContentView;
class ScrollingScreenPresenter;
struct EmoticonBagContentData;

class EmoticonBagFacade {
 public:
  void SetUp();
  void OpenPanel();
  void HidePanel();
  // Once the emoticons are read again, as after a swap whose answer went unheard: an open exchange, whose slots stood
  // on the state of before, closes, and an open bag shows the slots as the server holds them, at once while the bag's
  // page is in sight, else as it next comes into sight.
  void ShowAsRead();
  void OnUpdate(float deltaTime);
  bool HasHint() const { return hints_.IsAnyEmoticonNew(); }
  // The bag's red dots, after an emoticon has been looked at.
  void RegisterOnRefreshHint(Callback<> action) { onRefreshHint_ = std::move(action); }

 private:
  struct BagTap {
    int EmoticonId = 0;
    Handle<EmoticonBagPanelContentView> Cell;
  };

  EmoticonBagContentData Content_(int emoticonId, Callback<> onTap, Callback<> onUse = {}) const;
  void Play_(int emoticonId, EmoticonBagPanelContentView& cell);
  void PlayLocked_(int emoticonId, LockedEmoticonContentView& cell);
  void TapBag_(int emoticonId, EmoticonBagPanelContentView& cell);
  void HideUseButtons_();
  void OpenExchange_(int emoticonId);
  void Swap_(int slotIndex, int emoticonId);
  void RedrawIfOpen_();

  Inject<EmoticonBagPanelView> view_;
  Inject<ILazyViewFactory<ExchangeEmoticonView>> exchange_;
  Inject<GetEmoticonInfoProtocolModel> emoticons_;
  Inject<EmoticonParser> parser_;
  Inject<EmoticonSettingTable> settings_;
  Inject<SwapEmoticonCommand> swap_;
  Inject<GameSoundPlayer> sounds_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<TouchScreenAssistant> touches_;
  Inject<ScrollingScreenPresenter> pages_;
  HintNewEmoticonTxtModel hints_;
  EventInvoker eventInvoker_;
  std::vector<BagTap> tapped_;  // Those whose use button may show, oldest first.
  bool isOpen_ = false;
  bool isTapThisTouch_ = false;
  Callback<> onRefreshHint_;
};

}  // namespace zandrel
