// Heroes' large pictures by avatar id: flat (a 600×600 sprite) or animated (440×440, with the states "Appear" and
// "FadeIn"). Each caller holds what it loaded until it releases it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "framework/assets/asset_repository.h"
#include "framework/inject/inject.h"
#include "framework/view/view.h"

namespace zandrel {

class HeroPortraitAssetRepository {
 public:
  static constexpr bool kAutoBind = true;

  static std::string SpriteKey(int avatarId);
  static std::string TemplateKey(int avatarId);

  void LoadSprite(const void* caller, int avatarId, Callback<const Sprite&> onLoaded);
  void ReleaseAllSprites(const void* caller) { sprites_.ReleaseAll(caller); }

  // Every call makes a new instance, without a parent.
  void LoadSceneObject(const void* caller, int avatarId, Callback<Object&> onLoaded);
  // Destroys the caller's instances, and drops its loads that are still under way.
  void ReleaseAllSceneObjects(const void* caller);

 private:
  AssetRepository<Sprite> sprites_;
  AssetRepository<TemplateAsset> templates_;
  std::map<const void*, std::vector<Handle<Object>>> instances_;
};

// The base of views that show one animated portrait under their descendant "portrait_anchor". It starts hidden.
class HeroPortraitViewBase : public UIViewBase {
 public:
  virtual void SetPortraitAvatarID(int avatarId) { portraitAvatarId_ = avatarId; }
  int PortraitAvatarID() const { return portraitAvatarId_; }
  // Shows the view once its portrait is in place.
  virtual void ShowWithPortrait();
  virtual void ReleasePortrait();

 protected:
  void SetUpHook_() override;
  void OnDestroy_() override;
  // Replaces the portrait; when the new one stands, runs `onLoaded` and plays `state` on it.
  void LoadPortrait_(Callback<> onLoaded, std::string state = "Appear");

  Inject<HeroPortraitAssetRepository> portraits_;
  Child<Object> portraitAnchor_{this, "portrait_anchor"};

 private:
  int portraitAvatarId_ = 0;
  int loadCount_ = 0;
};

// An <Image> that shows a hero's flat portrait, and is blank until that has loaded.
class HeroFlatPortraitView : public UIViewBase {
 public:
  void SetAvatar(int avatarId);
  void ReleaseAllAssets();

 private:
  void OnDestroy_() override;

  Inject<HeroPortraitAssetRepository> portraits_;
  Child<Image> image_{this, ""};
};

}  // namespace zandrel
