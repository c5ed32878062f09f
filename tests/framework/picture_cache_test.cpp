// Drawings kept as they were rasterised: one is found again only whole, at its size and for its key, and whatever else
// stands in a picture's place, a FIFO among them, is never opened. Only a link there, or a file of the cache's own, is
// replaced when the drawing is kept again; another user's file, or a FIFO, stays whole.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/base/paths.h"
#include "engine/sprites/picture_cache.h"
#include "framework/files/files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/untrusted_files.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;
using std::chrono::hours;

fs::path Pictures() { return fs::path(DataFolder()) / "cache" / "pictures"; }

// Each place below `folder`, with its kind and, for a file, its size, when it was written and, when small, its bytes.
std::vector<std::string> Snapshot(const fs::path& folder) {
  std::vector<std::string> places;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const fs::file_status status = fs::symlink_status(entry.path());
    std::string place =
        fmt::format("{} {}", fs::relative(entry.path(), folder).string(), static_cast<int>(status.type()));
    if (fs::is_regular_file(status)) {
      const std::uintmax_t size = fs::file_size(entry.path());
      place += fmt::format(" {} {}", size, fs::last_write_time(entry.path()).time_since_epoch().count());
      if (size < 1024) place += " " + ReadWholeFile(entry.path());
    }
    places.push_back(std::move(place));
  }
  std::ranges::sort(places);
  return places;
}

void SetAge(const fs::path& path, hours age) { fs::last_write_time(path, fs::file_time_type::clock::now() - age); }

// A file of `bytes` that holds `text` and then nothing: sparse, it takes no room on the disk.
void PlantFile(const fs::path& path, std::string_view text, std::uintmax_t bytes, hours age) {
  std::ofstream(path) << text;
  fs::resize_file(path, bytes);
  SetAge(path, age);
}

class PictureCacheTest : public testing::Test {
 protected:
  PictureCacheTest() : drawing_(256, 256, {.R = 200, .G = 40, .B = 9, .A = 255}) {
    drawing_.At(17, 250) = {.R = 1, .G = 2, .B = 3, .A = 4};
  }

  // The one file kept.
  fs::path KeptFile() const {
    fs::path kept;
    for (const fs::directory_entry& entry : fs::directory_iterator(Pictures())) {
      EXPECT_TRUE(kept.empty()) << entry.path();
      kept = entry.path();
    }
    return kept;
  }

  bool IsFound() const { return picture_cache::Find("drawing", 256, 256).Pixels == drawing_.Pixels; }

  // Keeps the drawing under `key`, and gives the file that it went to.
  fs::path KeepAs(std::string_view key) const {
    const std::set<fs::path> before = Kept();
    picture_cache::Keep(key, drawing_);
    for (const fs::path& path : Kept()) {
      if (!before.contains(path)) return path;
    }
    ADD_FAILURE() << key << " was not kept";
    return {};
  }

  static std::set<fs::path> Kept() {
    std::set<fs::path> kept;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(Pictures(), error)) kept.insert(entry.path());
    return kept;
  }

  TempDataFolder folder_;
  Bitmap drawing_;
};

TEST_F(PictureCacheTest, ADrawingIsFoundOnlyWholeAtItsSizeAndForItsKey) {
  EXPECT_FALSE(IsFound());
  picture_cache::Keep("drawing", drawing_);
  EXPECT_TRUE(IsFound());
  EXPECT_TRUE(picture_cache::Find("drawing ", 256, 256).Pixels.empty());
  EXPECT_TRUE(picture_cache::Find("drawing", 128, 512).Pixels.empty());

  const fs::path file = KeptFile();
  const std::uintmax_t size = fs::file_size(file);
  fs::resize_file(file, size - 1);
  EXPECT_TRUE(picture_cache::Find("drawing", 256, 256).Pixels.empty());
  fs::resize_file(file, size + 1);
  EXPECT_TRUE(picture_cache::Find("drawing", 256, 256).Pixels.empty());
  picture_cache::Keep("drawing", drawing_);
  EXPECT_TRUE(IsFound());

  // Cut short and another user's, as after a start with other rights, it is left as it stands.
  fs::resize_file(file, size - 1);
  ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
  picture_cache::Keep("drawing", drawing_);
  struct stat found {};
  ASSERT_EQ(stat(file.c_str(), &found), 0);
  EXPECT_EQ(found.st_uid, 65534u);
  EXPECT_EQ(static_cast<std::uintmax_t>(found.st_size), size - 1);
  ASSERT_EQ(chown(file.c_str(), geteuid(), getegid()), 0);
  picture_cache::Keep("drawing", drawing_);
  EXPECT_TRUE(IsFound());
}

