#include "framework/files/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

#include "driver/driver.h"
#include "engine/app/app.h"
#include "engine/base/data_folder.h"
#include "engine/base/draft_file.h"
#include "engine/base/folder_walk.h"
#include "engine/base/paths.h"
#include "engine/base/plain_file.h"
#include "framework/files/csv_table.h"
#include "framework/files/encryption.h"
#include "framework/files/txt_model.h"
#include "framework/legacy/readers.h"
#include "framework/legacy/serial_value_sets.h"
#include "framework/text/format.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/untrusted_files.h"

namespace zandrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

enum class Tier { Low, High };
ENUM_NAMES(Tier, Low, High)

struct Price {
  zandrel::Tier Tier{};
  float Amount = 0;
  RECORD(Tier, Amount)
};

struct Offer {
  int Id = 0;
  std::string Name;
  zandrel::Price Price;
  RECORD(Id, Name, Price)
};

// Gives up root's right to read any file for as long as it lives, and takes it up again even when a test fails.
class WithoutRightToReadAnyFile {
 public:
  WithoutRightToReadAnyFile() { SetRightToReadAnyFile(false); }
  WithoutRightToReadAnyFile(const WithoutRightToReadAnyFile&) = delete;
  WithoutRightToReadAnyFile& operator=(const WithoutRightToReadAnyFile&) = delete;
  ~WithoutRightToReadAnyFile() { SetRightToReadAnyFile(true); }
};

class FilesTest : public testing::Test {
 protected:
  TempDataFolder folder_;
  LogCapture log_;
};

// Runs `walk` in a process allowed 32 descriptors at once, which exits with 0 where it answers true and leaves as many
// open as before it: for EXPECT_EXIT.
void WithFewDescriptors(const std::function<bool()>& walk) {
  const rlimit few{.rlim_cur = 32, .rlim_max = 32};
  setrlimit(RLIMIT_NOFILE, &few);
  alarm(60);
  const auto openCount = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
  const auto before = openCount();
  const bool isAsItShould = walk();
  std::_Exit(isAsItShould && openCount() == before ? 0 : 1);
}

TEST_F(FilesTest, AnyLineEndAndAByteOrderMarkReadAlike) {
  const std::string path = folder_.Write("a.txt", "\xEF\xBB\xBFone\r\n\ttwo\r\rfour\n");
  EXPECT_THAT(FileLoader::LoadFile(path), ElementsAre("one", "\ttwo", "", "four"));
  EXPECT_THROW(FileLoader::LoadFile(folder_.PathOf("missing.txt")), FileError);
  EXPECT_THAT(FileLoader::LoadFile(ShippedDataPath("missing.csv")), ElementsAre(""));
}

TEST_F(FilesTest, ASaveKeepsTheOldContentUntilTheNewIsWholeAndIsPrivate) {
  const std::string path = folder_.Write("deep/a.txt", "old\n");
  LocalDataSaver saver;
  EXPECT_THAT([&] { saver.AppendLine("x"); }, ThrowsMessage<FileError>("filePath is null"));
  saver.CreateFile(path);
  EXPECT_EQ(ReadWholeFile(path), "old\n");
  saver.AppendLine("one");
  saver.AppendLine("two");
  EXPECT_EQ(ReadWholeFile(path), "one\ntwo\n");
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);

  saver.CreateFile(path);
  saver.WriteTotalBlank();
  EXPECT_THROW(LocalDataLoader::LoadFirstLine(path), FileError);
}

TEST_F(FilesTest, EachFormOfLocalFileHasItsLine) {
  const auto expectLine = [&]<class T>(const T& value, FileForm form, const std::string& line) {
    const TxtModel<T> model("Sub/Model.txt", form);
    model.Save(value);
    EXPECT_EQ(folder_.Read("AccountData/Sub/Model.txt"), line + "\n");
    EXPECT_EQ(ToJson(model.Load()), ToJson(value));
  };
  expectLine(Price{Tier::High, 2.5f}, FileForm::Items, R"({"Items":[{"Tier":1,"Amount":2.5}]})");
  expectLine(Price{Tier::High, 2.5f}, FileForm::Bare, R"({"Tier":1,"Amount":2.5})");
  expectLine(std::vector{1, 2}, FileForm::Items, R"({"Items":[1,2]})");
  expectLine(std::vector<int>{}, FileForm::Items, R"({"Items":[]})");
  expectLine(std::vector{3}, FileForm::EncryptedItems, EncryptionTool::Encrypt(R"({"Items":[3]})"));
  expectLine(std::string("Season 2"), FileForm::Bare, "Season 2");
  expectLine(Tier::High, FileForm::Bare, "High");
  expectLine(-4, FileForm::Bare, "-4");
  EXPECT_THAT(log_.Lines(), IsEmpty());
}

// What reads but makes no sense within a file's bound is damaged as what can't be read is: set aside, named, and
// replaced by the defaults. A member that is missing keeps its preset, and an empty file keeps nothing to set aside.
TEST_F(FilesTest, AMissingFileGivesTheDefaultsQuietlyAndADamagedOneIsSetAsideAndNamed) {
  const TxtModel<Offer> model("Offer.txt", FileForm::Items, {.Id = 5});
  EXPECT_FALSE(model.TryLoad());
  model.Update([](Offer& offer) { ++offer.Id; });
  model.WriteDefaultData();
  EXPECT_EQ(model.Load().Id, 6);
  folder_.Write("AccountData/Offer.txt", R"({"Items":[{"Name":"kept"}],"Unknown":1})");
  EXPECT_EQ(model.Load().Id, 5);
  EXPECT_EQ(model.Load().Name, "kept");
  EXPECT_THAT(log_.Lines(), IsEmpty());
  SetAsideFiles::TakeUntold();

  const std::pair<const char*, std::string> damages[] = {
      {"cut short", R"({"Items":[{"Id":9)"},
      {"garbage", std::string(kMostLineBytes - 1, '\x9c')},
      {"no record", R"({"Items":[]})"},
      {"a member of the wrong type", R"({"Items":[{"Id":9,"Name":1}]})"},
      {"another file's list", R"({"Items":[3,4]})"},
      {"junk after the record", R"({"Items":[{"Id":9}]}{"Items":[]})"},
  };
  std::size_t copies = 0;
  for (const auto& [what, damaged] : damages) {
    folder_.Write("AccountData/Offer.txt", damaged + "\n");
    const LogCapture log;
    EXPECT_EQ(model.Load().Id, 5) << what;
    EXPECT_TRUE(model.TryLoad()) << what;
    EXPECT_EQ(ReadWholeFile(UnreadableCopiesOf(model.GetFilePath()).back()), damaged + "\n") << what;
    EXPECT_EQ(UnreadableCopiesOf(model.GetFilePath()).size(), ++copies) << what;
    EXPECT_THAT(SetAsideFiles::TakeUntold(), ElementsAre("Offer.txt")) << what;
    EXPECT_THAT(log.Lines(), Contains("Cannot analyze Offer.txt file.")) << what;
  }

  // A choice that names none, or a number that isn't one, is damaged too.
  const TxtModel<Tier> tier("Tier.txt", FileForm::Bare, Tier::High);
  const TxtModel<int> count("Count.txt", FileForm::Bare, 3);
  folder_.Write("AccountData/Tier.txt", R"({"Items":[1]})");
  folder_.Write("AccountData/Count.txt", "3 coins");
  EXPECT_EQ(tier.Load(), Tier::High);
  EXPECT_EQ(count.Load(), 3);
  EXPECT_THAT(SetAsideFiles::TakeUntold(), ElementsAre("Tier.txt", "Count.txt"));

  for (const char* empty : {"", "\n"}) {
    folder_.Write("AccountData/Offer.txt", empty);
    EXPECT_EQ(model.Load().Id, 5);
  }
  EXPECT_EQ(UnreadableCopiesOf(model.GetFilePath()).size(), copies);
  EXPECT_THAT(SetAsideFiles::TakeUntold(), IsEmpty());

  // A file removed under the game, which its disk answers as gone once it is open, is missing: its defaults are
  // written, nothing is set aside, and no save fails.
  model.Save({.Id = 9});
  std::vector<std::string> heard;
  const SaveFailureListener listener([&heard](const SaveError& failure) { heard.push_back(failure.what()); });
  {
    const GoneOnceOpened gone(model.GetFilePath());
    EXPECT_EQ(model.Load().Id, 5);
    EXPECT_GT(GoneOnceOpened::Answered(), 0);
  }
  EXPECT_EQ(model.Load().Id, 5);
  EXPECT_EQ(UnreadableCopiesOf(model.GetFilePath()).size(), copies);
  EXPECT_THAT(SetAsideFiles::TakeUntold(), IsEmpty());
  EXPECT_THAT(heard, IsEmpty());
}

// Tests run as root, whom no file mode stops: a folder is what stands unreadable in a file's place.
TEST_F(FilesTest, AFolderInAFilesPlaceIsSetAsideWithWhatItHoldsAndTheFileIsMadeAnew) {
  namespace fs = std::filesystem;
  const TxtModel<Offer> model("Sub/Offer.txt", FileForm::Items, {.Id = 5});
  const LocalFile list("List.txt");
  const auto occupy = [](const LocalFile& file, const std::string& inside) {
    fs::remove(file.GetFilePath());
    WriteWholeFile(file.GetFilePath() + "/" + inside, "kept");
  };
  SetAsideFiles::TakeUntold();
  const LogCapture log;

  occupy(model, "a");
  EXPECT_FALSE(model.CheckFileIsExist());
  EXPECT_EQ(model.Load().Id, 5);
  EXPECT_EQ(model.TryLoad()->Id, 5);
  occupy(model, "b");
  model.Update([](Offer& offer) { offer.Id = 7; });
  EXPECT_EQ(model.Load().Id, 7);
  EXPECT_EQ(folder_.Read("AccountData/Sub/Offer.txt.unreadable-1/a"), "kept");
  EXPECT_EQ(folder_.Read("AccountData/Sub/Offer.txt.unreadable-2/b"), "kept");
  EXPECT_THAT(UnreadableCopiesOf(model.GetFilePath()),
              ElementsAre(model.GetFilePath() + ".unreadable-1", model.GetFilePath() + ".unreadable-2"));

  occupy(list, "c");
  list.AppendLine("one");
  EXPECT_THAT(list.ReadLines(), ElementsAre("one"));
  occupy(model, "d");
  model.DeleteFile();
  EXPECT_FALSE(fs::exists(model.GetFilePath()));
  EXPECT_TRUE(fs::exists(model.GetFilePath() + ".unreadable-3/d"));

  EXPECT_THAT(SetAsideFiles::TakeUntold(), ElementsAre("Sub/Offer.txt", "List.txt"));
  EXPECT_THAT(SetAsideFiles::TakeUntold(), IsEmpty());
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("Cannot read Sub/Offer.txt (not a file); it is kept as ")));
}

