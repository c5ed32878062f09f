/*
 * Keeps count, path by path, of the callers that hold an asset, so that the catalogue is asked
 * once while an entry lives. Load_ records the caller and either answers at once or waits;
 * OnLoaded_ marks the entry and hands out the waiting callbacks; Release gives the asset back with
 * the last caller.
 */
#include "framework/assets/asset_repository.h"

#include <utility>

#include "engine/base/log.h"

namespace zandrel {

void AssetRepositoryBase::Load_(const void* caller, const std::string& path, Callback<> onLoadedEvent) {
  const auto [entry, isNew] = assetCacheDatas_.try_emplace(path);
  AssetCacheData& data = entry->second;
  if (data.IsLoaded) {
    // Recorded before the callback runs, so that a Release from inside the callback finds this
    // caller.
    data.Dependencies.push_back({caller, nullptr});
    onLoadedEvent();
    return;
  }
  data.Dependencies.push_back({caller, std::move(onLoadedEvent)});
  // A load is already under way or has failed; a failed path is not tried again until its entry is
  // gone.
  if (!isNew) return;
  AssetCatalogue::Load(kind_, path, [self = Handle(this), kind = kind_, path](bool isLoaded) {
    if (!isLoaded) return LogWarn("Result is Null : " + path);
    if (!self) return AssetCatalogue::Release(kind, path);
    self->OnLoaded_(path);
  });
}

void AssetRepositoryBase::OnLoaded_(const std::string& path) {
  const auto entry = assetCacheDatas_.find(path);
  // Released meanwhile, or released and asked for again: nobody would give this load back.
  if (entry == assetCacheDatas_.end() || entry->second.IsLoaded) return AssetCatalogue::Release(kind_, path);
  entry->second.IsLoaded = true;
  // Looked up afresh each time, since a callback may load or release.
  while (const Callback<> callback = TakeWaitingCallback_(path)) callback();
}

Callback<> AssetRepositoryBase::TakeWaitingCallback_(const std::string& path) {
  const auto entry = assetCacheDatas_.find(path);
  // A callback may have released the path and asked again; that new entry's callbacks must wait
  // for their own load.
  if (entry == assetCacheDatas_.end() || !entry->second.IsLoaded) return nullptr;
  for (Dependency& dependency : entry->second.Dependencies) {
    if (dependency.OnLoadedEvent) return std::exchange(dependency.OnLoadedEvent, nullptr);
  }
  return nullptr;
}

void AssetRepositoryBase::Release(const void* caller, const std::string& path) {
  const auto entry = assetCacheDatas_.find(path);
  if (entry == assetCacheDatas_.end()) return LogError("Release Failed, path: " + path);
  AssetCacheData& data = entry->second;
  std::erase_if(data.Dependencies, [caller](const Dependency& dependency) { return dependency.Caller == caller; });
  if (!data.Dependencies.empty()) return;
  if (data.IsLoaded) AssetCatalogue::Release(kind_, path);
  assetCacheDatas_.erase(entry);
}

void AssetRepositoryBase::ReleaseAll(const void* caller) {
  // Release may erase the entry, so the iterator moves on first.
  for (auto entry = assetCacheDatas_.begin(); entry != assetCacheDatas_.end();) Release(caller, (entry++)->first);
}

}  // namespace zandrel
