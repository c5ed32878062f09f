// The lobby's row of five pages, changed by swiping or by SwitchPage.
#pragma once

#include <array>
#include <vector>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "ui/lobby_canvases.h"
#include "ui/pages/page_types.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class Camera;
class GameCanvas;
class GameSoundPlayer;
class IViewFactory;
class SceneObjectViewBase;
class ScrollingBlockView;
class ScrollingScreenModel;
class ScrollingStaticScreenView;
class ScrollingSystemScreenView;

// A scene places the three views, calls SetCamera and SetUp, fills the views' slots, appends its overlays and opens the
// scroll. ScreenSetter ticks it.
class ScrollingScreenPresenter {
 public:
  void SetCamera(Camera& camera);
  void SetUp();
  void ForceUpdateAfterSetUp() { Move_(0); }
  void OnUpdate(float deltaTime);

  // While closed, as it is at first, the pages neither follow a finger nor glide.
  void OpenScroll() { isActive_ = true; }
  void CloseScroll() { isActive_ = false; }
  // Refuses new drags, but not SwitchPage.
  void SetTouchLockerActivation(bool active);
  // Hides the four pages beside the lobby page, or shows them again, as a panel that covers the lobby page needs.
  void SetSidePagesActive(bool active);

  // The pages end `inset` above the lower bar, over which something stands for a while, so that it lies over none of
  // their controls; 0 takes them down to the bar again.
  void SetBottomInset(float inset);

  // Ignored while the pages are gliding.
  void SwitchPage(ScrollScreenSlotType slotType);
  // At once, unlocked: on the default page without telling the listeners, or on the current page.
  void InitializeState();
  void InitializeCurrentPage();
  ScrollScreenSlotType GetCurrentPage() const;
  bool IsAtPage(ScrollScreenSlotType page) const { return GetCurrentPage() == page; }
  // Whether any of the page is drawn: the row rests on it, or moves or stands between pages with it on the window.
  bool IsInSight(ScrollScreenSlotType page) const;
  // Runs `redraw` now if the page is in sight, and else as it next comes into sight, once however often it was asked
  // meanwhile: a page out of sight is drawn again only for a player who will see it.
  void RedrawWhenInSight(ScrollScreenSlotType page, Action redraw);

  // When the row comes to rest on that page, or on any page, after having rested on another.
  void AddRegisterOnSwitchPage(Callback<> action, ScrollScreenSlotType pageType);
  void AddRegisterOnSwitchPage(Callback<int> action);

  // There is no swiping while one of these is shown.
  void AppendCanvasObject(SceneObjectViewBase& view);
  void AppendViewFactory(const IViewFactory& factory) { childViewFactoryRoots_.push_back(&factory); }

 private:
  void Move_(float deltaTime);
  void PlaceViews_();
  void RedrawThoseInSight_();
  bool IsCovered_() const;
  GameCanvas& CanvasOf_(ScrollScreenSlotType page) const;

  Inject<ScrollingScreenModel> model_;
  Inject<GameCanvas, StorePageCanvasAttr> canvas1_;
  Inject<GameCanvas, BagPageCanvasAttr> canvas2_;
  Inject<GameCanvas, LobbyPageCanvasAttr> canvas3_;
  Inject<GameCanvas, GuildPageCanvasAttr> canvas4_;
  Inject<GameCanvas, ChallengePageCanvasAttr> canvas5_;
  Inject<ScrollingStaticScreenView> staticView_;
  Inject<ScrollingSystemScreenView> systemView_;
  Inject<ScrollingBlockView> blockView_;
  Inject<GameSoundPlayer> soundPlayer_;
  Inject<TouchScreenAssistant> touchScreenAssistant_;

  std::vector<Handle<SceneObjectViewBase>> childCanvas_;
  std::vector<const IViewFactory*> childViewFactoryRoots_;
  std::array<std::vector<Action>, kPageAmount> redrawsInSight_;
  bool isActive_ = false;
};

}  // namespace zandrel
