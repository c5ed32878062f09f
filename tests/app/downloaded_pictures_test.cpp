// Pictures that the servers name: taken only as PNG, bounded, decoded down and away from the frames, and a refused one
// is neither kept nor told to the player as a failed connection.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "app/model/downloaded_sprites.h"
#include "engine/app/app.h"
#include "engine/app/background.h"
#include "engine/base/checked.h"
#include "engine/base/paths.h"
#include "engine/base/plain_file.h"
#include "engine/render/bitmap.h"
#include "engine/sprites/picture.h"
#include "framework/files/files.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/host.h"
#include "net/lanes.h"
#include "tests/support/log_capture.h"
#include "tests/support/processor_time.h"
#include "tests/support/server_test.h"
#include "tests/support/untrusted_files.h"

namespace zandrel {
namespace {

using Texts = std::vector<std::string>;

const std::string kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";
// The start of a progressive JPEG's file: its signature, its first segment and a frame of four by four.
const std::string kJpeg =
    std::string("\xff\xd8\xff\xe0\0\x10JFIF\0\1\1\0\0\1\0\1\0\0\xff\xc2\0\x0b\x08\0\4\0\4\1\1\x11\0", 33);

// A picture of the largest size that is taken, left red and right blue, which compresses to little.
std::string LargePng() {
  Bitmap bitmap(Picture::kMostOutsideSide, Picture::kMostOutsideSide);
  for (int y = 0; y < bitmap.Height; ++y) {
    for (int x = 0; x < bitmap.Width; ++x) {
      bitmap.At(x, y) = x < bitmap.Width / 2 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 255};
    }
  }
  return EncodePng(bitmap);
}

class DownloadedPicturesTest : public ServerTest {
 protected:
  DownloadedPicturesTest()
      : ServerTest([this](devserver::Routes& routes) {
          routes.OnDownload("pictures", [this](devserver::Realm&, const std::string& name) {
            ++downloads_;
            if (name.starts_with("svg")) return kSvg;
            if (name.starts_with("jpeg")) return kJpeg;
            return EncodePng(Bitmap(4, 4, {0, 0, 0, 255}));
          });
        }) {
    kernel_->Get<ProtocolLanes>().OnRequestFailed = [this](ConnectionFault) { ++panels_; };
  }

  static std::string UrlOf(const std::string& name) { return HostDefine::BaseUrl(Server::App) + "pictures/" + name; }
  static std::string CachedPath(const std::string& name) { return AccountDataPath("DownloadSprites/" + name); }

  // Each request's outcome: its picture's width, or "error".
  Texts Request(const Texts& names) {
    auto& queue = kernel_->Get<GetSpriteQueueCommand>();
    Texts outcomes;
    for (const std::string& name : names) {
      queue.RegisterRequest(
          UrlOf(name),
          [&outcomes](const Sprite& sprite) { outcomes.push_back(std::to_string(RoundToInt(sprite.Size().x))); },
          [&outcomes](const std::exception&) { outcomes.push_back("error"); });
    }
    queue.Execute();
    server_.Settle();
    return outcomes;
  }