// A folder that can't be written, or a disk that is full, makes every save a SaveError that names the folder and what
// stopped it, in the system's words, and is heard as it is thrown, whoever catches it; the old content stays, no draft
// is left, and a missing file still reads as its defaults. Once the folder can be written, saving works again.
TEST_F(FilesTest, ASaveThatCannotBeMadeIsHeardAndNamesItsFolderAndCauseUntilTheFolderCanBeWritten) {
  namespace fs = std::filesystem;
  const TxtModel<Offer> offer("Sub/Offer.txt", FileForm::Items, {.Id = 5});
  const TxtModel<Offer> missing("Missing.txt", FileForm::Items, {.Id = 9});
  const std::string folder = AccountDataFolder();
  const std::string kept = folder + ".kept";
  struct Case {
    const char* Name;
    std::function<void()> Break;
    std::function<void()> Mend;
    std::string Folder;  // Named by the failure.
    SaveFault Fault;
    std::string Words;
  };
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  std::optional<WithoutRightToReadAnyFile> withoutRoot;
  const Case cases[] = {
      {"a plain file in the folder's place",
       [&] {
         fs::rename(folder, kept);
         WriteWholeFile(folder, "not a folder");
       },
       [&] {
         fs::remove(folder);
         fs::rename(kept, folder);
       },
       folder + "/Sub", SaveFault::Other, "Not a directory"},
      // As a disk that fills up does, a write fails part way: here past what the process may write.
      {"a file larger than the process may write",
       [&] {
         std::signal(SIGXFSZ, SIG_IGN);
         const rlimit full{.rlim_cur = 8, .rlim_max = limit.rlim_max};
         setrlimit(RLIMIT_FSIZE, &full);
       },
       [&] {
         setrlimit(RLIMIT_FSIZE, &limit);
         std::signal(SIGXFSZ, SIG_DFL);
       },
       folder + "/Sub", SaveFault::Other, "File too large"},
      {"a full disk", [] { FailDraftsWith(ENOSPC); }, [] { FailDraftsWith(0); }, folder + "/Sub", SaveFault::NoSpace,
       "No space left on device"},
      {"a quota reached", [] { FailDraftsWith(EDQUOT); }, [] { FailDraftsWith(0); }, folder + "/Sub",
       SaveFault::NoSpace, "Disk quota exceeded"},
      {"a disk that may only be read", [] { FailDraftsWith(EROFS); }, [] { FailDraftsWith(0); }, folder + "/Sub",
       SaveFault::ReadOnly, "Read-only file system"},
      {"a folder that may not be written",
       [&] {
         withoutRoot.emplace();
         fs::permissions(folder + "/Sub", fs::perms::owner_read | fs::perms::owner_exec);
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
       },
       [&] {
         fs::permissions(folder, fs::perms::owner_all);
         fs::permissions(folder + "/Sub", fs::perms::owner_all);
         withoutRoot.reset();
       },
       folder + "/Sub", SaveFault::NoRight, "Permission denied"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    offer.Save({.Id = 6, .Name = "old"});
    std::vector<std::string> heard;
    std::vector<std::pair<SaveFault, std::string>> causes;
    const SaveFailureListener listener([&](const SaveError& failure) {
      heard.push_back(failure.Place());
      causes.emplace_back(failure.Fault(), failure.SystemWords());
    });
    const LogCapture log;
    each.Break();
    EXPECT_THROW(offer.Save({.Id = 7, .Name = "a name longer than what may be written"}), SaveError);
    EXPECT_EQ(missing.Load().Id, 9);
    EXPECT_FALSE(CanSaveIn(folder));
    ASSERT_THAT(heard, Contains(each.Folder));
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_THAT(causes, Contains(std::pair(each.Fault, each.Words)));
    each.Mend();
    EXPECT_EQ(offer.Load().Name, "old");
    EXPECT_TRUE(CanSaveIn(folder));
    offer.Save({.Id = 7});
    EXPECT_EQ(offer.Load().Id, 7);
    EXPECT_EQ(heard.size(), 3u);
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
      left.push_back(fs::relative(entry.path(), folder));
    EXPECT_THAT(left, testing::UnorderedElementsAre("Sub", "Sub/Offer.txt"));
  }
}

// A save's failure as a listener hears it.
struct Heard {
  SaveFault Fault;
  std::string Place;
  std::string Words;
  bool operator==(const Heard&) const = default;
  friend void PrintTo(const Heard& heard, std::ostream* out) {
    *out << static_cast<int>(heard.Fault) << " " << heard.Place << " (" << heard.Words << ")";
  }
};

// The folder that the game holds is the one that it reads and saves, wherever it was moved while the game ran: no
// folder is made in its old place, which stays outside the game's lock. One that was removed, as a move to another file
// system and back removes it, fails each save as removed, naming it, though a copy stands at its name, which is left as
// it is; nor is a folder made at its name once that copy goes too.
TEST_F(FilesTest, AFolderMovedWhileHeldIsStillTheOneSavedAndOneRemovedFailsItsSaves) {
  namespace fs = std::filesystem;
  const std::string folder = folder_.PathOf("held");
  const std::string aside = folder + ".aside";
  const App app({.DataFolder = folder});
  const TxtModel<Offer> offer("Sub/Offer.txt", FileForm::Items, {.Id = 5});
  const TxtModel<Offer> fresh("Fresh/Offer.txt", FileForm::Items, {.Id = 5});
  LocalDataSaver log;
  log.SetFilePath(AccountDataPath("Log.txt"));
  offer.Save({.Id = 6});
  std::vector<Heard> heard;
  const SaveFailureListener listener([&](const SaveError& failure) {
    heard.push_back({failure.Fault(), failure.Place(), failure.SystemWords()});
  });

  fs::rename(folder, aside);
  offer.Save({.Id = 7});
  fresh.Save({.Id = 8});
  log.AppendLine("moved");
  EXPECT_TRUE(FileExists(offer.GetFilePath()));
  EXPECT_EQ(offer.Load().Id, 7);
  EXPECT_THAT(ReadWholeFile(aside + "/AccountData/Fresh/Offer.txt"), HasSubstr(R"("Id":8)"));
  EXPECT_EQ(ReadWholeFile(aside + "/AccountData/Log.txt"), "moved\n");
  // What is damaged is set aside beside it, where it is.
  WriteWholeFile(aside + "/AccountData/Sub/Offer.txt", "damaged\n");
  EXPECT_EQ(offer.Load().Id, 5);
  ASSERT_THAT(UnreadableCopiesOf(offer.GetFilePath()), ElementsAre(AccountDataPath("Sub/Offer.txt.unreadable-1")));
  EXPECT_EQ(ReadWholeFile(UnreadableCopiesOf(offer.GetFilePath()).front()), "damaged\n");
  EXPECT_TRUE(CanSaveIn(AccountDataFolder()));
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_THAT(heard, IsEmpty());
  SetAsideFiles::TakeUntold();

  fs::copy(aside, folder, fs::copy_options::recursive);
  fs::remove_all(aside);
  // Each file of the copy, with what it holds, by its name, as another program reads it.
  const auto filesUnder = [](const std::string& top) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
      if (!entry.is_regular_file()) continue;
      std::ostringstream bytes;
      bytes << std::ifstream(entry.path()).rdbuf();
      files[fs::relative(entry.path(), top)] = bytes.str();
    }
    return files;
  };
  const std::map<std::string, std::string> copied = filesUnder(folder);
  EXPECT_THROW(offer.Save({.Id = 9}), SaveError);
  EXPECT_THROW(fresh.Save({.Id = 9}), SaveError);
  EXPECT_THROW(log.AppendLine("removed"), SaveError);
  EXPECT_FALSE(CanSaveIn(AccountDataFolder()));
  EXPECT_FALSE(CanSaveIn(DataFolder()));
  EXPECT_THAT(heard, testing::Each(Heard{SaveFault::FolderRemoved, folder, "No such file or directory"}));
  EXPECT_EQ(heard.size(), 5u);
  EXPECT_EQ(filesUnder(folder), copied);
  EXPECT_EQ(copied.at("AccountData/Log.txt"), "moved\n");

  fs::remove_all(folder);
  EXPECT_THROW(offer.Save({.Id = 9}), SaveError);
  EXPECT_EQ(heard.back(), (Heard{SaveFault::FolderRemoved, folder, "No such file or directory"}));
  EXPECT_FALSE(FileExists(offer.GetFilePath()));
  EXPECT_FALSE(fs::exists(folder));
}

