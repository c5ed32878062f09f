#include "engine/sprites/picture_cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <vector>

#include "engine/base/draft_file.h"
#include "engine/base/paths.h"
#include "engine/base/plain_file.h"

namespace zandrel::picture_cache {
namespace {

namespace fs = std::filesystem;

// A file is this, its three sizes, the key and the pixels.
constexpr std::string_view kMagic = "zandrel pixels 1\n";
constexpr int kLeastPixels = 256 * 256;
// When the folder grows beyond this, the pictures used longest ago go until it is three quarters full.
constexpr std::uintmax_t kMostBytes = 96u << 20;

fs::path Folder() { return fs::path(DataFolder()) / "cache" / "pictures"; }

// FNV-1a: a file's name only; the key inside it is compared whole.
fs::path PathOf(std::string_view key) {
  std::uint64_t hash = 14695981039346656037u;
  for (const unsigned char byte : key) hash = (hash ^ byte) * 1099511628211u;
  return Folder() / fmt::format("{:016x}.pixels", hash);
}

std::string Header(std::string_view key, int width, int height) {
  std::string header(kMagic);
  for (const std::uint32_t size : {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                                   static_cast<std::uint32_t>(key.size())}) {
    header.append(reinterpret_cast<const char*>(&size), sizeof size);
  }
  return header.append(key);
}

void MakeRoom(std::uintmax_t adding) {
  std::error_code error;
  std::vector<std::pair<fs::file_time_type, fs::directory_entry>> files;
  std::uintmax_t total = adding;
  for (const fs::directory_entry& entry : fs::directory_iterator(Folder(), error)) {
    total += entry.file_size(error);
    files.emplace_back(entry.last_write_time(error), entry);
  }
  if (total <= kMostBytes) return;
  std::ranges::sort(files, {}, &decltype(files)::value_type::first);
  for (const auto& [written, entry] : files) {
    if (total <= kMostBytes / 4 * 3) break;
    total -= std::min(total, entry.file_size(error));
    fs::remove(entry.path(), error);
  }
}

}  // namespace

Bitmap Find(std::string_view key, int width, int height) {
  if (width * height < kLeastPixels) return {};
  const fs::path path = PathOf(key);
  // Whatever else stands in a picture's place is damaged, and is replaced once the picture is kept again.
  PlainFileReader file(path);
  const std::string expected = Header(key, width, height);
  std::string header(expected.size(), '\0');
  if (file.Read(header.data(), header.size()) != header.size() || header != expected) return {};
  Bitmap bitmap(width, height);
  const std::size_t pixelBytes = bitmap.Pixels.size() * sizeof(Pixel);
  char beyond = 0;
  if (file.Read(reinterpret_cast<char*>(bitmap.Pixels.data()), pixelBytes) != pixelBytes || file.Read(&beyond, 1) != 0)
    return {};
  std::error_code error;
  fs::last_write_time(path, fs::file_time_type::clock::now(), error);  // Used now: the last to go.
  return bitmap;
}

void Keep(std::string_view key, const Bitmap& bitmap) {
  if (bitmap.Width * bitmap.Height < kLeastPixels) return;
  std::error_code error;
  fs::create_directories(Folder(), error);
  const std::string header = Header(key, bitmap.Width, bitmap.Height);
  const std::uintmax_t bytes = header.size() + bitmap.Pixels.size() * sizeof(Pixel);
  MakeRoom(bytes);
  // Through a draft, so that a reader never sees half a file. A picture that can't be kept is drawn again next time.
  const std::string_view pixels(reinterpret_cast<const char*>(bitmap.Pixels.data()), bytes - header.size());
  WriteThroughDraft(PathOf(key), {header, pixels}, Durability::Cached);
}

int RemoveLeftDrafts() {
  const fs::path folder = Folder();
  std::error_code error;
  for (const fs::path& step : {folder.parent_path(), folder}) {
    if (!fs::is_directory(fs::symlink_status(step, error))) return 0;
  }
  return zandrel::RemoveLeftDrafts(folder.native(), false);
}

}  // namespace zandrel::picture_cache
