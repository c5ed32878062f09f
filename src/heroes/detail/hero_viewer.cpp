/*
 * Runs the full-screen hero viewer and the photo taken from it. HeroViewerPresenter loads the view
 * for an avatar, wires its buttons and passes it frame time; the view turns touches into clamped
 * positions and scales, which meet in Pose_ so that hero and background move together. A photo
 * travels from Screenshot_ through OpenDoubleCheck_ into photoPng_, which Share_ and Save_ read.
 * Touch detection is off while the photo is up, and on again once it is closed.
 */
#include "heroes/detail/hero_viewer.h"

#include <algorithm>

#include "app/model/analytics.h"
#include "app/platform/gallery_facade.h"
#include "engine/assets/fields.h"
#include "framework/text/format.h"
#include "framework/time/date_time.h"
#include "framework/tools/device_tools.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

REGISTER_VIEW(HeroViewerView)
REGISTER_VIEW(DoubleCheckPhotoView)

void HeroViewerView::SetUpHook_() {
  HeroPortraitViewBase::SetUpHook_();
  showButtons_->RegisterOnClick({this, &HeroViewerView::ShowControlButtons});
  hideButtons_->RegisterOnClick({this, &HeroViewerView::HideControlButtons});
  touchDetector_.RegisterOnMoved([this](Vec2 share) { OnMoved_(share); });
  touchDetector_.RegisterOnScaled([this](float change) { OnScaled_(change); });
}

// The background takes its avatar from the portrait's, so SetPortraitAvatarID has to come first.
void HeroViewerView::ShowWithPortrait() {
  HeroPortraitViewBase::ShowWithPortrait();
  background_->SetAvatar(PortraitAvatarID());
}

void HeroViewerView::ReleasePortrait() {
  HeroPortraitViewBase::ReleasePortrait();
  // Button changes still waiting are dropped here; otherwise a timer from this showing would run
  // on into the next one.
  eventInvoker_.CancelAllInvoke();
  background_->ReleaseAllAssets();
}

void HeroViewerView::ResetDisplayState() { Pose_({}, 1); }

// Two timers start here: one swaps the toggle when the clip ends, the other hides the buttons
// after hideButtonsAfter. Both advance only through OnUpdate.
void HeroViewerView::ShowControlButtons() {
  areButtonsShown_ = true;
  showButtons_->Hide();
  buttons_->Play("Show");
  eventInvoker_.Invoke(this, &HeroViewerView::OfferToggle_, buttons_->ClipLength("Show"));
  eventInvoker_.Invoke(this, &HeroViewerView::HideControlButtons, Fields::Of(GetObject()).Float("hideButtonsAfter"));
}

void HeroViewerView::HideControlButtons() {
  // The timer and the player's click can both ask for this; whichever comes second finds the flag
  // already false and leaves.
  if (!std::exchange(areButtonsShown_, false)) return;
  hideButtons_->Hide();
  buttons_->Play("Hide");
  eventInvoker_.Invoke(this, &HeroViewerView::OfferToggle_, buttons_->ClipLength("Hide"));
}

void HeroViewerView::HideControlButtonsImmediately() {
  areButtonsShown_ = false;
  buttons_->Play("Hide", 1.f);
  showButtons_->Hide();
  hideButtons_->Hide();
  // With the flag already false, this brings back showButtons_ once the length of the clip has
  // passed.
  eventInvoker_.Invoke(this, &HeroViewerView::OfferToggle_, buttons_->ClipLength("Hide"));
}

void HeroViewerView::OfferToggle_() {
  showButtons_->SetVisible(!areButtonsShown_);
  hideButtons_->SetVisible(areButtonsShown_);
}

void HeroViewerView::OnUpdate(float deltaTime) {
  touchDetector_.OnUpdate();
  eventInvoker_.OnUpdate(deltaTime);
}

void HeroViewerView::OnMoved_(Vec2 screenShare) {
  const Vec2 reach = Fields::Of(GetObject()).Pair("reach");
  const Vec2 size = GetRect().Size();
  const Vec2 from = heroRoot_->Rect().AnchoredPosition();
  // A share of the view's size becomes a distance: 0.1 of a width of 1000 is 100, so from 350 with
  // a reach of 400 the hero stops at 400, not 450.
  Pose_({std::clamp(from.x + screenShare.x * size.x, -reach.x, reach.x),
         std::clamp(from.y + screenShare.y * size.y, -reach.y, reach.y)},
        heroRoot_->Rect().Scale().x);
}

void HeroViewerView::OnScaled_(float change) {
  const Fields fields = Fields::Of(GetObject());
  // The change is added, not multiplied: 1.8 and 0.5 make 2.3, cut to 2 if that is maxScale.
  Pose_(heroRoot_->Rect().AnchoredPosition(),
        std::clamp(heroRoot_->Rect().Scale().x + change, fields.Float("minScale"), fields.Float("maxScale")));
}