// AccountData, held from the start as the data folder is, is the one that the game saves in wherever it was moved, and
// none is made in its place, though the start asks for it again; a folder below it is made where it is missing. Once
// it is removed, each save below it fails as in a removed folder, naming it, and nothing is made in its place, nor in
// another that stands at its name since, while the data folder beside it still saves.
TEST_F(FilesTest, AccountDataMovedWhileHeldIsStillTheOneSavedAndOnceRemovedIsNeverMadeAgain) {
  namespace fs = std::filesystem;
  const App app({.DataFolder = folder_.PathOf("held")});
  HoldAccountDataFolder();
  const std::string folder = AccountDataFolder();
  const std::string aside = folder + ".aside";
  EXPECT_TRUE(fs::is_directory(folder));
  const TxtModel<Offer> offer("Offer.txt", FileForm::Items, {.Id = 5});
  const TxtModel<Offer> war("GuildWar/State.txt", FileForm::Items, {.Id = 5});
  std::vector<Heard> heard;
  const SaveFailureListener listener([&](const SaveError& failure) {
    heard.push_back({failure.Fault(), failure.Place(), failure.SystemWords()});
  });

  fs::rename(folder, aside);
  HoldAccountDataFolder();
  offer.Save({.Id = 6});
  war.Save({.Id = 7});
  EXPECT_EQ(offer.Load().Id, 6);
  EXPECT_THAT(ReadWholeFile(aside + "/GuildWar/State.txt"), HasSubstr(R"("Id":7)"));
  EXPECT_TRUE(CanSaveIn(folder));
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_THAT(heard, IsEmpty());
  fs::rename(aside, folder);

  fs::remove_all(folder);
  EXPECT_THROW(offer.Save({.Id = 8}), SaveError);
  EXPECT_THROW(war.Save({.Id = 8}), SaveError);
  EXPECT_FALSE(CanSaveIn(folder));
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_THAT(heard, testing::Each(Heard{SaveFault::FolderRemoved, folder, "No such file or directory"}));
  EXPECT_FALSE(fs::exists(folder));
  fs::create_directory(folder);
  HoldAccountDataFolder();
  EXPECT_THROW(offer.Save({.Id = 9}), SaveError);
  EXPECT_EQ(heard.back(), (Heard{SaveFault::FolderRemoved, folder, "No such file or directory"}));
  EXPECT_TRUE(fs::is_empty(folder));
  WriteWholeFile(DataFolder() + "/Beside.txt", "saved\n");
  EXPECT_EQ(heard.size(), 4u);
}

// Where no folder of its own stands at AccountData's name at the start, it is reached as any folder below the data
// folder. A link, the player's own folder elsewhere, is saved in through it, and once it is gone nothing is made in its
// place, lest a new AccountData hold a record or two of the account: each save fails by its cause until the link is
// back. Where a file stood, the first folder of its own that a save then finds, or makes, is held.
TEST_F(FilesTest, AccountDataThatIsNoFolderAtTheStartIsHeldOnceItIsOne) {
  namespace fs = std::filesystem;
  const std::string outside = folder_.PathOf("outside");
  fs::create_directories(outside);
  const std::string data = folder_.PathOf("held");
  fs::create_directories(data);
  fs::create_directory_symlink(outside, data + "/AccountData");
  const TxtModel<Offer> offer("Offer.txt", FileForm::Items, {.Id = 5});
  const TxtModel<Offer> war("GuildWar/State.txt", FileForm::Items, {.Id = 5});
  std::vector<Heard> heard;
  const SaveFailureListener listener([&](const SaveError& failure) {
    heard.push_back({failure.Fault(), failure.Place(), failure.SystemWords()});
  });
  auto app = std::make_unique<App>(AppOptions{.DataFolder = data});
  HoldAccountDataFolder();
  const std::string folder = AccountDataFolder();
  offer.Save({.Id = 6});
  EXPECT_THAT(ReadWholeFile(outside + "/Offer.txt"), HasSubstr(R"("Id":6)"));

  fs::remove(folder);
  EXPECT_THROW(offer.Save({.Id = 7}), SaveError);
  EXPECT_THROW(war.Save({.Id = 7}), SaveError);
  EXPECT_FALSE(CanSaveIn(folder));
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder)));
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard.front(), (Heard{SaveFault::Other, folder, "No such file or directory"}));
  fs::create_directory_symlink(outside, folder);
  EXPECT_TRUE(CanSaveIn(folder));
  war.Save({.Id = 8});
  EXPECT_THAT(ReadWholeFile(outside + "/GuildWar/State.txt"), HasSubstr(R"("Id":8)"));
  EXPECT_THAT(ReadWholeFile(outside + "/Offer.txt"), HasSubstr(R"("Id":6)"));

  app.reset();
  const std::string other = folder_.PathOf("other");
  fs::create_directories(other);
  WriteWholeFile(other + "/AccountData", "not a folder\n");
  app = std::make_unique<App>(AppOptions{.DataFolder = other});
  HoldAccountDataFolder();
  EXPECT_THROW(offer.Save({.Id = 9}), SaveError);
  fs::remove(AccountDataFolder());
  offer.Save({.Id = 10});
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(AccountDataFolder())));
  fs::rename(AccountDataFolder(), AccountDataFolder() + ".aside");
  offer.Save({.Id = 11});
  EXPECT_THAT(ReadWholeFile(AccountDataFolder() + ".aside/Offer.txt"), HasSubstr(R"("Id":11)"));
  EXPECT_FALSE(fs::exists(AccountDataFolder()));
}

// Some file systems (FUSE ones, NFS) fail to look at a folder once it is removed, rather than telling it no links: that
// failure is the folder removed, whether the data folder's or AccountData's. Any other, such as a disk that fails, is
// not taken for it: the save is told by its own cause.
TEST_F(FilesTest, AHeldFolderThatCantBeLookedAtOnceRemovedIsToldAsRemoved) {
  namespace fs = std::filesystem;
  for (const int fault : {ENOENT, ESTALE, EIO}) {
    SCOPED_TRACE(std::strerror(fault));
    const App app({.DataFolder = folder_.PathOf(std::to_string(fault))});
    HoldAccountDataFolder();
    const TxtModel<Offer> offer("Sub/Offer.txt", FileForm::Items, {.Id = 5});
    offer.Save({.Id = 6});
    std::vector<Heard> heard;
    const SaveFailureListener listener([&](const SaveError& failure) {
      heard.push_back({failure.Fault(), failure.Place(), failure.SystemWords()});
    });
    const RemovedFoldersFailToBeLookedAt failing(fault);
    const bool isRemoved = fault != EIO;
    fs::remove_all(AccountDataFolder());
    EXPECT_THROW(offer.Save({.Id = 7}), SaveError);
    fs::remove_all(DataFolder());
    EXPECT_THROW(WriteWholeFile(DataFolder() + "/Beside.txt", "lost\n"), SaveError);
    const std::string words = "No such file or directory";
    const std::vector<Heard> told = isRemoved
                                        ? std::vector<Heard>{{SaveFault::FolderRemoved, AccountDataFolder(), words},
                                                             {SaveFault::FolderRemoved, DataFolder(), words}}
                                        : std::vector<Heard>{{SaveFault::Other, AccountDataPath("Sub"), words},
                                                             {SaveFault::Other, DataFolder(), words}};
    EXPECT_EQ(heard, told);
  }
}

// A draft is a new file of the game's own: whatever stands at a name beside the file, where the game once wrote its
// drafts, blocks neither the file, the probe of whether the folder can be written nor the start's search for files that
// can't be read, and a link there or at the file's own name is never written through. The file ends a plain file, the
// target outside keeps its bytes, and what stood there is left as it was.
TEST_F(FilesTest, WhateverStandsBesideAFileNeitherBlocksItsSaveNorIsWrittenThrough) {
  namespace fs = std::filesystem;
  const TxtModel<Offer> offer("PlayerGameSetting.txt", FileForm::Items, {.Id = 5});
  const std::string outside = folder_.Write("outside.txt", "outside\n");
  const std::string folder = AccountDataFolder();
  offer.Save({.Id = 6});
  const WithoutRightToReadAnyFile withoutRoot;
  const std::pair<const char*, std::function<void(const std::string&)>> plants[] = {
      {"a link outside", [&](const std::string& at) { fs::create_symlink(outside, at); }},
      {"a folder", [](const std::string& at) { WriteWholeFile(at + "/kept", "kept"); }},
      {"a FIFO", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
      {"a link to itself", [](const std::string& at) { PlantLinkLoop(at); }},
      {"a file without rights",
       [](const std::string& at) {
         WriteWholeFile(at, "kept");
         fs::permissions(at, fs::perms::none);
       }},
  };
  const std::string places[] = {offer.GetFilePath() + ".tmp", offer.GetFilePath() + ".draft-0123456789abcdef",
                                folder + "/.can-save.tmp", folder + "/.can-save"};
  int id = 6;
  for (const std::string& place : places) {
    for (const auto& [what, plant] : plants) {
      SCOPED_TRACE(place + ": " + what);
      plant(place);
      const fs::file_type planted = fs::symlink_status(place).type();
      EXPECT_TRUE(CanSaveIn(folder));
      EXPECT_EQ(FindUnreadable(folder), std::nullopt);
      offer.Save({.Id = ++id});
      EXPECT_EQ(offer.Load().Id, id);
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(offer.GetFilePath())));
      EXPECT_EQ(folder_.Read("outside.txt"), "outside\n");
      EXPECT_EQ(fs::symlink_status(place).type(), planted);
      fs::remove_all(place);
    }
  }

  // Nor at the file's own name, which the draft replaces.
  fs::remove(offer.GetFilePath());
  fs::create_symlink(outside, offer.GetFilePath());
  offer.Save({.Id = 1});
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(offer.GetFilePath())));
  EXPECT_EQ(folder_.Read("outside.txt"), "outside\n");
  EXPECT_EQ(offer.Load().Id, 1);
}

