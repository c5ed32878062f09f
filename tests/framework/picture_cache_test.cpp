// Drawings kept as they were rasterised: one is found again only whole, at its size and for its key, and whatever else
// stands in a picture's place, a FIFO among them, is never opened and is replaced when the drawing is kept again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/paths.h"
#include "engine/sprites/picture_cache.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/untrusted_files.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

class PictureCacheTest : public testing::Test {
 protected:
  PictureCacheTest() : drawing_(256, 256, {.R = 200, .G = 40, .B = 9, .A = 255}) {
    drawing_.At(17, 250) = {.R = 1, .G = 2, .B = 3, .A = 4};
  }

  // The one file kept.
  fs::path KeptFile() const {
    fs::path kept;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(DataFolder()) / "cache" / "pictures")) {
      EXPECT_TRUE(kept.empty()) << entry.path();
      kept = entry.path();
    }
    return kept;
  }

  bool IsFound() const { return picture_cache::Find("drawing", 256, 256).Pixels == drawing_.Pixels; }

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
      picture_cache::Keep("drawing", drawing_);
    }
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

}  // namespace
}  // namespace zandrel