void HeroViewerView::Pose_(Vec2 position, float scale) {
  const Fields fields = Fields::Of(GetObject());
  heroRoot_->Rect().SetAnchoredPosition(position);
  heroRoot_->Rect().SetScale(scale);
  background_->GetRect().SetAnchoredPosition(position * fields.Float("bgMoveRatio"));
  // Only the part beyond 1 is weakened: at scale 1.5 and a ratio of 0.4 the background grows to
  // 1.2. At scale 1 it stays at 1, whatever the ratio.
  background_->GetRect().SetScale(1 + (scale - 1) * fields.Float("bgScaleRatio"));
}

void DoubleCheckPhotoView::SetData(const Sprite& photo) {
  RectTransform& rect = photo_->GetObject().Rect();
  photo_->SetSprite(photo);
  // The height is kept: a frame 600 high with a photo of 1080 by 1920 becomes 337.5 wide.
  rect.SetWidth(rect.Size().y * photo.Size().x / photo.Size().y);
}

void HeroViewerPresenter::OpenPanel(int avatarId) {
  // Kept before loading, since OnViewLoaded_ takes the avatar from here.
  currentAvatarID_ = avatarId;
  view_->Load({this, &HeroViewerPresenter::OnViewLoaded_});
}

void HeroViewerPresenter::RefreshLobbyHeroState() {
  if (IsOpen_()) view_->View().SetData(lobbyHero_->IsLobbyHero(currentAvatarID_));
}

void HeroViewerPresenter::OnUpdate(float deltaTime) {
  if (IsOpen_()) view_->View().OnUpdate(deltaTime);
}

void HeroViewerPresenter::OnViewLoaded_() {
  HeroViewerView& view = view_->View();
  // The avatar is looked up at the click, not now, and converted because the listener takes a
  // hero's ID.
  view.RegisterOnSetLobbyHeroButtonClick(
      [this] { onNeedSetLobbyHeroEvent_(HeroSkinIDConverter::ConvertToHeroID(currentAvatarID_)); });
  view.RegisterOnCloseButtonClick({this, &HeroViewerPresenter::ClosePanel_});
  view.RegisterOnScreenshotButtonClick({this, &HeroViewerPresenter::Screenshot_});
  view.SetPortraitAvatarID(currentAvatarID_);
  view.ShowWithPortrait();
  view.ResetDisplayState();
  view.EnableDetect();
  view.SetData(lobbyHero_->IsLobbyHero(currentAvatarID_));
  view.OfferAsLobbyHero(heroes_->CheckHeroOwned(HeroSkinIDConverter::ConvertToHeroID(currentAvatarID_)));
  view.ShowControlButtons();
}

void HeroViewerPresenter::ClosePanel_() {
  view_->View().ReleasePortrait();
  view_->View().Hide();
  view_->View().DisableDetect();
  photoPng_.clear();
}

void HeroViewerPresenter::Screenshot_() {
  // The buttons go before the shot, to stay out of the picture.
  view_->View().HideControlButtonsImmediately();
  ScreenshotTool::RegisterOnScreenshotEnd([this](const ScreenshotResult& result) { OpenDoubleCheck_(result); });
  ScreenshotTool::Shot();
}

void HeroViewerPresenter::OpenDoubleCheck_(const ScreenshotResult& result) {
  // Without a picture the viewer stays as it is, with touch detection still on.
  if (!result.Sprite) return;
  photoPng_ = result.Bytes;
  view_->View().DisableDetect();
  DoubleCheckPhotoView& view = photoView_->View();
  view.RegisterOnShareButtonClick({this, &HeroViewerPresenter::Share_});
  view.RegisterOnSaveButtonClick({this, &HeroViewerPresenter::Save_});
  view.RegisterOnCloseButtonClick({this, &HeroViewerPresenter::CloseDoubleCheckView_});
  view.SetData(result.Sprite);
  view.Show();
}

void HeroViewerPresenter::CloseDoubleCheckView_() {
  photoView_->View().Hide();
  photoView_->View().ClearScreenshotImage();
  view_->View().EnableDetect();
}

void HeroViewerPresenter::Share_() {
  NativeShareManager::ShareImage(photoPng_);
  AttributionService::SendEvent("af_share", {{"af_description", "2"}});
}

void HeroViewerPresenter::Save_() {
  NativeGalleryAdapter& gallery = NativeGalleryManager::GetInstance();
  gallery.RegisterOnImageSaved([this](bool isSaved, const std::string&) {
    dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = isSaved ? "HeroViewSaveSuccess" : "HeroViewSaveFailed"});
  });
  gallery.SaveImage(photoPng_, Format("Screenshot-{0}.png", DateTime::Now().Ticks()));
}

}  // namespace zandrel