// A FIFO would hold the start for good, waiting in its opening for a writer.
TEST_F(PictureCacheTest, WhatIsNoPlainFileInAPicturesPlaceIsNeverOpened) {
  picture_cache::Keep("drawing", drawing_);
  const fs::path file = KeptFile();
  for (const NotAFile kind : kNotFiles) {
    {
      const PlantedNotAFile planted(file, kind);
      EXPECT_TRUE(picture_cache::Find("drawing", 256, 256).Pixels.empty()) << NameOf(kind);
      EXPECT_FALSE(planted.WasOpened()) << NameOf(kind);
      // A device is planted as a link to one, which goes itself.
      const fs::file_type type = fs::symlink_status(file).type();
      picture_cache::Keep("drawing", drawing_);
      EXPECT_FALSE(planted.WasOpened()) << NameOf(kind);
      EXPECT_EQ(fs::symlink_status(file).type(), type == fs::file_type::symlink ? fs::file_type::regular : type)
          << NameOf(kind);
    }
    fs::remove(file);
    picture_cache::Keep("drawing", drawing_);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << NameOf(kind);
    EXPECT_TRUE(IsFound()) << NameOf(kind);
  }
}

// A draft is a file of its own: a link where the cache once wrote its drafts, beside the picture under the game's
// process number, is never written through, and the picture is kept all the same.
TEST_F(PictureCacheTest, ALinkBesideAPictureIsNeverWrittenThrough) {
  picture_cache::Keep("drawing", drawing_);
  const fs::path file = KeptFile();
  const std::string outside = folder_.Write("outside.txt", "outside\n");
  fs::remove(file);
  const fs::path link = file.string() + "." + std::to_string(getpid());
  fs::create_symlink(outside, link);
  picture_cache::Keep("drawing", drawing_);
  EXPECT_EQ(folder_.Read("outside.txt"), "outside\n");
  EXPECT_TRUE(fs::is_symlink(link));
  fs::remove(link);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(KeptFile())));
  EXPECT_TRUE(IsFound());
}

// A link in a picture's place is neither read nor touched through; the picture, kept again, takes the link's place.
TEST_F(PictureCacheTest, ALinkInAPicturesPlaceIsNeitherReadNorTouchedThrough) {
  const fs::path file = KeepAs("drawing");
  const fs::path outside = folder_.PathOf("outside.pixels");
  fs::rename(file, outside);
  SetAge(outside, hours(48));
  const std::vector<std::string> before = Snapshot(folder_.Path());
  fs::create_symlink(outside, file);
  EXPECT_FALSE(IsFound());
  picture_cache::Keep("drawing", drawing_);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
  fs::remove(file);
  EXPECT_EQ(Snapshot(folder_.Path()), before);
}

