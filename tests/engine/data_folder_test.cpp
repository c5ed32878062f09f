#include "engine/base/data_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/base/folder_lock.h"
#include "engine/base/folder_walk.h"
#include "engine/base/paths.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

std::size_t OpenDescriptors() {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// A folder of its own for one test, removed with it.
class DataFolderTest : public testing::Test {
 protected:
  DataFolderTest() : root_(fs::temp_directory_path() / "zandrel-XXXXXX") {
    if (!mkdtemp(root_.data())) std::abort();
  }
  ~DataFolderTest() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  std::string root_;
};

// A nest of `levels` folders named `name`, one in another below `folder`, deeper than a path can name: made and
// removed from descriptors, one at a time.
void RemoveNest(const std::string& folder, const std::string& name, int levels) {
  Descriptor at(open(folder.c_str(), O_RDONLY | O_DIRECTORY));
  for (int level = 0; level < levels; ++level) at = Descriptor(openat(at.Get(), name.c_str(), O_RDONLY | O_DIRECTORY));
  for (int level = 0; level < levels; ++level) {
    at = Descriptor(openat(at.Get(), "..", O_RDONLY | O_DIRECTORY));
    ASSERT_EQ(unlinkat(at.Get(), name.c_str(), AT_REMOVEDIR), 0) << level;
  }
}

TEST_F(DataFolderTest, PathsUnderTheHeldFolderAreReachedFromItWhereverItGoes) {
  const std::string data = root_ + "/data";
  const App app({.DataFolder = data});
  EXPECT_NE(PlaceOf(data).Folder, AT_FDCWD);
  EXPECT_EQ(PlaceOf(data).Name, ".");
  EXPECT_EQ(PlaceOf(data + "/AccountData/Mail.txt").Name, "AccountData/Mail.txt");
  EXPECT_EQ(PlaceOf(data + "//AccountData/Mail.txt").Name, "AccountData/Mail.txt");
  for (const std::string& outside : {root_ + "/database/Mail.txt", root_ + "/Mail.txt", std::string("Mail.txt")}) {
    EXPECT_EQ(PlaceOf(outside).Folder, AT_FDCWD) << outside;
    EXPECT_EQ(PlaceOf(outside).Name, outside);
  }

  // Made below it one name at a time, through no link where links are refused.
  std::error_code error;
  EXPECT_TRUE(OpenFolder(data + "/cache/pictures", Missing::Made, Links::Refused, error));
  EXPECT_FALSE(error);
  EXPECT_TRUE(fs::is_directory(data + "/cache/pictures"));
  fs::create_directory(root_ + "/outside");
  fs::create_directory_symlink(root_ + "/outside", data + "/link");
  EXPECT_FALSE(OpenFolder(data + "/link/pictures", Missing::Made, Links::Refused, error));
  EXPECT_EQ(error, std::errc::not_a_directory);
  EXPECT_FALSE(OpenFolder(data + "/link", Missing::Fails, Links::Refused, error));
  EXPECT_TRUE(fs::is_empty(root_ + "/outside"));
  EXPECT_TRUE(OpenFolder(data + "/link", Missing::Fails, Links::Followed, error));

  // At any depth, holding one descriptor at a time.
  constexpr int kLevels = 3000;
  std::string deep = data;
  for (int level = 0; level < kLevels; ++level) deep += "/d";
  const std::size_t open = OpenDescriptors();
  {
    const Descriptor bottom = OpenFolder(deep, Missing::Made, Links::Refused, error);
    ASSERT_TRUE(bottom) << error.message();
    EXPECT_TRUE(ListFolder(bottom.Get(), error).empty());
    EXPECT_EQ(OpenDescriptors(), open + 1);
  }
  EXPECT_EQ(OpenDescriptors(), open);
  RemoveNest(data, "d", kLevels);

  // Moved, it is still the one reached; removed, nothing is made in its place.
  fs::rename(data, root_ + "/aside");
  EXPECT_TRUE(OpenFolder(data + "/AccountData", Missing::Made, Links::Followed, error));
  EXPECT_TRUE(fs::is_directory(root_ + "/aside/AccountData"));
  struct stat found {};
  EXPECT_FALSE(LookAt(data + "/cache/pictures", found));
  EXPECT_TRUE(fs::is_directory(StatusOf(data + "/AccountData", error)));
  std::vector<std::string> names;
  for (const FolderEntry& entry : ListFolder(OpenFolder(data, Missing::Fails, Links::Refused, error).Get(), error))
    names.push_back(entry.Name);
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::string>{"AccountData", "cache", "link"}));
  EXPECT_FALSE(fs::exists(data));

  fs::remove_all(root_ + "/aside");
  EXPECT_FALSE(OpenFolder(data + "/AccountData", Missing::Made, Links::Followed, error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(LookAt(data + "/AccountData", found), std::errc::no_such_file_or_directory);
  EXPECT_EQ(StatusOf(data, error).type(), fs::file_type::directory);  // Held still, and empty.
  EXPECT_FALSE(fs::exists(data));
}

// An App lets go only of a hold that it took: one that found its folder held already leaves the holder's, as another
// that holds a folder since leaves it to that one.
TEST_F(DataFolderTest, AnAppLetsGoOnlyOfTheHoldThatItTook) {
  const std::string data = root_ + "/data";
  const FolderLock lock(data);
  HoldDataFolderAt(data, lock.Descriptor());
  {
    const App app({.DataFolder = data});
    EXPECT_TRUE(app.IsDataFolderInUse());
  }
  EXPECT_EQ(PlaceOf(data + "/Mail.txt").Folder, lock.Descriptor());
  {
    const App app({.DataFolder = root_ + "/other"});
    EXPECT_NE(PlaceOf(root_ + "/other/Mail.txt").Folder, AT_FDCWD);
    HoldDataFolderAt(data, lock.Descriptor());
  }
  EXPECT_EQ(PlaceOf(data + "/Mail.txt").Folder, lock.Descriptor());
  LetGoOfDataFolder(lock.Descriptor());
  EXPECT_EQ(PlaceOf(data + "/Mail.txt").Folder, AT_FDCWD);
}

// Where no folder is held, a path is reached by its name, as any other.
TEST_F(DataFolderTest, WithoutAHeldFolderPathsAreTheirNames) {
  const std::string previous = DataFolder();
  SetDataFolder(root_ + "/data");
  EXPECT_EQ(PlaceOf(root_ + "/data/a").Folder, AT_FDCWD);
  std::error_code error;
  EXPECT_TRUE(OpenFolder(root_ + "/data/AccountData", Missing::Made, Links::Refused, error));
  EXPECT_TRUE(fs::is_directory(root_ + "/data/AccountData"));
  SetDataFolder(previous);
}

// A walk whose folder is moved out from under it stops on its way back up, where the folder above is no longer the one
// that it came down from, rather than walk on in whatever holds it now.
TEST_F(DataFolderTest, AWalkStopsWhereItsFolderWasMovedFromUnderIt) {
  for (const char* file : {"top/a/file", "top/c/file", "outside/a/kept", "outside/c/kept"}) {
    fs::create_directories(fs::path(root_ + "/" + file).parent_path());
    std::ofstream(root_ + "/" + file) << "x";
  }
  std::vector<std::string> met;
  bool isMoved = false;
  const Descriptor top(open((root_ + "/top").c_str(), O_RDONLY | O_DIRECTORY));
  const std::error_code ended =
      WalkFolder(top.Get(), {.Meet = [&](const WalkEntry& entry) {
                   met.emplace_back(entry.Name);
                   if (entry.Name == "file" && !isMoved) {
                     fs::rename(root_ + "/top/" + std::string(entry.Within), root_ + "/outside/moved");
                     isMoved = true;
                   }
                   return WalkStep::Enter;
                 }});
  EXPECT_EQ(ended, FolderMovedError());
  EXPECT_TRUE(isMoved);
  EXPECT_EQ(std::ranges::count(met, "kept"), 0);

  // Moved from further down, below a folder with nothing left to walk, it is left where it went: the walk goes back
  // to the folder that it kept open, which still holds the one that it went down into, and walks on there alone.
  for (const char* file : {"deep/x/y/file", "deep/z/file", "outside/y/kept"}) {
    fs::create_directories(fs::path(root_ + "/" + file).parent_path());
    std::ofstream(root_ + "/" + file) << "x";
  }
  met.clear();
  isMoved = false;
  const Descriptor deep(open((root_ + "/deep").c_str(), O_RDONLY | O_DIRECTORY));
  const std::error_code deepEnded = WalkFolder(deep.Get(), {.Meet = [&](const WalkEntry& entry) {
                                                 met.emplace_back(entry.Name);
                                                 if (entry.Within == "x/y" && !isMoved) {
                                                   fs::rename(root_ + "/deep/x/y", root_ + "/outside/y/moved");
                                                   isMoved = true;
                                                 }
                                                 return WalkStep::Enter;
                                               }});
  EXPECT_EQ(deepEnded, std::error_code());
  EXPECT_TRUE(isMoved);
  EXPECT_EQ(std::ranges::count(met, "file"), 2);
  EXPECT_EQ(std::ranges::count(met, "kept"), 0);
}

// A walk lists this user's folders without marking them read, those of a folder of many folders, looked into side by
// side, among them; another user's, which it may not leave unmarked without the right to act as any owner, as a
// player's game has no such right, it lists as any other.
TEST_F(DataFolderTest, AWalkMarksNoFolderOfThisUsersReadAndListsAnotherUsersAlike) {
  constexpr int kMany = 1100;
  for (int folder = 0; folder < kMany; ++folder) fs::create_directories(root_ + "/top/many/" + std::to_string(folder));
  fs::create_directories(root_ + "/top/mine");
  fs::create_directories(root_ + "/top/others");
  for (const char* file : {"top/many/7/file", "top/mine/file", "top/others/file"})
    std::ofstream(root_ + "/" + file) << "x";
  ASSERT_EQ(chown((root_ + "/top/others").c_str(), 65534, 65534), 0);
  // Read last two days ago, as a folder whose next read marks it is.
  const std::time_t old = std::time(nullptr) - 2 * 24 * 60 * 60;
  const timespec times[] = {{.tv_sec = old, .tv_nsec = 0}, {.tv_sec = old, .tv_nsec = 0}};
  const std::vector<std::string> unmarked = {"top", "top/mine", "top/many", "top/many/0", "top/many/7"};
  for (const std::string& folder : unmarked)
    ASSERT_EQ(utimensat(AT_FDCWD, (root_ + "/" + folder).c_str(), times, 0), 0);
  const Descriptor top(open((root_ + "/top").c_str(), O_RDONLY | O_DIRECTORY));

  const auto walkWithoutAnyOwnersRight = [&] {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    syscall(SYS_capget, &header, rights.data());
    rights[CAP_TO_INDEX(CAP_FOWNER)].effective &= ~CAP_TO_MASK(CAP_FOWNER);
    if (syscall(SYS_capset, &header, rights.data()) != 0) std::_Exit(2);
    std::vector<std::string> files;
    const std::error_code ended =
        WalkFolder(top.Get(), {.Meet =
                                   [&](const WalkEntry& entry) {
                                     if (entry.Kind == EntryKind::File) files.emplace_back(entry.Within);
                                     return WalkStep::Enter;
                                   },
                               .Fail = [](std::string_view, const std::error_code&) { return WalkStep::Stop; },
                               .PassesEmptyFolders = true});
    std::ranges::sort(files);
    std::_Exit(!ended && files == std::vector<std::string>{"many/7", "mine", "others"} ? 0 : 1);
  };
  EXPECT_EXIT(walkWithoutAnyOwnersRight(), testing::ExitedWithCode(0), "");
  for (const std::string& folder : unmarked) {
    struct stat found {};
    ASSERT_EQ(stat((root_ + "/" + folder).c_str(), &found), 0);
    EXPECT_EQ(found.st_atime, old) << folder;
  }
}

}  // namespace
}  // namespace zandrel
