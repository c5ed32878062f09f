// Shares sprites and templates that are loaded by key among their callers, and gives each back when the last lets go.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_catalogue.h"
#include "engine/assets/templates.h"
#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/sprites/sprite.h"

namespace zandrel {

// A template that has been loaded.
class TemplateAsset {
 public:
  TemplateAsset() = default;
  explicit TemplateAsset(std::string key) : key_(std::move(key)) {}

  const std::string& Key() const { return key_; }
  Object& Instantiate(Object* parent) const { return zandrel::Instantiate(key_, parent); }

 private:
  std::string key_;
};

template <class T>
constexpr AssetKind kAssetKindOf = std::is_same_v<T, Sprite> ? AssetKind::Sprite : AssetKind::Template;

// The book-keeping of AssetRepository, which is the same for every kind.
class AssetRepositoryBase : public Trackable {
 public:
  // The caller no longer uses `path`, however often it has loaded it; its waiting callbacks are dropped.
  void Release(const void* caller, const std::string& path);
  void ReleaseAll(const void* caller);

 protected:
  explicit AssetRepositoryBase(AssetKind kind) : kind_(kind) {}
  void Load_(const void* caller, const std::string& path, Callback<> onLoadedEvent);

 private:
  struct Dependency {
    const void* Caller;
    Callback<> OnLoadedEvent;
  };

  // A failed load leaves its entry unloaded, until every caller has released it.
  struct AssetCacheData {
    bool IsLoaded = false;
    std::vector<Dependency> Dependencies;
  };

  void OnLoaded_(const std::string& path);
  Callback<> TakeWaitingCallback_(const std::string& path);

  AssetKind kind_;
  std::map<std::string, AssetCacheData> assetCacheDatas_;
};

// T is Sprite or TemplateAsset. The caller is usually a view, which calls ReleaseAll(this) when it is hidden or
// destroyed.
template <class T>
class AssetRepository : public AssetRepositoryBase {
 public:
  AssetRepository() : AssetRepositoryBase(kAssetKindOf<T>) {}

  // Calls back inside the call if the asset is already loaded, and never if it cannot be.
  void Load(const void* caller, const std::string& path, Callback<const T&> onLoadedEvent) {
    Load_(caller, path, [path, onLoadedEvent = std::move(onLoadedEvent)] { onLoadedEvent(T(path)); });
  }
};

}  // namespace zandrel