  int downloads_ = 0;
  int panels_ = 0;
};

// Drawings and JPEGs named .png, as a damaged disk or an old version of the game may have left them, go and are
// downloaded again; a PNG that is damaged too, and a file larger than any download, which is read no further than the
// largest, whatever its size says.
TEST_F(DownloadedPicturesTest, ACachedFileThatIsNoPngIsRefusedRemovedAndDownloadedAgain) {
  WriteWholeFile(CachedPath("a.png"), kSvg);
  WriteWholeFile(CachedPath("b.png"), kJpeg);
  WriteWholeFile(CachedPath("c.png"), EncodePng(Bitmap(4, 4)).substr(0, 40));
  PlantHugeFile(CachedPath("d.png"));
  PlantEndlessLink(CachedPath("e.png"));
  const Texts names = {"a.png", "b.png", "c.png", "d.png", "e.png"};
  const std::size_t peak = PeakMemoryBytes();
  EXPECT_EQ(Request(names), (Texts{"4", "4", "4", "4", "4"}));
  EXPECT_LT(PeakMemoryBytes() - peak, std::size_t{64} << 20);
  EXPECT_EQ(downloads_, 5);
  for (const std::string& name : names) EXPECT_TRUE(IsPng(ReadWholeFile(CachedPath(name)))) << name;
  EXPECT_EQ(panels_, 0);
}

// Another user's file in the cache, as after a start with other rights, is never read, removed nor written over,
// whatever its content. At a name that no server gave, it is none that the game wrote: the clearing of the cache for
// another language passes it over. At a picture's name it is told by that file and whose it is, both as the picture is
// downloaded, which is shown, kept in memory alone, and as the cache is cleared, which goes on once it is the game's
// user's.
TEST_F(DownloadedPicturesTest, AnotherUsersFileInTheCacheIsToldAtAPicturesNameAndPassedOverElsewhere) {
  namespace fs = std::filesystem;
  const Texts others = {"a.png", "notes.txt"};
  const Texts contents = {kSvg, "notes"};
  for (std::size_t i = 0; i < others.size(); ++i) {
    WriteWholeFile(CachedPath(others[i]), contents[i]);
    ASSERT_EQ(chown(CachedPath(others[i]).c_str(), 65534, 65534), 0);
  }
  std::vector<std::string> heard;
  const SaveFailureListener listener(
      [&heard](const SaveError& failure) { heard.push_back(failure.Place() + " of " + failure.Owner()); });
  auto& model = kernel_->Get<GetSpriteProtocolModel>();
  // Cleared before any picture is asked for, as by a start's update, the cache says nothing of whose the file at a
  // picture's name is: it is told once, as the picture is downloaded.
  const LogCapture log(LogLevelEnum::Info);
  model.DeleteFiles();
  EXPECT_EQ(Request({"a.png", "own.png"}), (Texts{"4", "4"}));
  EXPECT_EQ(downloads_, 2);
  const std::string told = CachedPath("a.png") + " of nobody";
  EXPECT_THAT(heard, testing::ElementsAre(told));
  EXPECT_THAT(log.Lines(), testing::Not(testing::Contains(testing::HasSubstr("never wrote"))));
  EXPECT_TRUE(model.FindInMemory("a.png"));
  heard.clear();
  EXPECT_THROW(model.DeleteFiles(), SaveError);
  EXPECT_THAT(heard, testing::ElementsAre(told));
  for (std::size_t i = 0; i < others.size(); ++i) {
    EXPECT_EQ(ReadWholeFile(CachedPath(others[i])), contents[i]) << others[i];
    struct stat found {};
    ASSERT_EQ(stat(CachedPath(others[i]).c_str(), &found), 0);
    EXPECT_EQ(found.st_uid, 65534u) << others[i];
  }
  ASSERT_EQ(chown(CachedPath("a.png").c_str(), geteuid(), getegid()), 0);
  heard.clear();
  model.DeleteFiles();
  EXPECT_THAT(heard, testing::IsEmpty());
  EXPECT_FALSE(fs::exists(CachedPath("a.png")));
  EXPECT_FALSE(fs::exists(CachedPath("own.png")));
  EXPECT_EQ(ReadWholeFile(CachedPath("notes.txt")), "notes");
  EXPECT_EQ(panels_, 0);
}

// A kept picture that stands there but can't be read now, on a failing disk or through a link loop, is kept as it is
// and told to the player, as their other files are: it is neither removed nor written over by a download, and once
// mended it is read as it was.
TEST_F(DownloadedPicturesTest, ACachedPictureThatCantBeReadIsToldAndKept) {
  const std::string path = CachedPath("a.png");
  const std::string bytes = EncodePng(Bitmap(8, 8, {0, 0, 0, 255}));
  std::vector<std::string> told;
  const ReadFailureListener listener([&told](const UnreadableFileError& failure) { told.push_back(failure.Place()); });
  struct Fault {
    const char* What;
    std::function<void()> Make;
    std::function<void()> Mend;
  };
  const Fault faults[] = {
      {"a failing disk",
       [&] { PlainFileReader::FailReadsWhere([&](const std::string& read) { return read == path; }); },
       [] { PlainFileReader::FailReadsWhere({}); }},
      {"a link loop",
       [&] {
         std::filesystem::rename(path, path + ".kept");
         PlantLinkLoop(path);
       },
       [&] {
         std::filesystem::remove(path);
         std::filesystem::rename(path + ".kept", path);
       }},
  };
  for (const Fault& fault : faults) {
    NewScene();
    WriteWholeFile(path, bytes);
    told.clear();
    fault.Make();
    EXPECT_EQ(Request({"a.png"}), Texts{"error"}) << fault.What;
    fault.Mend();
    EXPECT_EQ(told, Texts{path}) << fault.What;
    EXPECT_EQ(ReadWholeFile(path), bytes) << fault.What;
    EXPECT_EQ(Request({"a.png"}), Texts{"8"}) << fault.What;
  }
}

// Refused once, as what the server sends again would be refused again; the next start downloads it again.
TEST_F(DownloadedPicturesTest, ADownloadThatIsNoPngRunsTheErrorCallbackWithoutTheConnectionPanelAndIsNotKept) {
  EXPECT_EQ(Request({"svg.png", "jpeg.png", "fine.png"}), (Texts{"error", "error", "4"}));
  EXPECT_EQ(panels_, 0);
  EXPECT_EQ(downloads_, 3);
  EXPECT_FALSE(FileExists(CachedPath("svg.png")));
  EXPECT_FALSE(FileExists(CachedPath("jpeg.png")));
  EXPECT_TRUE(FileExists(CachedPath("fine.png")));

  NewScene();
  kernel_->Get<ProtocolLanes>().OnRequestFailed = [this](ConnectionFault) { ++panels_; };
  EXPECT_EQ(Request({"svg.png"}), (Texts{"error"}));
  EXPECT_EQ(downloads_, 4);
  EXPECT_EQ(panels_, 0);
}

// Read and decoded on a thread of its own: the queue's pass returns at once, and the answer comes once the picture,
// decoded down, is ready.
TEST_F(DownloadedPicturesTest, ALargeCachedPictureIsDecodedDownAwayFromTheFrames) {
  const std::string large = LargePng();
  WriteWholeFile(CachedPath("large.png"), large);
  // This thread's own work, which other programs on a busy machine don't lengthen.
  const double start = ProcessorMilliseconds();
  const Sprite decoded = Sprite::FromOutside(large);
  const double decoding = ProcessorMilliseconds() - start;
  ASSERT_TRUE(decoded);

  auto& queue = kernel_->Get<GetSpriteQueueCommand>();
  Sprite answered;
  queue.RegisterRequest(UrlOf("large.png"), [&answered](const Sprite& sprite) { answered = sprite; });
  const double executed = ProcessorMilliseconds();
  queue.Execute();
  const double passing = ProcessorMilliseconds() - executed;
  EXPECT_FALSE(answered);
  EXPECT_EQ(Background::InFlight(), 1);
  EXPECT_LT(passing * 20, decoding) << passing << " ms to pass, " << decoding << " ms to decode";
  server_.Settle();
  ASSERT_TRUE(answered);
  EXPECT_EQ(downloads_, 0);
  EXPECT_EQ(answered.Size(), (Vec2{881, 881}));
  EXPECT_EQ(Background::InFlight(), 0);
}

// Pictures read from the cache are kept in memory up to a bound, those used longest ago let go first, so that a cache
// of large pictures shown one after another, as the lobby's event buttons turn, holds no more than that. One let go is
// read from its file again when it is asked for.
TEST_F(DownloadedPicturesTest, PicturesKeptInMemoryAreBoundedAndThoseUsedLongestAgoGoFirst) {
  const std::string large = LargePng();
  auto& model = kernel_->Get<GetSpriteProtocolModel>();
  const auto read = [&](const std::string& name) {
    Sprite arrived;
    model.LoadAway(name, [&arrived](const Sprite& sprite) { arrived = sprite; });
    server_.Settle();
    return arrived;
  };
  Texts names;
  for (int i = 0; i < 12; ++i) {
    names.push_back(Format("large{0}.png", i));
    WriteWholeFile(CachedPath(names.back()), large);
  }
  // Each is decoded down to 881 by 881, about 3 MB: ten of them fit.
  for (const std::string& name : names) {
    ASSERT_TRUE(read(name)) << name;
    EXPECT_TRUE(model.FindInMemory(names[0])) << name;
  }
  Texts inMemory;
  for (const std::string& name : names) {
    if (model.FindInMemory(name)) inMemory.push_back(name);
  }
  EXPECT_EQ(inMemory, (Texts{names[0], names[3], names[4], names[5], names[6], names[7], names[8], names[9], names[10],
                             names[11]}));
  EXPECT_TRUE(read(names[1]));
  EXPECT_TRUE(model.FindInMemory(names[1]));
  EXPECT_EQ(downloads_, 0);
}

// A caller that needs a picture only kept has a missing one downloaded, and a kept file left unread for the screen that
// shows it: its answer comes at once, and nothing is decoded or held.
TEST_F(DownloadedPicturesTest, APictureNeededOnlyKeptIsDownloadedIfMissingAndNotRead) {
  WriteWholeFile(CachedPath("large.png"), LargePng());
  auto& queue = kernel_->Get<GetSpriteQueueCommand>();
  Texts kept;
  for (const std::string name : {"large.png", "missing.png"}) {
    queue.RegisterDownload(
        UrlOf(name), [&kept, name] { kept.push_back(name); },
        [&kept](const std::exception&) { kept.push_back("error"); });
  }
  queue.Execute();
  EXPECT_EQ(kept, Texts{"large.png"});
  EXPECT_EQ(Background::InFlight(), 0);
  server_.Settle();
  EXPECT_EQ(kept, (Texts{"large.png", "missing.png"}));
  EXPECT_EQ(downloads_, 1);
  EXPECT_FALSE(kernel_->Get<GetSpriteProtocolModel>().FindInMemory("large.png"));
  EXPECT_TRUE(IsPng(ReadWholeFile(CachedPath("missing.png"))));
}

// A link at the cache's folder, or at AccountData that holds it, may lead anywhere: through it no picture is read, kept
// or removed, not even a file there under a picture's name that is no PNG, and that is logged once. The pictures are
// downloaded and shown all the same, and kept once the folder is one of its own again.
TEST_F(DownloadedPicturesTest, NothingIsReadKeptOrRemovedThroughALinkAtTheCacheOrAccountData) {
  namespace fs = std::filesystem;
  const fs::path outside = folder_.PathOf("outside");
  const auto outsideFiles = [&] {
    Texts files;
    for (const fs::directory_entry& entry : fs::directory_iterator(outside / "DownloadSprites"))
      files.push_back(entry.path().filename().string() + " " + ReadWholeFile(entry.path()));
    std::ranges::sort(files);
    return files;
  };
  for (const bool isAccountData : {false, true}) {
    SCOPED_TRACE(isAccountData ? "AccountData" : "DownloadSprites");
    NewScene();
    downloads_ = 0;
    fs::remove_all(outside);
    folder_.Write("outside/DownloadSprites/a.png", "my own notes");
    folder_.Write("outside/DownloadSprites/photo.jpg", "photo");
    const Texts before = outsideFiles();
    const fs::path account = AccountDataFolder();
    const fs::path cache = AccountDataPath("DownloadSprites");
    fs::remove_all(cache);
    fs::create_directories(account);
    if (isAccountData) {
      fs::copy(account, outside, fs::copy_options::recursive);
      fs::remove_all(account);
      fs::create_directory_symlink(outside, account);
    } else {
      fs::create_directory_symlink(outside / "DownloadSprites", cache);
    }
    const LogCapture log;
    EXPECT_EQ(Request({"a.png", "b.png"}), (Texts{"4", "4"}));
    EXPECT_EQ(downloads_, 2);
    EXPECT_EQ(outsideFiles(), before);
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("DownloadSprites")));

