// Simpler loaders than AssetRepository: for a list of assets, a stream of them, a single one, and a sprite sheet.
// T is Sprite or TemplateAsset; an asset that cannot be loaded arrives as an empty T.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "framework/assets/asset_repository.h"

namespace zandrel {

namespace detail {

// The answer is dropped if `owner` has gone by then.
template <class T>
void LoadAssetFor(Trackable& owner, const std::string& path, Callback<const T&> onLoaded) {
  AssetCatalogue::Load(kAssetKindOf<T>, path, [owner = Handle(owner), path, onLoaded](bool isLoaded) {
    if (owner) {
      onLoaded(isLoaded ? T(path) : T());
    } else if (isLoaded) {
      AssetCatalogue::Release(kAssetKindOf<T>, path);
    }
  });
}

}  // namespace detail

template <class T>
class AssetsRepository : public Trackable {
 public:
  using OnLoaded = Callback<const std::vector<T>&>;

  void GetAssets(const std::string& mapKey, const std::vector<std::string>& paths, OnLoaded onAssetLoaded) {
    const auto known = listMap_.find(mapKey);
    if (known == listMap_.end()) return LoadAssets(mapKey, paths, std::move(onAssetLoaded));
    onAssetLoaded(std::vector<T>(known->second));
  }

  // Without paths it never calls back.
  void LoadAssets(const std::string& mapKey, const std::vector<std::string>& paths, OnLoaded onAssetLoaded) {
    struct Progress {
      std::vector<T> Assets;
      size_t Count = 0;
    };
    const auto progress = std::make_shared<Progress>(Progress{std::vector<T>(paths.size())});
    for (size_t i = 0; i < paths.size(); ++i) {
      detail::LoadAssetFor<T>(*this, paths[i], [=, this, path = paths[i]](const T& asset) {
        if (asset.Key().empty()) LogWarn("Result is null : " + path);
        progress->Assets[i] = asset;
        if (++progress->Count < progress->Assets.size()) return;
        ReleaseList_(std::exchange(listMap_[mapKey], progress->Assets));
        onAssetLoaded(progress->Assets);
      });
    }
  }

  void Release() {
    for (const auto& entry : std::exchange(listMap_, {})) ReleaseList_(entry.second);
  }

 private:
  static void ReleaseList_(const std::vector<T>& assets) {
    for (const T& asset : assets) AssetCatalogue::Release(kAssetKindOf<T>, asset.Key());
  }

  std::map<std::string, std::vector<T>> listMap_;
};

template <class T>
class AssetLoader : public Trackable {
 public:
  void RegisterOnAssetLoadedEvent(Callback<const std::string&, const T&> onLoad) { onAssetLoaded_ = std::move(onLoad); }

  void Load(const std::string& name) {
    detail::LoadAssetFor<T>(*this, name, [this, name](const T& asset) { onAssetLoaded_(name, asset); });
  }

 private:
  Callback<const std::string&, const T&> onAssetLoaded_;
};

template <class T>
class AssetContainer : public Trackable {
 public:
  void RegisterOnLoadCompletedEvent(Callback<const T&> onLoad) { onLoadCompleted_ = std::move(onLoad); }

  // Does nothing while it holds or awaits an asset.
  void LoadAsset(const std::string& name) {
    if (state_ != LoadState::Init) return;
    state_ = LoadState::Loading;
    detail::LoadAssetFor<T>(*this, name, [this](const T& asset) {
      asset_ = asset;
      state_ = LoadState::Loaded;
      onLoadCompleted_(asset);
    });
  }

  void Release() {
    if (state_ != LoadState::Loaded) return;
    AssetCatalogue::Release(kAssetKindOf<T>, std::exchange(asset_, {}).Key());
    state_ = LoadState::Init;
  }

 private:
  enum class LoadState { Init, Loading, Loaded };

  T asset_;
  LoadState state_ = LoadState::Init;
  Callback<const T&> onLoadCompleted_;
};

}  // namespace zandrel