// A link at the cache's folder, or at the folder that holds it, may lead anywhere: through it no picture is found or
// touched, none is written and nothing is removed, however much stands there, and that is logged once. The cache
// works again once its folder is one.
TEST_F(PictureCacheTest, NothingIsFoundWrittenOrRemovedThroughALinkAtTheCacheOrTheFolderHoldingIt) {
  const fs::path outside = folder_.PathOf("outside");
  fs::create_directory(outside);
  const fs::path picture = outside / "pictures" / KeepAs("drawing").filename();
  fs::rename(Pictures(), outside / "pictures");
  SetAge(picture, hours(48));
  PlantFile(outside / "pictures" / "holiday-photo.jpg", "photo", 100u << 20, hours(48));
  PlantFile(outside / "pictures" / "notes.txt", "notes\n", 6, hours(48));
  const std::vector<std::string> before = Snapshot(outside);
  for (const auto& [linked, target] : {std::pair{"cache/pictures", "pictures"}, {"cache", ""}}) {
    const fs::path link = fs::path(DataFolder()) / linked;
    fs::remove_all(Pictures().parent_path());
    fs::create_directories(link.parent_path());
    fs::create_directory_symlink(outside / target, link);
    const LogCapture log;
    for (const char* key : {"drawing", "another", "a third"}) picture_cache::Keep(key, drawing_);
    EXPECT_FALSE(IsFound()) << linked;
    EXPECT_EQ(Snapshot(outside), before) << linked;
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("cache"))) << linked;

    fs::remove(link);
    picture_cache::Keep("drawing", drawing_);
    EXPECT_TRUE(IsFound()) << linked;
  }
}

// The cache makes room by removing its own pictures alone, those used longest ago first, and counts them alone: what
// else stands in its folder is neither counted nor removed, under a picture's name too, and a file there without a
// picture's header is not written over either.
TEST_F(PictureCacheTest, MakingRoomRemovesOnlyItsOwnPicturesOldestFirstAndCountsOnlyThem) {
  fs::create_directories(Pictures());
  PlantFile(Pictures() / "holiday-photo.jpg", "photo", 100u << 20, hours(48));
  PlantFile(Pictures() / "notes.txt", "notes\n", 6, hours(48));
  PlantFile(Pictures() / "00000000000000aa.pixels", "no header", 50u << 20, hours(48));
  fs::create_directories(Pictures() / "00000000000000bb.pixels");
  PlantFile(Pictures() / "00000000000000bb.pixels" / "inside", "inside", 6, hours(48));
  PlantFile(folder_.PathOf("outside.pixels"), "outside", 6, hours(48));
  fs::create_symlink(folder_.PathOf("outside.pixels"), Pictures() / "00000000000000cc.pixels");
  ASSERT_EQ(mkfifo((Pictures() / "00000000000000dd.pixels").c_str(), 0600), 0);
  // Another user's, though it begins as the cache's pictures do: a file's owner is changed as root.
  PlantFile(Pictures() / "00000000000000ee.pixels", "zandrel pixels 1\n", 50u << 20, hours(48));
  ASSERT_EQ(chown((Pictures() / "00000000000000ee.pixels").c_str(), 65534, 65534), 0);
  const std::vector<std::string> foreign = Snapshot(Pictures());
  const auto standsForeign = [&] {
    std::vector<std::string> now = Snapshot(Pictures());
    std::erase_if(now, [&](const std::string& place) { return !std::ranges::binary_search(foreign, place); });
    return now == foreign;
  };

  // Pictures of 20 MB as the cache counts them, the first used longest ago: kept, then grown.
  std::vector<fs::path> large;
  const auto keepLarge = [&](int number) {
    large.push_back(KeepAs(fmt::format("drawing {}", number)));
    fs::resize_file(large.back(), 20u << 20);
    SetAge(large.back(), hours(10 - number));
  };
  for (int number = 0; number < 3; ++number) keepLarge(number);
  const fs::path first = KeepAs("first");
  for (const fs::path& path : large) EXPECT_TRUE(fs::exists(path)) << path;
  EXPECT_TRUE(standsForeign());

  keepLarge(3);
  keepLarge(4);
  const fs::path second = KeepAs("second");
  EXPECT_EQ(Kept().size(), foreign.size() - 1 + 5);
  for (const fs::path& path : {large[0], large[1]}) EXPECT_FALSE(fs::exists(path)) << path;
  for (const fs::path& path : {large[2], large[3], large[4], first, second}) EXPECT_TRUE(fs::exists(path)) << path;
  EXPECT_TRUE(standsForeign());

  // A file without the header in a picture's own place.
  fs::remove(second);
  PlantFile(second, "no header", 9, hours(48));
  const std::vector<std::string> planted = Snapshot(Pictures());
  picture_cache::Keep("second", drawing_);
  EXPECT_EQ(Snapshot(Pictures()), planted);
}

}  // namespace
}  // namespace zandrel