    if (isAccountData) {
      fs::remove(account);
      fs::rename(outside, account);
      fs::remove_all(cache);
    } else {
      fs::remove(cache);
    }
    EXPECT_EQ(Request({"c.png"}), Texts{"4"});
    EXPECT_TRUE(IsPng(ReadWholeFile(CachedPath("c.png"))));
  }
}

// A picture downloaded once the data folder that the game holds was removed, as a move to another disk removes it, is
// told as every save there is: the folder removed, by its name, rather than a cause that the player could put right.
TEST_F(DownloadedPicturesTest, APictureThatCantBeKeptInARemovedDataFolderIsToldAsRemoved) {
  namespace fs = std::filesystem;
  const App app({.DataFolder = folder_.PathOf("held")});
  const std::string data = DataFolder();
  EXPECT_EQ(Request({"a.png"}), Texts{"4"});
  std::vector<std::pair<SaveFault, std::string>> heard;
  const SaveFailureListener listener(
      [&heard](const SaveError& failure) { heard.emplace_back(failure.Fault(), failure.Place()); });
  fs::copy(data, data + ".copy", fs::copy_options::recursive);
  fs::remove_all(data);
  fs::rename(data + ".copy", data);
  fs::remove_all(AccountDataPath("DownloadSprites"));
  EXPECT_EQ(Request({"b.png"}), Texts{"error"});
  EXPECT_THAT(heard, testing::ElementsAre(std::pair(SaveFault::FolderRemoved, data)));
  EXPECT_FALSE(FileExists(CachedPath("b.png")));
}

