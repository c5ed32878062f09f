// Large vector pictures as they were rasterised, kept beside the player's data so that the next start draws its first
// screens without rasterising them again. The cache reads, writes and removes only in its own folder, `cache/pictures`
// in the data folder, reached without following a link: where it or a folder holding it is a link, which may lead
// anywhere, nothing is kept and each picture is drawn again. It counts and removes only its own pictures, under the
// names and with the header that it writes; nothing else that stands in its folder is counted, removed or written
// over.
#pragma once

#include <string_view>

#include "engine/render/bitmap.h"

namespace zandrel::picture_cache {

// A key is any bytes that say exactly what was rasterised and how: the drawing itself, its size and its look. Empty if
// none was kept for this key at this size, or if the file is damaged.
Bitmap Find(std::string_view key, int width, int height);
// Smaller pictures are quicker to rasterise than to read and aren't kept. Failing to keep one is no error.
void Keep(std::string_view key, const Bitmap& bitmap);
// Removes the drafts of pictures that a game killed as it kept them left (see draft_file.h), unless the cache, or the
// folder that holds it, is a link, which may lead outside the data folder. Answers how many went.
int RemoveLeftDrafts();

}  // namespace zandrel::picture_cache