// The drafts that a game killed as it saved left are removed by the next start once they are old enough to be of no
// game still writing: only the game's own plain files under a draft's name, in the player's folder and those below it,
// set aside or not, the data folder's top and the picture cache, never through a link, and nothing else. The walk that
// removes them also finds the first file that can't be read, and goes on past it.
TEST_F(FilesTest, DraftsLeftByAKilledGameAreRemovedAndNothingElse) {
  namespace fs = std::filesystem;
  const auto plantDraft = [](const std::string& path, bool isOld) {
    WriteWholeFile(path, "left");
    if (isOld) fs::last_write_time(path, fs::file_time_type::clock::now() - kLeftDraftAge - std::chrono::minutes(1));
  };
  const std::string left[] = {
      AccountDataPath("Mail.txt.draft-0123456789abcdef"),
      AccountDataPath("GuildWar/State.txt.draft-fedcba9876543210"),
      AccountDataPath(".can-save.draft-00000000000000aa"),
      DataFolder() + "/device-id.draft-00000000000000bb",
      DataFolder() + "/cache/pictures/00000000000000cc.pixels.draft-00000000000000dd",
      AccountDataPath("Sub.unreadable-1/Below/Mail.txt.draft-0123456789abcdef"),
      AccountDataPath("Old.tmp/Mail.txt.draft-0123456789abcdef"),
  };
  for (const std::string& path : left) plantDraft(path, true);
  const std::string kept[] = {
      AccountDataPath("Fresh.txt.draft-0123456789abcdef"),  // Of a game that may be writing it now.
      AccountDataPath("Mail.txt.tmp"),
      AccountDataPath("Mail.txt.draft-0123"),
      AccountDataPath("Mail.txt.draft-0123456789ABCDEF"),
      AccountDataPath(".draft-0123456789abcdef"),
      DataFolder() + "/cache/x.draft-0123456789abcdef",  // Below the data folder, which is not the player's.
      DataFolder() + "/cache/pictures/Fresh.pixels.draft-0123456789abcdef",
      DataFolder() + "/cache/pictures/Below/x.pixels.draft-0123456789abcdef",
      folder_.PathOf("outside/Mail.txt.draft-0123456789abcdef"),
  };
  for (const std::string& path : kept) plantDraft(path, path.find("Fresh") == std::string::npos);
  const std::string link = AccountDataPath("Link.txt.draft-0123456789abcdef");
  fs::create_symlink(kept[0], link);
  const std::string pictureLink = DataFolder() + "/cache/pictures/Link.pixels.draft-0123456789abcdef";
  fs::create_symlink(kept[0], pictureLink);
  fs::create_directory_symlink(folder_.PathOf("outside"), AccountDataPath("Outside"));
  fs::create_directories(AccountDataPath("Folder.txt.draft-0123456789abcdef"));
  const std::string unreadable = AccountDataPath("Unreadable.txt");
  WriteWholeFile(unreadable, "kept");
  fs::permissions(unreadable, fs::perms::none);

  {
    const WithoutRightToReadAnyFile withoutRoot;
    EXPECT_EQ(RemoveLeftDraftsAndFindUnreadable(), unreadable);
  }
  for (const std::string& path : left) EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << path;
  for (const std::string& path : kept) EXPECT_EQ(ReadWholeFile(path), "left") << path;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_symlink(pictureLink));
  EXPECT_TRUE(fs::is_directory(AccountDataPath("Folder.txt.draft-0123456789abcdef")));

  // Nor through a picture cache, or a folder that holds it, that is a link.
  const std::string outsideDraft = folder_.PathOf("outside/pictures/x.pixels.draft-0123456789abcdef");
  plantDraft(outsideDraft, true);
  for (const auto& [linked, target] : {std::pair{"/cache/pictures", "outside/pictures"}, {"/cache", "outside"}}) {
    fs::remove_all(DataFolder() + linked);
    fs::create_directory_symlink(folder_.PathOf(target), DataFolder() + linked);
    RemoveLeftDraftsAndFindUnreadable();
    EXPECT_EQ(ReadWholeFile(outsideDraft), "left") << linked;
    fs::remove(DataFolder() + linked);
  }
}

// The define cache of Protocol/Skills as the game keeps it: a folder for each language, each holding Skills.txt.
OwnContent SkillsCache() {
  const auto isLanguage = [](std::string_view within, std::string_view name) {
    return within.empty() && (name == "EN" || name == "JP" || name == "TW");
  };
  return {.IsFolder = isLanguage, .IsFile = [isLanguage](std::string_view within, std::string_view name) {
            return isLanguage("", within) && name == "Skills.txt";
          }};
}

// A cache's folder is emptied of what the game wrote there, the drafts that it left among it, and then of its own
// folders and itself, once nothing else is left in them. A link at a name of its own, a file's, a language folder's or
// the folder's own, is removed itself, and whatever it leads to stays whole. What stands at other names stays whole: a
// file of another name, what was set aside for the player, a folder that the game never makes. Nothing is removed
// through a link on the way to it, which is told as a failed save naming it, since reads would go through it.
TEST_F(FilesTest, AFolderIsEmptiedOfWhatTheGameWroteThereAloneAndNeverThroughALink) {
  namespace fs = std::filesystem;
  const std::string folder = AccountDataPath("Protocol/Skills");
  WriteWholeFile(folder + "/EN/Skills.txt", "define");
  WriteWholeFile(folder + "/EN/Skills.txt.draft-0123456789abcdef", "draft");
  fs::create_directories(folder + "/JP");
  EmptyOwnFolder(folder, SkillsCache());
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder)));
  EmptyOwnFolder(folder, SkillsCache());

  const std::string outside = folder_.Write("outside/Protocol/Skills/EN/Skills.txt", "outside");
  const std::string kept[] = {folder + "/EN/Other.txt", folder + "/EN/Skills.txt.unreadable-1",
                              folder + "/EN/Below/Skills.txt", folder + "/Below/Skills.txt", folder + "/Skills.txt"};
  for (const std::string& path : kept) WriteWholeFile(path, "kept");
  WriteWholeFile(folder + "/EN/Skills.txt", "define");
  const std::string links[] = {folder + "/JP/Skills.txt", folder + "/JP/Skills.txt.draft-0123456789abcdef",
                               folder + "/TW"};
  fs::create_directories(folder + "/JP");
  fs::create_symlink(outside, links[0]);
  fs::create_symlink(outside, links[1]);
  fs::create_directory_symlink(fs::path(outside).parent_path(), links[2]);
  EmptyOwnFolder(folder, SkillsCache());
  for (const std::string& path : kept) EXPECT_EQ(ReadWholeFile(path), "kept") << path;
  EXPECT_FALSE(fs::exists(folder + "/EN/Skills.txt"));
  for (const std::string& path : links) EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << path;
  EXPECT_FALSE(fs::exists(folder + "/JP"));
  EXPECT_EQ(ReadWholeFile(outside), "outside");

  const std::string outsideFolder = folder_.PathOf("outside/Protocol/Skills");
  fs::remove_all(folder);
  fs::create_directory_symlink(outsideFolder, folder);
  EmptyOwnFolder(folder, SkillsCache());
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder)));
  EXPECT_EQ(ReadWholeFile(outside), "outside");

  for (const auto& [linked, target] :
       {std::pair{"AccountData", "outside"}, {"AccountData/Protocol", "outside/Protocol"}}) {
    fs::remove_all(AccountDataFolder());
    fs::create_directories(fs::path(folder_.PathOf(linked)).parent_path());
    fs::create_directory_symlink(folder_.PathOf(target), folder_.PathOf(linked));
    std::vector<std::string> heard;
    const SaveFailureListener listener([&](const SaveError& failure) { heard.push_back(failure.Place()); });
    EXPECT_THROW(EmptyOwnFolder(folder, SkillsCache()), SaveError) << linked;
    EXPECT_THAT(heard, ElementsAre(folder_.PathOf(linked)));
    EXPECT_EQ(ReadWholeFile(outside), "outside") << linked;
    EXPECT_TRUE(fs::is_symlink(folder_.PathOf(linked))) << linked;
  }
}

