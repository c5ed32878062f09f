// Shows a hero on the whole screen, to be dragged, pinched and photographed.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "heroes/detail/card_parts.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class DialogObserver;
class GetLobbyHeroProtocolModel;
class HeroParser;
struct ScreenshotResult;

// Its template's fields give the bounds of dragging and pinching, and how far the background follows.
class HeroViewerView : public HeroPortraitViewBase {
 public:
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void RegisterOnSetLobbyHeroButtonClick(Callback<> action) { setLobbyHero_->RegisterOnClick(std::move(action)); }
  void RegisterOnScreenshotButtonClick(Callback<> action) { screenshot_->RegisterOnClick(std::move(action)); }

  void ShowWithPortrait() override;
  void ReleasePortrait() override;
  // Marks the hero as the one now in the lobby; set on opening, and again by
  // RefreshLobbyHeroState.
  void SetData(bool isLobbyHero) { inUse_->SetActive(isLobbyHero); }
  // A hero the player doesn't own can be looked at, but not chosen for the lobby: the button is
  // hidden.
  void OfferAsLobbyHero(bool isOwned) { setLobbyHero_->SetVisible(isOwned); }
  void ResetDisplayState();

  // They hide again by themselves.
  void ShowControlButtons();
  void HideControlButtons();
  void HideControlButtonsImmediately();  // For a photo: their toggle goes too, for a moment.

  void EnableDetect() { touchDetector_.EnableDetect(); }
  void DisableDetect() { touchDetector_.DisableDetect(); }
  // Drives the touch detector and the delayed button changes; without it neither goes on.
  void OnUpdate(float deltaTime);

 private:
  void SetUpHook_() override;
  void OnEnable_() override { touchDetector_.OnEnable(); }
  void OnDisable_() override { touchDetector_.OnDisable(); }
  void OnMoved_(Vec2 screenShare);
  void OnScaled_(float change);
  // The one place where hero and background are moved, so that the two can't drift apart. It
  // doesn't clamp: the callers do.
  void Pose_(Vec2 position, float scale);
  void OfferToggle_();

  Child<Object> heroRoot_{this, "hero_root"};
  Child<HeroFlatPortraitView> background_{this, "background"};
  Child<Animator> buttons_{this, "controls"};
  Child<UIButtonView> showButtons_{this, "show_controls"};
  Child<UIButtonView> hideButtons_{this, "hide_controls"};
  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> setLobbyHero_{this, "favourite"};
  Child<UIButtonView> screenshot_{this, "photo"};
  Child<Object> inUse_{this, "in_use"};
  TouchDetector touchDetector_{true};
  // Holds the button changes that were put off; ReleasePortrait empties it.
  EventInvoker eventInvoker_;
  // Changes at once when showing or hiding begins, while the toggle buttons follow only after the
  // clip.
  bool areButtonsShown_ = false;
};

class DoubleCheckPhotoView : public UIViewBase {
 public:
  void RegisterOnShareButtonClick(Callback<> action) { share_->RegisterOnClick(std::move(action)); }
  void RegisterOnSaveButtonClick(Callback<> action) { save_->RegisterOnClick(std::move(action)); }
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  // The frame takes the photo's proportions.
  void SetData(const Sprite& photo);
  // Called after hiding, so that the old photo isn't kept in the frame.
  void ClearScreenshotImage() { photo_->SetSprite(Sprite()); }

 private:
  // Starts hidden; OpenDoubleCheck_ shows it once there is a photo.
  void SetUpHook_() override { Hide(); }

  Child<Image> photo_{this, "picture"};
  Child<UIButtonView> share_{this, "share"};
  Child<UIButtonView> save_{this, "save"};
  Child<UIButtonView> close_{this, "close"};
};

// Joins the viewer, the photo check and the models. Ownership is asked with the hero's ID
// converted from the avatar's, the lobby state with the avatar's own.
class HeroViewerPresenter {
 public:
  // Called with a hero's ID, not an avatar's; the viewer doesn't change the lobby hero itself.
  void RegisterOnNeedSetLobbyHero(Callback<int> action) { onNeedSetLobbyHeroEvent_ = std::move(action); }
  void OpenPanel(int avatarId);
  void RefreshLobbyHeroState();
  void OnUpdate(float deltaTime);

 private:
  // A view still loading hasn't been filled yet, so updates and refreshes are skipped until then;
  // OnViewLoaded_ reads the current state anyway.
  bool IsOpen_() const { return view_->IsViewActive() && !view_->IsLoading(); }
  void OnViewLoaded_();
  void ClosePanel_();
  void Screenshot_();
  void OpenDoubleCheck_(const ScreenshotResult& result);
  void CloseDoubleCheckView_();
  void Share_();
  void Save_();

  Inject<IAssetKeyViewFactory<HeroViewerView>> view_;
  Inject<ILazyViewFactory<DoubleCheckPhotoView>> photoView_;
  Inject<GetLobbyHeroProtocolModel> lobbyHero_;
  Inject<HeroParser> heroes_;
  Inject<DialogObserver> dialogs_;
  Callback<int> onNeedSetLobbyHeroEvent_;
  int currentAvatarID_ = 0;
  // The bytes of the last photo that succeeded, kept until ClosePanel_ or the next one.
  std::string photoPng_;
};

}  // namespace zandrel
