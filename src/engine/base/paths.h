// Where the shipped content and the player's own files are. Folders have no trailing slash.
#pragma once

#include <string>

namespace zandrel {

// `content` beside the folder that holds the running program.
const std::string& ContentFolder();

// `zandrel` in the user's XDG data folder, unless it was set.
const std::string& DataFolder();
void SetDataFolder(std::string folder);

}  // namespace zandrel
