// Files whose size can't be trusted, planted where the game reads its own: the size that they report is no bound to
// what a read of them takes.
#pragma once

#include <cstddef>
#include <string>

namespace zandrel {

// 20 GB of nothing: a sparse file, whose size is true but huge, and which takes no room on the disk.
void PlantHugeFile(const std::string& path);
// A link to a file that reports no size and reads without end: the pages of the reading process, where this process
// may read them, else the zero device.
void PlantEndlessLink(const std::string& path);

// A link to itself, which stands there but leads nowhere: opening it fails, and not as a missing file does.
void PlantLinkLoop(const std::string& path);

// The most memory that this process has held at once, so far.
std::size_t PeakMemoryBytes();

}  // namespace zandrel
