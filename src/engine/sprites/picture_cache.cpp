#include "engine/sprites/picture_cache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/data_folder.h"
#include "engine/base/draft_file.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/plain_file.h"

namespace zandrel::picture_cache {
namespace {

// A file is this, its three sizes, the key and the pixels.
constexpr std::string_view kMagic = "zandrel pixels 1\n";
// A file's name: 16 hexadecimal digits of its key's hash, then this.
constexpr std::string_view kExtension = ".pixels";
constexpr std::size_t kNameDigits = 16;
constexpr int kLeastPixels = 256 * 256;
// When the pictures grow beyond this, those used longest ago go until they are three quarters of it.
constexpr std::uintmax_t kMostBytes = 96u << 20;

std::string FolderPath() { return DataFolder() + "/cache/pictures"; }

// Whether the cache was found off since it last opened, so that that is logged once each time it turns off.
bool isToldOff = false;

// The cache's folder, reached from the data folder a folder at a time and never through a link, since a link there may
// lead anywhere; made where it is missing and `makes`. None where a folder on the way is missing, can't be opened or
// made, or is no folder of its own: then nothing is kept, and each picture is drawn again.
Descriptor OpenCache(bool makes) {
  std::error_code error;
  Descriptor folder = OpenFolder(FolderPath(), makes ? Missing::Made : Missing::Fails, Links::Refused, error);
  if (folder) {
    isToldOff = false;
  } else if ((error != std::errc::no_such_file_or_directory || makes) && !std::exchange(isToldOff, true)) {
    LogWarn(
        fmt::format("Pictures are drawn each time, not kept: the data folder's cache/pictures, or a folder that "
                    "holds it, {}",
                    error == std::errc::not_a_directory ? "is a link or no folder" : error.message()));
  }
  return folder;
}

// FNV-1a: a file's name only; the key inside it is compared whole.
std::string NameOf(std::string_view key) {
  std::uint64_t hash = 14695981039346656037u;
  for (const unsigned char byte : key) hash = (hash ^ byte) * 1099511628211u;
  return fmt::format("{:0{}x}{}", hash, kNameDigits, kExtension);
}

bool IsPictureName(std::string_view name) {
  return name.size() == kNameDigits + kExtension.size() && name.ends_with(kExtension) &&
         name.substr(0, kNameDigits).find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Whether the plain file at `name` begins as the cache's pictures do: one of its own, whole or not.
bool IsPicture(int folder, const std::string& name) {
  PlainFileReader file(folder, name.c_str(), FolderPath() + "/" + name, O_NOFOLLOW);
  std::string magic(kMagic.size(), '\0');
  return file.Read(magic.data(), magic.size()) == magic.size() && magic == kMagic;
}

std::string Header(std::string_view key, int width, int height) {
  std::string header(kMagic);
  for (const std::uint32_t size : {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                                   static_cast<std::uint32_t>(key.size())}) {
    header.append(reinterpret_cast<const char*>(&size), sizeof size);
  }
  return header.append(key);
}

struct Kept {
  std::string Name;
  std::uintmax_t Bytes = 0;
  std::pair<std::time_t, long> Used;
};

// The plain files of this user under a picture's name: each may be one of the cache's own. Anything else that stands
// in its folder, a folder, a link, a FIFO or another program's file, is none.
std::vector<Kept> ListPictures(int folder) {
  std::vector<Kept> pictures;
  std::error_code error;
  for (const FolderEntry& entry : ListFolder(folder, error)) {
    struct stat found {};
    if (IsPictureName(entry.Name) && fstatat(folder, entry.Name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(found.st_mode) && found.st_uid == geteuid())
      pictures.push_back(
          {entry.Name, static_cast<std::uintmax_t>(found.st_size), {found.st_mtim.tv_sec, found.st_mtim.tv_nsec}});
  }
  return pictures;
}

// Only the cache's own pictures are counted and removed.
void MakeRoom(int folder, std::uintmax_t adding) {
  std::vector<Kept> pictures = ListPictures(folder);
  const auto total = [&] {
    std::uintmax_t bytes = adding;
    for (const Kept& kept : pictures) bytes += kept.Bytes;
    return bytes;
  };
  if (total() <= kMostBytes) return;
  // Their headers are read only now, and then only their first bytes.
  std::erase_if(pictures, [&](const Kept& kept) { return !IsPicture(folder, kept.Name); });
  std::uintmax_t bytes = total();
  if (bytes <= kMostBytes) return;
  std::ranges::sort(pictures, {}, &Kept::Used);
  for (const Kept& kept : pictures) {
    if (bytes <= kMostBytes / 4 * 3) break;
    const FileInPlace removed = RemoveFileInPlace(folder, kept.Name.c_str());
    if (removed.Is == FileInPlace::Kind::Own && !removed.Error) bytes -= std::min(bytes, kept.Bytes);
  }
}

}  // namespace

Bitmap Find(std::string_view key, int width, int height) {
  if (width * height < kLeastPixels) return {};
  const Descriptor folder = OpenCache(false);
  if (!folder) return {};
  const std::string name = NameOf(key);
  // Whatever else stands in a picture's place, a link among them, is damaged, and is replaced once the picture is
  // kept again.
  PlainFileReader file(folder.Get(), name.c_str(), FolderPath() + "/" + name, O_NOFOLLOW);
  const std::string expected = Header(key, width, height);
  std::string header(expected.size(), '\0');
  if (file.Read(header.data(), header.size()) != header.size() || header != expected) return {};
  Bitmap bitmap(width, height);
  const std::size_t pixelBytes = bitmap.Pixels.size() * sizeof(Pixel);
  char beyond = 0;
  if (file.Read(reinterpret_cast<char*>(bitmap.Pixels.data()), pixelBytes) != pixelBytes || file.Read(&beyond, 1) != 0)
    return {};
  utimensat(folder.Get(), name.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);  // Used now: the last to go.
  return bitmap;
}

void Keep(std::string_view key, const Bitmap& bitmap) {
  if (bitmap.Width * bitmap.Height < kLeastPixels) return;
  const Descriptor folder = OpenCache(true);
  if (!folder) return;
  const std::string name = NameOf(key);
  // What stands in the picture's place is written over only where a remover of the game's may remove it
  // (FileInPlace): a link, or a plain file of this user's that begins as the cache's own do. Another user's file, one
  // without the header, which is another program's, or a FIFO stays whole, and the picture is drawn again next time.
  const FileInPlace found = LookAtFileInPlace(folder.Get(), name.c_str());
  if (!found.MayGo() || (found.Is == FileInPlace::Kind::Own && !IsPicture(folder.Get(), name))) return;
  const std::string header = Header(key, bitmap.Width, bitmap.Height);
  const std::uintmax_t bytes = header.size() + bitmap.Pixels.size() * sizeof(Pixel);
  MakeRoom(folder.Get(), bytes);
  // Through a draft, so that a reader never sees half a file. A picture that can't be kept is drawn again next time.
  const std::string_view pixels(reinterpret_cast<const char*>(bitmap.Pixels.data()), bytes - header.size());
  WriteThroughDraftAt(folder.Get(), name, {header, pixels}, Durability::Cached);
}

int RemoveLeftDrafts() {
  // Walked from the folder that was reached without a link, whatever stands at its name meanwhile.
  const Descriptor folder = OpenCache(false);
  return folder ? RemoveLeftDraftsAt(folder.Get()) : 0;
}

}  // namespace zandrel::picture_cache