// A picture's answer is dropped with its scene.
TEST_F(DownloadedPicturesTest, AnAnswerThatComesAfterItsSceneIsDropped) {
  WriteWholeFile(CachedPath("a.png"), EncodePng(Bitmap(4, 4, {0, 0, 0, 255})));
  bool isAnswered = false;
  kernel_->Get<GetSpriteQueueCommand>().RegisterRequest(UrlOf("a.png"),
                                                        [&isAnswered](const Sprite&) { isAnswered = true; });
  kernel_->Get<GetSpriteQueueCommand>().Execute();
  NewScene();
  server_.Settle();
  EXPECT_FALSE(isAnswered);
}

// A picture read before the files were cleared, say for another language, belongs to them: it is neither kept nor
// shown, and its caller hears of a failure, with no connection panel. Readings of one file at once share one.
TEST_F(DownloadedPicturesTest, APictureReadAsTheFilesAreClearedIsNeitherKeptNorShown) {
  WriteWholeFile(CachedPath("a.png"), EncodePng(Bitmap(4, 4, {0, 0, 0, 255})));
  auto& cache = kernel_->Get<GetSpriteProtocolModel>();
  Texts heard;
  cache.LoadAway(
      "a.png", [&heard](const Sprite&) { heard.push_back("picture"); },
      [&heard](const std::exception&) { heard.push_back("cleared"); });
  EXPECT_FALSE(cache.TryLoadByFileName("a.png", [&heard](const Sprite&) { heard.push_back("arrived"); }));
  EXPECT_EQ(Background::InFlight(), 1);
  auto& queue = kernel_->Get<GetSpriteQueueCommand>();
  queue.RegisterRequest(
      UrlOf("a.png"), [&heard](const Sprite&) { heard.push_back("queue's picture"); },
      [&heard](const std::exception&) { heard.push_back("queue's error"); });
  queue.Execute();
  cache.DeleteFiles();
  server_.Settle();
  EXPECT_EQ(heard, (Texts{"cleared", "queue's error"}));
  EXPECT_FALSE(cache.FindInMemory("a.png"));
  EXPECT_EQ(downloads_, 0);
  EXPECT_EQ(panels_, 0);

  // What is cached after the clearing is read as ever.
  WriteWholeFile(CachedPath("a.png"), EncodePng(Bitmap(4, 4, {0, 0, 0, 255})));
  EXPECT_EQ(Request({"a.png"}), Texts{"4"});
  EXPECT_TRUE(cache.FindInMemory("a.png"));
}

}  // namespace
}  // namespace zandrel
