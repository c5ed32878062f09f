// The scene that stands in for the launch's while another game holds the data folder.
#pragma once

namespace zandrel {

class World;

inline constexpr const char* kFolderInUseSceneName = "FolderInUseScene";

void RegisterFolderInUseScene(World& world);

}  // namespace zandrel