// A folder that can't be emptied, for want of rights or as another user's, is told as a save that failed: a SaveError
// that names the folder that keeps what is left, and the system's words, heard as it is thrown. Once mended, it
// empties.
TEST_F(FilesTest, AFolderThatCantBeEmptiedIsToldAsAFailedSaveNamingWhereAndWhy) {
  namespace fs = std::filesystem;
  const std::string protocol = AccountDataPath("Protocol");
  const std::string folder = protocol + "/Skills";
  const std::string language = folder + "/EN";
  const WithoutRightToReadAnyFile withoutRoot;
  const auto chmodding = [](const std::string& path, fs::perms perms) {
    return [path, perms] { fs::permissions(path, perms); };
  };
  const auto chowning = [](const std::string& path, uid_t user) {
    return [path, user] { ASSERT_EQ(chown(path.c_str(), user, user), 0); };
  };
  const fs::perms readable = fs::perms::owner_read | fs::perms::owner_exec;
  struct Case {
    const char* What;
    std::function<void()> Break;
    std::function<void()> Mend;
    std::string Place;
    bool IsAtDefine = false;  // What stops it is the define itself, which its folder keeps.
    SaveFault Fault = SaveFault::NoRight;
  };
  const std::string define = language + "/Skills.txt";
  const auto replacing = [define](std::function<void()> make) {
    return [define, make] {
      fs::remove(define);
      make();
    };
  };
  const Case cases[] = {
      {"another user's readable file at the define's name",
       [&] {
         chowning(define, 65534)();
         fs::permissions(define, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       chowning(define, 0), define, true, SaveFault::OthersFile},
      {"a FIFO at the define's name", replacing([define] { ASSERT_EQ(mkfifo(define.c_str(), 0600), 0); }),
       [define] { fs::remove(define); }, language, true},
      {"a language's folder that may not be written", chmodding(language, readable),
       chmodding(language, fs::perms::owner_all), language},
      {"a language's folder that may not be listed", chmodding(language, fs::perms::none),
       chmodding(language, fs::perms::owner_all), language},
      {"a language's folder that may be listed but not looked into", chmodding(language, fs::perms::owner_read),
       chmodding(language, fs::perms::owner_all), language},
      {"a language's folder of another user's", chowning(language, 65534), chowning(language, 0), language, false,
       SaveFault::OthersFile},
      {"the folder, that may not be written", chmodding(folder, readable), chmodding(folder, fs::perms::owner_all),
       folder},
      {"the folder, another user's", chowning(folder, 65534), chowning(folder, 0), folder, false,
       SaveFault::OthersFile},
      {"the folder that holds it, that may not be written", chmodding(protocol, readable),
       chmodding(protocol, fs::perms::owner_all), protocol},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    WriteWholeFile(language + "/Skills.txt", "define");
    std::vector<std::tuple<std::string, SaveFault, std::string>> heard;
    const SaveFailureListener listener(
        [&](const SaveError& failure) { heard.emplace_back(failure.Place(), failure.Fault(), failure.Owner()); });
    each.Break();
    EXPECT_THAT([&] { EmptyOwnFolder(folder, SkillsCache()); },
                testing::Throws<SaveError>(testing::Property(&SaveError::SystemWords, "Permission denied")));
    // Another user's is named itself, with whose it is, and stays so until that is mended.
    const bool isOthers = each.Fault == SaveFault::OthersFile;
    EXPECT_THAT(heard, ElementsAre(std::tuple(each.Place, each.Fault, isOthers ? "nobody" : "")));
    EXPECT_EQ(IsAnotherUsers(each.Place), isOthers);
    if (each.IsAtDefine) {
      EXPECT_THAT([&] { EmptyOwnFolder(folder, SkillsCache()); },
                  testing::Throws<SaveError>(testing::Property(&SaveError::what, testing::HasSubstr(define))));
      EXPECT_TRUE(fs::exists(fs::symlink_status(define)));
      if (fs::is_regular_file(define)) {
        EXPECT_EQ(ReadWholeFile(define), "define");
      }
    } else if (!isOthers) {
      EXPECT_FALSE(CanSaveIn(each.Place));
    }
    each.Mend();
    EXPECT_FALSE(IsAnotherUsers(each.Place));
    EmptyOwnFolder(folder, SkillsCache());
    EXPECT_FALSE(fs::exists(folder));
  }

  // Where a file's names are any that a server gives, another user's file at a name that none gave is one that the game
  // never wrote: it is passed over, and its folder keeps it alone. At a name given, it is told as any other, before any
  // file has gone, whichever the listing names first, and all go once it is the game's user's.
  const std::string pictures = AccountDataPath("DownloadSprites");
  for (const char* name : {"Foreign.png", "Given.png"}) {
    WriteWholeFile(pictures + "/" + name, name);
    chowning(pictures + "/" + name, 65534)();
    fs::permissions(pictures + "/" + name, fs::perms::owner_read | fs::perms::others_read);
  }
  std::vector<std::string> own;
  for (int picture = 0; picture < 12; ++picture) own.push_back(pictures + "/Own" + std::to_string(picture) + ".png");
  for (const std::string& picture : own) WriteWholeFile(picture, "own");
  const OwnContent given = {
      .IsFile = [](std::string_view, std::string_view) { return true; },
      .IsOthersFileForeign = [](std::string_view, std::string_view name) { return name != "Given.png"; }};
  EXPECT_THAT([&] { EmptyOwnFolder(pictures, given); },
              testing::Throws<SaveError>(testing::Property(&SaveError::Place, pictures + "/Given.png")));
  EXPECT_EQ(ReadWholeFile(pictures + "/Given.png"), "Given.png");
  for (const std::string& picture : own) EXPECT_TRUE(FileExists(picture)) << picture;
  chowning(pictures + "/Given.png", geteuid())();
  EmptyOwnFolder(pictures, given);
  for (const std::string& picture : own) EXPECT_FALSE(FileExists(picture)) << picture;
  EXPECT_FALSE(fs::exists(pictures + "/Given.png"));
  EXPECT_EQ(ReadWholeFile(pictures + "/Foreign.png"), "Foreign.png");
}

// Every removal of one of the game's files keeps the emptying's rule: a plain file of this user goes, and a link goes
// itself, never what it leads to; another user's file is told by its name and whose it is, and what is no plain file as
// a save that failed, both left whole; a folder is no file, and stays.
TEST_F(FilesTest, ARemovalTakesOnlyAFileOfThisUserOrALinkItself) {
  namespace fs = std::filesystem;
  const std::string path = AccountDataPath("Sub/Mail.txt");
  const std::string outside = folder_.Write("outside.txt", "outside");
  struct Case {
    const char* What;
    std::function<void()> Plant;
    std::optional<SaveFault> Fault;
    bool IsLeft = false;
  };
  const Case cases[] = {
      {"nothing", [] {}, std::nullopt},
      {"a file of this user's", [&] { WriteWholeFile(path, "own"); }, std::nullopt},
      {"a link", [&] { fs::create_symlink(outside, path); }, std::nullopt},
      {"another user's file",
       [&] {
         WriteWholeFile(path, "others");
         ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
       },
       SaveFault::OthersFile, true},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, SaveFault::NoRight, true},
      {"a folder", [&] { fs::create_directories(path + "/kept"); }, std::nullopt, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    fs::remove_all(path);
    fs::create_directories(fs::path(path).parent_path());
    each.Plant();
    std::vector<std::tuple<std::string, SaveFault, std::string>> heard;
    std::vector<bool> removals;
    const SaveFailureListener listener([&](const SaveError& failure) {
      heard.emplace_back(failure.Place(), failure.Fault(), failure.Owner());
      removals.push_back(failure.IsRemoval());
    });
    if (each.Fault) {
      EXPECT_THROW(DeleteFileIfExist(path), SaveError);
      const bool isOthers = each.Fault == SaveFault::OthersFile;
      EXPECT_THAT(heard, ElementsAre(std::tuple(isOthers ? path : fs::path(path).parent_path().string(), *each.Fault,
                                                isOthers ? "nobody" : "")));
      // Told as a removal, in words of its own, where it is another user's.
      EXPECT_THAT(removals, ElementsAre(isOthers));
    } else {
      EXPECT_NO_THROW(DeleteFileIfExist(path));
      EXPECT_THAT(heard, IsEmpty());
    }
    EXPECT_EQ(fs::exists(fs::symlink_status(path)), each.IsLeft);
    EXPECT_EQ(ReadWholeFile(outside), "outside");
  }

  // A save's draft that would take the place of another user's file removes it too: it is told the same, as a file
  // that can't be replaced, and left whole, until it is this user's.
  fs::remove_all(path);
  WriteWholeFile(path, "others");
  ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
  std::vector<std::tuple<std::string, SaveFault, std::string>> heard;
  std::vector<bool> removals;
  const SaveFailureListener listener([&](const SaveError& failure) {
    heard.emplace_back(failure.Place(), failure.Fault(), failure.Owner());
    removals.push_back(failure.IsRemoval());
  });
  EXPECT_THROW(WriteWholeFile(path, "saved"), SaveError);
  EXPECT_THAT(heard, ElementsAre(std::tuple(path, SaveFault::OthersFile, "nobody")));
  EXPECT_THAT(removals, ElementsAre(false));
  EXPECT_EQ(ReadWholeFile(path), "others");
  ASSERT_EQ(chown(path.c_str(), geteuid(), getegid()), 0);
  WriteWholeFile(path, "saved");
  EXPECT_EQ(ReadWholeFile(path), "saved");
}

// Another user's file or folder at one of the game's names is left as it is, whether it reads or not: damaged, or a
// folder in a file's place, it is neither set aside nor replaced, but told as a save that failed, by its name and whose
// it is, as an undamaged one is. Once it is the game's user's, it is set aside and named, and the file is made anew.
TEST_F(FilesTest, AnotherUsersDamagedFileOrFolderIsToldAndLeftAsItIsUntilItIsTheGames) {
  namespace fs = std::filesystem;
  const TxtModel<Offer> model("Sub/Offer.txt", FileForm::Items, {.Id = 5});
  const std::string path = model.GetFilePath();
  SetAsideFiles::TakeUntold();
  const auto chowning = [&](uid_t user) { ASSERT_EQ(chown(path.c_str(), user, user), 0); };
  const std::pair<const char*, std::function<void()>> plants[] = {
      {"a damaged file",
       [&] {
         WriteWholeFile(path, "damaged\n");
         fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       }},
      {"a folder", [&] { WriteWholeFile(path + "/kept", "kept"); }},
  };
  for (const auto& [what, plant] : plants) {
    SCOPED_TRACE(what);
    fs::remove_all(path);
    plant();
    chowning(65534);
    std::vector<std::tuple<std::string, SaveFault, std::string>> heard;
    const SaveFailureListener listener(
        [&](const SaveError& failure) { heard.emplace_back(failure.Place(), failure.Fault(), failure.Owner()); });
    try {
      model.Load();
    } catch (const SaveError&) {  // What stands there is no file to read the defaults from.
    }
    EXPECT_THROW(model.Save({.Id = 6}), SaveError);
    EXPECT_THROW(SetAsideAsUnreadable(path), SaveError);
    EXPECT_THAT(heard, testing::AllOf(testing::Not(IsEmpty()),
                                      testing::Each(std::tuple(path, SaveFault::OthersFile, "nobody"))));
    EXPECT_THAT(UnreadableCopiesOf(path), IsEmpty());
    EXPECT_TRUE(IsAnotherUsers(path));
    EXPECT_EQ(fs::is_directory(path) ? ReadWholeFile(path + "/kept") : ReadWholeFile(path),
              fs::is_directory(path) ? "kept" : "damaged\n");
    EXPECT_THAT(SetAsideFiles::TakeUntold(), IsEmpty());

    chowning(geteuid());
    EXPECT_EQ(model.Load().Id, 5);
    EXPECT_THAT(UnreadableCopiesOf(path), ElementsAre(path + ".unreadable-1"));
    EXPECT_THAT(SetAsideFiles::TakeUntold(), ElementsAre("Sub/Offer.txt"));
    model.Save({.Id = 6});
    EXPECT_EQ(model.Load().Id, 6);
    fs::remove_all(path + ".unreadable-1");
  }
}

// A file that stands there but can't be read now, for want of rights, through a link that leads back to itself, in a
// folder that may not be searched, on a disk that fails midway through it or through a handle that fails at every
// read, is not missing, nor damaged: it is neither set aside nor written over, reading or writing it throws, and once
// mended it reads as it was. FindUnreadable names it, and never what was set aside.
TEST_F(FilesTest, AFileThatCantBeReadIsNeitherSetAsideNorWrittenOverAndIsFound) {
  namespace fs = std::filesystem;
  const TxtModel<Offer> model("Sub/Offer.txt", FileForm::Items, {.Id = 5});
  model.Save({.Id = 9});
  const std::string path = model.GetFilePath();
  const std::string folder = AccountDataPath("Sub");
  const std::string intact = ReadWholeFile(path);
  SetAsideFiles::TakeUntold();
  EXPECT_EQ(FindUnreadable(AccountDataPath("")), std::nullopt);
  EXPECT_EQ(FindUnreadable(AccountDataPath("Missing.txt")), std::nullopt);

  const WithoutRightToReadAnyFile withoutRoot;
  std::optional<GoneOnceOpened> failing;
  struct Fault {
    std::string What;
    std::function<void()> Make;
    std::function<void()> Mend;
    std::string Found;
  };
  std::vector<Fault> faults = {
      {"no rights", [&] { fs::permissions(path, fs::perms::none); },
       [&] { fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write); }, path},
      {"a link loop",
       [&] {
         fs::rename(path, path + ".kept");
         PlantLinkLoop(path);
       },
       [&] {
         fs::remove(path);
         fs::rename(path + ".kept", path);
       },
       path},
      {"its folder without rights", [&] { fs::permissions(folder, fs::perms::none); },
       [&] { fs::permissions(folder, fs::perms::owner_all); }, folder},
      {"a failing disk",
       [&] { PlainFileReader::FailReadsWhere([&](const std::string& read) { return read == path; }); },
       [] { PlainFileReader::FailReadsWhere({}); }, path},
  };
  // Any error of reading a file that stands there fails it now, as a disk that fails does, and is no damage: a network
  // disk's handle that stays stale, no descriptor or memory left to read it with, a read cut short or a busy disk.
  for (const int error : {ESTALE, EMFILE, ENFILE, ENOMEM, EINTR, EAGAIN, EBUSY, ENOSPC}) {
    faults.push_back({Format("once opened, {0}", std::strerror(error)), [&, error] { failing.emplace(path, error); },
                      [&] { failing.reset(); }, path});
  }
  for (const Fault& fault : faults) {
    fault.Make();
    EXPECT_THROW(model.Load(), UnreadableFileError) << fault.What;
    EXPECT_THROW(model.TryLoad(), UnreadableFileError) << fault.What;
    EXPECT_THROW(model.Save({.Id = 1}), UnreadableFileError) << fault.What;
    EXPECT_THROW(model.Update([](Offer& offer) { offer.Id = 2; }), UnreadableFileError) << fault.What;
    EXPECT_THROW(model.AppendLine("x"), UnreadableFileError) << fault.What;
    EXPECT_THROW(model.ReadLines(), UnreadableFileError) << fault.What;
    EXPECT_EQ(FindUnreadable(AccountDataPath("")), fault.Found) << fault.What;
    EXPECT_EQ(RemoveLeftDraftsAndFindUnreadable(), fault.Found) << fault.What;
    fault.Mend();
    EXPECT_EQ(ReadWholeFile(path), intact) << fault.What;
    EXPECT_EQ(model.Load().Id, 9) << fault.What;
    EXPECT_EQ(FindUnreadable(AccountDataPath("")), std::nullopt) << fault.What;
  }
  EXPECT_THAT(UnreadableCopiesOf(path), IsEmpty());
  EXPECT_THAT(SetAsideFiles::TakeUntold(), IsEmpty());

  // In a folder of many files, looked at side by side, the first found is the first that its listing names.
  const std::string many = AccountDataPath("Many");
  for (int file = 0; file < 10000; ++file) folder_.Write("AccountData/Many/" + std::to_string(file), "x");
  for (const char* file : {"1234", "8765"}) fs::permissions(many + "/" + file, fs::perms::none);
  std::string first;
  for (const auto& entry : fs::directory_iterator(many)) {
    if (entry.path().filename() == "1234" || entry.path().filename() == "8765") {
      first = entry.path().string();
      break;
    }
  }
  EXPECT_EQ(FindUnreadable(AccountDataPath("")), first);
  EXPECT_EQ(RemoveLeftDraftsAndFindUnreadable(), first);
  fs::remove_all(many);

  // A disk that fails far into a file, past what one read takes, is found too: the file is read through. What the
  // game reads up to the fault is never taken for the whole.
  const std::string large = AccountDataPath("Large.txt");
  WriteWholeFile(large, std::string(200 << 10, 'x'));
  PlainFileReader::FailReadsWhere([&](const std::string& read) { return read == large; });
  EXPECT_EQ(FindUnreadable(AccountDataPath("")), large);
  EXPECT_THAT([&] { ReadWholeFile(large); }, ThrowsMessage<UnreadableFileError>(large + ": Input/output error"));
  // But no further than the game reads any of the player's files: a fault past that is in a file that is damaged
  // anyway, however large it is.
  for (const auto& [bytes, isFound] :
       {std::pair{2 * kMostPlayerFileBytes - (128 << 10), true}, {2 * kMostPlayerFileBytes + (2 << 20), false}}) {
    fs::resize_file(large, bytes);
    EXPECT_EQ(FindUnreadable(AccountDataPath("")), isFound ? std::optional(large) : std::nullopt) << bytes;
  }
  PlainFileReader::FailReadsWhere({});
  EXPECT_EQ(FindUnreadable(AccountDataPath("")), std::nullopt);
  fs::remove(large);

  // Nor further, all files together, than a search reads: past it a file is only opened and its first block read,
  // so that a folder of large files that no game wrote costs little more than opening them. The files at the top are
  // looked at before those of the folders below it.
  const std::string deep = AccountDataPath("Deep/Large.txt");
  WriteWholeFile(deep, std::string(200 << 10, 'x'));
  PlainFileReader::FailReadsWhere([&](const std::string& read) { return read == deep; });
  for (const auto& [largeFiles, isFound] : {std::pair{0, true}, {1, true}, {8, false}}) {
    for (int file = 0; file < largeFiles; ++file) {
      const std::string foreign = AccountDataPath(Format("Foreign{0}.bin", file));
      WriteWholeFile(foreign, "");
      fs::resize_file(foreign, kMostSearchedBytes / 8);
    }
    EXPECT_EQ(FindUnreadable(AccountDataPath("")), isFound ? std::optional(deep) : std::nullopt) << largeFiles;
    EXPECT_EQ(RemoveLeftDraftsAndFindUnreadable(), isFound ? std::optional(deep) : std::nullopt) << largeFiles;
    for (int file = 0; file < largeFiles; ++file) fs::remove(AccountDataPath(Format("Foreign{0}.bin", file)));
  }
  PlainFileReader::FailReadsWhere({});
  fs::remove_all(AccountDataPath("Deep"));

  // What was set aside is never read again, so it stops nothing.
  WriteWholeFile(path + ".unreadable-1", "damaged");
  fs::permissions(path + ".unreadable-1", fs::perms::none);
  EXPECT_EQ(FindUnreadable(AccountDataPath("")), std::nullopt);
}

// A damaged file that can't be moved aside, on a disk that answers the move EIO or ESTALE, stays in its place: the
// failure is told as a save's, its defaults are read, and nothing writes over it or removes it until it has been moved
// aside, as the next read, save, removal or try again does once the disk is mended, naming it then as any file set
// aside. A name already waiting to be told stays so through the failure.
TEST_F(FilesTest, ADamagedFileThatCantBeMovedAsideIsWrittenOverByNothingUntilItIs) {
  namespace fs = std::filesystem;
  const TxtModel<Offer> model("Offer.txt", FileForm::Items, {.Id = 5});
  const std::string path = model.GetFilePath();
  const std::string first = "damaged before\n";
  const std::string damaged = "damaged\n{\"Items\":[{\"Id\":9}]}\n";
  std::vector<Heard> heard;
  const SaveFailureListener listener([&](const SaveError& failure) {
    heard.push_back({failure.Fault(), failure.Place(), failure.SystemWords()});
  });
  const std::pair<const char*, std::function<void()>> mends[] = {
      {"read again", [&] { EXPECT_EQ(model.Load().Id, 5); }},
      {"saved", [&] { model.Save({.Id = 7}); }},
      {"removed", [&] { model.DeleteFile(); }},
      {"tried again", [] { EXPECT_TRUE(LocalFile::SetAsideThoseKeptInPlace()); }},
  };
  for (const int fault : {EIO, ESTALE}) {
    for (const auto& [how, mend] : mends) {
      SCOPED_TRACE(Format("{0}, {1}", std::strerror(fault), how));
      for (const std::string& copy : UnreadableCopiesOf(path)) fs::remove(copy);
      SetAsideFiles::TakeUntold();
      // Set aside once already, and not yet told.
      folder_.Write("AccountData/Offer.txt", first);
      model.Load();
      folder_.Write("AccountData/Offer.txt", damaged);
      heard.clear();
      {
        const MovesAsideFail failing(fault);
        EXPECT_EQ(model.Load().Id, 5);
        EXPECT_EQ(model.TryLoad(), std::nullopt);
        EXPECT_THROW(model.Save({.Id = 6}), SaveError);
        EXPECT_THROW(model.Update([](Offer& offer) { offer.Id = 6; }), SaveError);
        EXPECT_THROW(model.AppendLine("x"), SaveError);
        EXPECT_THROW(model.DeleteFile(), SaveError);
        EXPECT_FALSE(LocalFile::SetAsideThoseKeptInPlace());
        EXPECT_EQ(ReadWholeFile(path), damaged);
        EXPECT_THAT(UnreadableCopiesOf(path), ElementsAre(path + ".unreadable-1"));
        EXPECT_THAT(SetAsideFiles::Untold(), ElementsAre("Offer.txt"));
      }
      ASSERT_FALSE(heard.empty());
      EXPECT_EQ(heard.front(), (Heard{SaveFault::Other, AccountDataFolder(), std::strerror(fault)}));
      mend();
      ASSERT_THAT(UnreadableCopiesOf(path), ElementsAre(path + ".unreadable-1", path + ".unreadable-2"));
      EXPECT_EQ(ReadWholeFile(path + ".unreadable-1"), first);
      EXPECT_EQ(ReadWholeFile(path + ".unreadable-2"), damaged);
      EXPECT_THAT(SetAsideFiles::TakeUntold(), ElementsAre("Offer.txt"));
      EXPECT_TRUE(LocalFile::SetAsideThoseKeptInPlace());
      EXPECT_EQ(model.Load().Id, std::string_view(how) == "saved" ? 7 : 5);
      EXPECT_THAT(UnreadableCopiesOf(path), testing::SizeIs(2));
      EXPECT_THAT(SetAsideFiles::TakeUntold(), IsEmpty());
    }
  }
  // Once what was kept in its place is gone, or another file stands there, as one that its player mended, nothing of
  // it is set aside.
  for (const bool isRemoved : {true, false}) {
    SCOPED_TRACE(isRemoved ? "removed" : "mended");
    folder_.Write("AccountData/Offer.txt", damaged);
    {
      const MovesAsideFail failing(EIO);
      model.Load();
    }
    if (isRemoved) {
      fs::remove(path);
    } else {
      folder_.Write("AccountData/Offer.txt", "{\"Items\":[{\"Id\":8}]}\n");
    }
    const std::size_t copies = UnreadableCopiesOf(path).size();
    EXPECT_TRUE(LocalFile::SetAsideThoseKeptInPlace());
    EXPECT_EQ(model.Load().Id, isRemoved ? 5 : 8);
    model.Save({.Id = 8});
    EXPECT_EQ(UnreadableCopiesOf(path).size(), copies);
    EXPECT_THAT(SetAsideFiles::TakeUntold(), IsEmpty());
  }
}

// A nest of folders one inside another, far deeper than a path can name, each made from the one above it. The game
// names each of its files by its path, so the start's walk goes down it only as deep as a path names a file: there
// it finds a file that can't be read and removes a draft that a killed game left, as anywhere, and below it passes
// over the same two, which no game could have written. A removal walks it to its bottom. Each walk goes down in a
// process allowed few descriptors at once: a walk that held one a level, or called itself a level, fails there. A link
// at the deepest level walked is never followed.
TEST_F(FilesTest, ANestDeeperThanAPathCanNameIsWalkedAsDeepAsThePathOfAFileWithFewDescriptors) {
  namespace fs = std::filesystem;
  constexpr int kDepth = 5000;
  constexpr std::string_view kDraft = "Mail.txt.draft-0123456789abcdef";
  const std::string outside = folder_.Write("outside/Mail.txt.draft-0123456789abcdef", "outside\n");
  fs::last_write_time(outside, fs::file_time_type::clock::now() - kLeftDraftAge - std::chrono::minutes(1));
  const std::string nest = AccountDataPath("Nest");
  const int bottom = PlantNest(nest, kDepth);
  // The deepest level of the nest, each a folder "d", whose draft a path names.
  const int named = (PATH_MAX - 1 - static_cast<int>(PlaceOf(nest).Name.size() + 1 + kDraft.size())) / 2;
  ASSERT_LT(named, kDepth);
  std::string namedPath = nest;
  int deepest = open(nest.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (int level = 0; level < named; ++level) {
    const int below = openat(deepest, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close(deepest);
    deepest = below;
    namedPath += "/d";
  }
  const std::time_t old = std::time(nullptr) - std::chrono::seconds(kLeftDraftAge).count() - 60;
  const timespec times[] = {{.tv_sec = old, .tv_nsec = 0}, {.tv_sec = old, .tv_nsec = 0}};
  for (const int folder : {deepest, bottom}) {
    for (const char* name : {"Mail.txt", kDraft.data()}) {
      const int file = openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      EXPECT_EQ(write(file, "left\n", 5), 5);
      close(file);
    }
    fchmodat(folder, "Mail.txt", 0, 0);
    utimensat(folder, kDraft.data(), times, 0);
  }
  ASSERT_EQ(symlinkat(folder_.PathOf("outside").c_str(), deepest, "Outside"), 0);
  const auto isThere = [&](int folder, const char* name) {
    return faccessat(folder, name, F_OK, AT_SYMLINK_NOFOLLOW) == 0;
  };
  const auto withFewDescriptors = WithFewDescriptors;
  const WithoutRightToReadAnyFile withoutRoot;

  // Named by its path, where it is found again as Try Again looks.
  EXPECT_EXIT(withFewDescriptors([&] {
                const std::optional<std::string> found = FindUnreadable(AccountDataPath(""));
                std::fprintf(stderr, "%s\n", found ? found->c_str() : "none");
                return found == namedPath + "/Mail.txt" && FindUnreadable(*found) && FindUnreadable(nest) == found;
              }),
              testing::ExitedWithCode(0), "");
  fchmodat(deepest, "Mail.txt", 0600, 0);
  EXPECT_EXIT(withFewDescriptors([&] { return !FindUnreadable(AccountDataPath("")) && !FindUnreadable(nest); }),
              testing::ExitedWithCode(0), "");

  EXPECT_EXIT(withFewDescriptors([] { return !RemoveLeftDraftsAndFindUnreadable(); }), testing::ExitedWithCode(0), "");
  EXPECT_FALSE(isThere(deepest, kDraft.data()));
  EXPECT_TRUE(isThere(deepest, "Mail.txt"));
  EXPECT_TRUE(isThere(bottom, kDraft.data()));
  EXPECT_EQ(folder_.Read("outside/Mail.txt.draft-0123456789abcdef"), "outside\n");

  EXPECT_EXIT(withFewDescriptors([&] { return !RemoveFolder(nest, Links::Refused); }), testing::ExitedWithCode(0), "");
  close(deepest);
  close(bottom);
  EXPECT_FALSE(fs::exists(fs::symlink_status(nest)));
  EXPECT_EQ(folder_.Read("outside/Mail.txt.draft-0123456789abcdef"), "outside\n");
}

// A folder of thousands of folders, looked at side by side, each looked into one at a time, in a process allowed few
// descriptors at once: the empty ones cost little, and what is not, a folder that can't be looked into among them or
// one that holds a draft that a killed game left, is walked as any other.
TEST_F(FilesTest, ManyFoldersInOneAreLookedAtSideBySideWithFewDescriptors) {
  namespace fs = std::filesystem;
  const std::string wide = AccountDataPath("Wide");
  for (int folder = 0; folder < 3000; ++folder) fs::create_directories(wide + "/" + std::to_string(folder));
  const std::string closed = wide + "/1234";
  fs::permissions(closed, fs::perms::none);
  const std::string draft = folder_.Write("AccountData/Wide/2345/Mail.txt.draft-0123456789abcdef", "left\n");
  fs::last_write_time(draft, fs::file_time_type::clock::now() - kLeftDraftAge - std::chrono::minutes(1));
  const WithoutRightToReadAnyFile withoutRoot;

  EXPECT_EXIT(WithFewDescriptors([&] { return FindUnreadable(AccountDataPath("")) == closed; }),
              testing::ExitedWithCode(0), "");
  EXPECT_EXIT(WithFewDescriptors([&] { return RemoveLeftDraftsAndFindUnreadable() == closed; }),
              testing::ExitedWithCode(0), "");
  EXPECT_FALSE(fs::exists(draft));
  fs::permissions(closed, fs::perms::owner_all);
  folder_.Write("AccountData/Wide/2345/Mail.txt.draft-0123456789abcdef", "left\n");
  fs::last_write_time(draft, fs::file_time_type::clock::now() - kLeftDraftAge - std::chrono::minutes(1));
  EXPECT_EXIT(WithFewDescriptors([] { return !RemoveLeftDraftsAndFindUnreadable(); }), testing::ExitedWithCode(0), "");
  EXPECT_FALSE(fs::exists(draft));
  EXPECT_EXIT(WithFewDescriptors([&] { return !RemoveFolder(wide, Links::Refused); }), testing::ExitedWithCode(0), "");
  EXPECT_FALSE(fs::exists(wide));
}

// The names not yet told are kept in a file of their own, so that a start killed before it tells them leaves them to
// the next, until they are told. A line that names no copy kept aside is not told, and whatever stands unreadable in
// the list's own place is set aside and named as any other file.
TEST_F(FilesTest, NamesNotYetToldOutliveTheStartThatSetTheirFilesAside) {
  namespace fs = std::filesystem;
  const LocalFile offer("Sub/Offer.txt");
  const LocalFile list("List.txt");
  const std::string untold = AccountDataPath("UntoldSetAsideFiles.txt");
  const auto occupy = [](const std::string& path) {
    fs::remove(path);
    WriteWholeFile(path + "/kept", "kept");
  };
  SetAsideFiles::TakeUntold();
  const LogCapture log;

  occupy(offer.GetFilePath());
  occupy(list.GetFilePath());
  offer.ReadLines();
  list.ReadLines();
  SetAsideFiles::Reload();
  EXPECT_THAT(SetAsideFiles::Untold(), ElementsAre("Sub/Offer.txt", "List.txt"));
  SetAsideFiles::Told({"Sub/Offer.txt"});
  SetAsideFiles::Reload();
  EXPECT_THAT(SetAsideFiles::Untold(), ElementsAre("List.txt"));

  WriteWholeFile(untold, "List.txt\n\n\xff\x01garbled\nList.txt\nMail.txt\n../List.txt\n");
  SetAsideFiles::Reload();
  EXPECT_THAT(SetAsideFiles::Untold(), ElementsAre("List.txt"));
  EXPECT_EQ(ReadWholeFile(untold), "List.txt\n");

  // However many names a list gives, each folder is listed once for them.
  std::string names;
  for (int name = 0; name < 50; ++name) names += Format("Sub/{0}.txt\nSub/Offer.txt\n", name);
  WriteWholeFile(untold, names);
  CountListingsOf(AccountDataPath("Sub"));
  SetAsideFiles::Reload();
  EXPECT_THAT(SetAsideFiles::Untold(), ElementsAre("Sub/Offer.txt"));
  EXPECT_EQ(ListingsCounted(), 1);
  SetAsideFiles::Told({"Sub/Offer.txt"});

  occupy(untold);
  SetAsideFiles::Reload();
  EXPECT_THAT(SetAsideFiles::Untold(), ElementsAre("UntoldSetAsideFiles.txt"));
  EXPECT_EQ(ReadWholeFile(untold + ".unreadable-1/kept"), "kept");
  EXPECT_EQ(ReadWholeFile(untold), "UntoldSetAsideFiles.txt\n");
  EXPECT_THAT(SetAsideFiles::TakeUntold(), ElementsAre("UntoldSetAsideFiles.txt"));
  SetAsideFiles::Reload();
  EXPECT_THAT(SetAsideFiles::Untold(), IsEmpty());
  EXPECT_FALSE(fs::exists(untold));
}

// A read counts what it reads, since a size can lie: past the most that a file of its kind holds, the file is damaged,
// set aside and named as one that can't be read, and its defaults are written.
TEST_F(FilesTest, AFileIsReadNoFurtherThanTheMostOfItsKind) {
  const std::string path = folder_.Write("a.txt", std::string(kMostLineBytes, 'x'));
  EXPECT_EQ(ReadWholeFile(path, kMostLineBytes).size(), kMostLineBytes);
  folder_.Write("a.txt", std::string(kMostLineBytes + 1, 'x'));
  EXPECT_THAT([&] { ReadWholeFile(path, kMostLineBytes); },
              ThrowsMessage<FileError>(path + " holds more than 4096 bytes"));
  EXPECT_THROW(FileLoader::LoadFile(path, kMostLineBytes), FileError);

  // A text is a short line; a record is not.
  const TxtModel<std::string> line("Line.txt", FileForm::Bare, "default");
  const TxtModel<Offer> offer("Sub/Offer.txt", FileForm::Items, {.Id = 5});
  offer.Save({.Id = 6, .Name = std::string(2 * kMostLineBytes, 'n')});
  EXPECT_EQ(offer.Load().Id, 6);
  SetAsideFiles::TakeUntold();
  const LogCapture log;
  line.Save(std::string(kMostLineBytes, 'x'));
  EXPECT_EQ(line.Load(), "default");
  EXPECT_EQ(ReadWholeFile(line.GetFilePath() + ".unreadable-1").size(), kMostLineBytes + 1);

  for (const auto plant : {PlantHugeFile, PlantEndlessLink}) {
    plant(line.GetFilePath());
    plant(offer.GetFilePath());
    EXPECT_EQ(line.Load(), "default");
    EXPECT_EQ(offer.Load().Id, 5);
    EXPECT_EQ(line.Load(), "default");
    EXPECT_EQ(offer.Load().Id, 5);
  }
  EXPECT_EQ(UnreadableCopiesOf(line.GetFilePath()).size(), 3u);
  EXPECT_EQ(UnreadableCopiesOf(offer.GetFilePath()).size(), 2u);
  EXPECT_THAT(SetAsideFiles::TakeUntold(), ElementsAre("Line.txt", "Sub/Offer.txt"));
  EXPECT_THAT(log.Lines(),
              Contains(HasSubstr("Cannot read Line.txt (" + line.GetFilePath() + " holds more than 4096 bytes)")));
}

// Each kind is bound near what the game writes in it, with room to spare, so that a folder of files just under their
// bounds still costs a start little: a feature's own record, of which the game writes under 2 KB, and what a server
// sent, of which it keeps up to 52 KB.
TEST_F(FilesTest, EachKindOfFileIsBoundNearWhatTheGameWritesInIt) {
  const TxtModel<Offer> own("Own.txt", FileForm::Items, {.Id = 5});
  const TxtModel<Offer> answer("Protocol/Answer.txt", FileForm::Items, {.Id = 5}, kMostKeptAnswerBytes);
  const TxtModel<Offer> enciphered("Protocol/Enciphered.txt", FileForm::EncryptedItems, {.Id = 5},
                                   kMostKeptAnswerBytes);
  const struct {
    const TxtModel<Offer>& File;
    std::size_t ReadBytes;
    std::size_t SetAsideBytes;
  } kinds[] = {
      {own, 32 << 10, 1 << 20},
      {answer, 512 << 10, 2 << 20},
      {enciphered, 512 << 10, 2 << 20},
  };
  for (const auto& [file, readBytes, setAsideBytes] : kinds) {
    file.Save({.Id = 6, .Name = std::string(readBytes, 'n')});
    EXPECT_EQ(file.Load().Id, 6) << file.GetFilePath();
    file.Save({.Id = 7, .Name = std::string(setAsideBytes, 'n')});
    EXPECT_EQ(file.Load().Id, 5) << file.GetFilePath();
    EXPECT_EQ(UnreadableCopiesOf(file.GetFilePath()).size(), 1u) << file.GetFilePath();
  }
  EXPECT_THAT(SetAsideFiles::TakeUntold(), ElementsAre("Own.txt", "Protocol/Answer.txt", "Protocol/Enciphered.txt"));
}

// A FIFO, a socket or a device in a file's place is damaged: it is never opened, which for a FIFO would wait for a
// writer, and in a player's file's place it is set aside and named, and the defaults are written.
TEST_F(FilesTest, OnlyAPlainFileIsOpened) {
  const std::string path = folder_.PathOf("a.txt");
  const TxtModel<Offer> offer("Sub/Offer.txt", FileForm::Items, {.Id = 5});
  SetAsideFiles::TakeUntold();
  const LogCapture log;
  for (const NotAFile kind : kNotFiles) {
    {
      const PlantedNotAFile planted(path, kind);
      EXPECT_THAT([&] { ReadWholeFile(path); }, ThrowsMessage<FileError>(path + ": not a plain file")) << NameOf(kind);
      EXPECT_THROW(FileLoader::LoadFile(path), FileError) << NameOf(kind);
      EXPECT_EQ(PlainFileReader(path).Error(), NotPlainFileError()) << NameOf(kind);
      EXPECT_FALSE(planted.WasOpened()) << NameOf(kind);
    }
    const PlantedNotAFile planted(offer.GetFilePath(), kind);
    EXPECT_EQ(offer.Load().Id, 5) << NameOf(kind);
    EXPECT_EQ(offer.Load().Id, 5) << NameOf(kind);
    EXPECT_FALSE(planted.WasOpened()) << NameOf(kind);
  }
  EXPECT_EQ(UnreadableCopiesOf(offer.GetFilePath()).size(), std::size(kNotFiles));
  EXPECT_THAT(SetAsideFiles::TakeUntold(), ElementsAre("Sub/Offer.txt"));

  // What opens nothing says why, as `open` would have.
  std::filesystem::remove(path);
  EXPECT_EQ(PlainFileReader(path).Error(), std::errc::no_such_file_or_directory);
  folder_.Write("a.txt", "plain");
  PlainFileReader plain(path);
  std::string bytes(8, '\0');
  EXPECT_EQ(plain.Read(bytes.data(), bytes.size()), 5u);
  EXPECT_FALSE(plain.Error());
}

TEST_F(FilesTest, ATableReadsItsColumnsInRecordOrderAndLogsAMissingKey) {
  DefineTable<Offer, &Offer::Id> table;
  table.Load(folder_.Write("t.csv", "id,name,tier,amount\n7,First,High,1.5,extra\n\n8,,0,2\n7,Again,Low,0\n"));
  ASSERT_EQ(table.Rows().size(), 3u);
  EXPECT_EQ(ToJson(*table.Find(7)), R"({"Id":7,"Name":"First","Price":{"Tier":1,"Amount":1.5}})");
  EXPECT_EQ(table.GetOrFirst(8, "none").Id, 8);
  EXPECT_EQ(table.GetOrFirst(1, "No offer {0}").Id, 7);
  EXPECT_EQ(table.GetOrBlank(2, "No offer {0}").Id, 0);
  EXPECT_THAT(log_.Lines(), ElementsAre("No offer 1", "No offer 2"));
}

TEST_F(FilesTest, ABadRowStopsTheTableAndNamesItsLine) {
  for (const std::string row : {"2,Short", "x,Name,Low,1", "2,Name,Middle,1", " "}) {
    DefineTable<Offer> table;
    const std::string path = folder_.Write("t.csv", "header\n1,A,Low,1\n" + row + "\n3,C,Low,1\n");
    EXPECT_THAT([&] { table.Load(path); }, ThrowsMessage<FileError>(HasSubstr("t.csv:3: "))) << row;
    EXPECT_EQ(table.Rows().size(), 1u);
  }
  EXPECT_THROW(CsvTableLoader::Load(folder_.Write("empty.csv", "")), FileError);
}

TEST_F(FilesTest, TheStrictReadersRejectBlankLinesAndRepeats) {
  EXPECT_THAT(CSVLoader::LoadCSVFile(folder_.Write("a.csv", "h\n1\n\n")), ElementsAre("h", "1"));
  EXPECT_THAT(CSVLoader::LoadCSVFile(folder_.Write("a.csv", "h\n,,")), ElementsAre("h", ",,"));
  EXPECT_THROW(CSVLoader::LoadCSVFile(folder_.Write("a.csv", "h\n,,\n1")), FileError);

  RawSerialValueSetTable table = RawSerialValueSetLoader::Load(folder_.Write("s.csv", "h\n1,a,b\n2,c\n"));
  EXPECT_EQ(table.GetValueSet(0), nullptr);
  EXPECT_THROW(table.GetValueSet(2), std::out_of_range);
  EXPECT_THAT([&] { table.AddNewSet("1,x,y"); },
              ThrowsMessage<std::invalid_argument>("Can't add exist serialValueSet Index :1 Set :x ,y"));

  XMLParser settings;
  settings.SetFilePath(folder_.Write("s.xml", R"(<Settings><Filed key="a" value="1"/><Filed key="a"/></Settings>)"));
  EXPECT_THROW(settings.Load(), FileError);
  EXPECT_EQ(settings.GetValue("a"), "1");
}

class EncryptionTest : public testing::Test {
 protected:
  EncryptionTest() { SetKey_("12345678"); }
  ~EncryptionTest() override { SetKey_(previous_); }
  static void SetKey_(const std::string& key) { setenv(EncryptionTool::kKeyVariable, key.c_str(), 1); }

  std::string previous_ = std::getenv(EncryptionTool::kKeyVariable);
};

// The expected texts come from `openssl enc -des-cbc`.
TEST_F(EncryptionTest, MatchesSingleDes) {
  EXPECT_EQ(EncryptionTool::Encrypt(R"({"Items":["雪"]})"), "QijN9bPncwqpeNl7Nj5aO+1LRAGd4Ca4");
  EXPECT_EQ(MakeRequestCode(DateTime(2024, 3, 23, 13, 40, 51), "p1", AuthCodeSystemType::LvUpHero, "42"), "qpB85A==");
  for (size_t length = 0; length <= 24; ++length) {
    const std::string text(length, 'z');
    EXPECT_EQ(EncryptionTool::Decrypt(EncryptionTool::Encrypt(text)), text);
  }
}

TEST_F(EncryptionTest, DamagedDataAndABadKeyAreErrors) {
  for (const char* damaged : {"", "=", "====", "not base64!", "AAAA", "AAAAAAAAAAA="}) {
    EXPECT_THROW(EncryptionTool::Decrypt(damaged), std::runtime_error) << damaged;
  }
  for (const char* key : {"", "1234567", "1234567x"}) {
    SetKey_(key);
    EXPECT_FALSE(EncryptionTool::HasKey());
    EXPECT_THROW(EncryptionTool::Encrypt("x"), std::runtime_error);
  }
}

}  // namespace
}  // namespace zandrel
