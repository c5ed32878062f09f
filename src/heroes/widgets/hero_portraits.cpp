/*
 * Loads heroes' pictures for a caller, known by its pointer, and shows them in views. A view names
 * itself as the caller both to load and to release, so a release touches its own pictures only.
 * Animated portraits are instances that the repository remembers and destroys; flat ones are
 * sprites handed to an image.
 */
#include "heroes/widgets/hero_portraits.h"

#include "engine/animation/animator.h"
#include "framework/text/format.h"
#include "heroes/model/hero_ids.h"

namespace zandrel {
namespace {

std::string PortraitName(int avatarId) {
  const HeroSkinState look = HeroSkinIDConverter::ConvertToSkinState(avatarId);
  // Skin 0 adds nothing and other skins add two digits: hero 12 gives "_12", and with skin 3
  // "_12_03".
  return Format(look.SkinID == 0 ? "_{0}" : "_{0}_{1:D2}", look.HeroID, look.SkinID);
}

}  // namespace

std::string HeroPortraitAssetRepository::SpriteKey(int avatarId) {
  return Format("HeroPortrait_Sprite{0}[Hero{0}]", PortraitName(avatarId));
}

std::string HeroPortraitAssetRepository::TemplateKey(int avatarId) {
  return "HeroPortrait_GameObject" + PortraitName(avatarId);
}

void HeroPortraitAssetRepository::LoadSprite(const void* caller, int avatarId, Callback<const Sprite&> onLoaded) {
  sprites_.Load(caller, SpriteKey(avatarId), std::move(onLoaded));
}

void HeroPortraitAssetRepository::LoadSceneObject(const void* caller, int avatarId, Callback<Object&> onLoaded) {
  templates_.Load(caller, TemplateKey(avatarId), [this, caller, onLoaded](const TemplateAsset& asset) {
    Object& instance = asset.Instantiate(nullptr);
    instances_[caller].emplace_back(instance);
    onLoaded(instance);
  });
}

void HeroPortraitAssetRepository::ReleaseAllSceneObjects(const void* caller) {
  // The caller's entry leaves the map before anything is destroyed. Handles whose object is
  // already gone, as after a replaced portrait, are skipped.
  if (const auto entry = instances_.extract(caller)) {
    for (const Handle<Object>& instance : entry.mapped()) {
      if (instance) instance->Destroy();
    }
  }
  templates_.ReleaseAll(caller);
}

void HeroPortraitViewBase::ShowWithPortrait() {
  LoadPortrait_([this] { Show(); });
}

void HeroPortraitViewBase::ReleasePortrait() { portraits_->ReleaseAllSceneObjects(this); }

void HeroPortraitViewBase::SetUpHook_() {
  portraitAnchor_->DestroyChildren();
  Hide();
}

void HeroPortraitViewBase::OnDestroy_() {
  // Named with its class, so that no override of a derived view runs during destruction.
  HeroPortraitViewBase::ReleasePortrait();
  UIViewBase::OnDestroy_();
}

void HeroPortraitViewBase::LoadPortrait_(Callback<> onLoaded, std::string state) {
  portraitAnchor_->DestroyChildren();
  // After two requests loadCount_ is 2 while the first load carries 1, so that one is destroyed if
  // it lands now, and its onLoaded never runs.
  portraits_->LoadSceneObject(this, portraitAvatarId_, [this, load = ++loadCount_, onLoaded, state](Object& portrait) {
    // A slow load must not land beside the portrait that was asked for after it.
    if (load != loadCount_) return portrait.Destroy();
    portrait.SetParent(&*portraitAnchor_);
    // Runs before Play, so ShowWithPortrait has shown the view by the time the state starts.
    onLoaded();
    portrait.GetOrAdd<Animator>().Play(state);
  });
}

void HeroFlatPortraitView::SetAvatar(int avatarId) {
  ReleaseAllAssets();
  portraits_->LoadSprite(this, avatarId, [this](const Sprite& portrait) { image_->SetSprite(portrait); });
}

void HeroFlatPortraitView::ReleaseAllAssets() {
  // Blanked before the release, so the image does not hold a sprite that was given back.
  image_->SetSprite(Sprite());
  portraits_->ReleaseAllSprites(this);
}

void HeroFlatPortraitView::OnDestroy_() {
  portraits_->ReleaseAllSprites(this);
  UIViewBase::OnDestroy_();
}

}  // namespace zandrel
