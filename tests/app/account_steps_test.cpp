// The account and the clock, filled from the local server.
#include "app/model/account_steps.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <system_error>
#include <tuple>
#include <vector>

#include "app/account_modules.h"
#include "app/game_time_facade.h"
#include "app/login/login_gates.h"
#include "app/logout_observer.h"
#include "app/model/account_handover.h"
#include "app/model/account_info.h"
#include "app/model/device_id.h"
#include "app/model/game_clock.h"
#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "devserver/core/extreme_values.h"
#include "devserver/core/local_server.h"
#include "driver/driver.h"
#include "engine/app/app.h"
#include "engine/app/device.h"
#include "engine/base/paths.h"
#include "engine/base/plain_file.h"
#include "framework/files/files.h"
#include "framework/files/txt_model.h"
#include "framework/text/format.h"
#include "net/lanes.h"
#include "tests/support/server_test.h"
#include "tests/support/untrusted_files.h"

namespace zandrel {
namespace {

class AccountSteps : public ServerTest {
 protected:
  AccountSteps() {
    EnterScene();
    Get<AccountInfo>().SetPlayerId(player_.Id());
  }

  void EnterScene() {
    NewScene();
    AccountDataModule(*kernel_);
    TimeModule(*kernel_);
  }

  template <class T>
  T& Get() {
    return kernel_->Get<T>();
  }

  App app_{{.DataFolder = folder_.PathOf("device")}};
  int callbacks_ = 0;
};

TEST_F(AccountSteps, FillTheAccount) {
  auto& profile = player_.State<devserver::Profile>();
  profile = {.Name = "Ada", .AvatarID = 9, .ModifyCount = 2, .Lv = 4, .Exp = 30};
  player_.State<devserver::Wallet>().Credits = 123;
  ASSERT_TRUE(RunStep<GetPlayerNameQueueCommand>());
  ASSERT_TRUE(RunStep<GetMasterInfoQueueCommand>());
  ASSERT_TRUE(RunStep<GetPlayerCurrencyQueueCommand>());

  const AccountInfo& account = Get<AccountInfo>();
  EXPECT_EQ(account.Name, "Ada");
  EXPECT_EQ(account.ModifyCount, 2);
  EXPECT_EQ(account.FriendInviteCode, player_.Tag());
  EXPECT_EQ(account.AvatarId, 0);
  EXPECT_EQ(account.PlayerLv, 4);
  EXPECT_EQ(account.Exp, 30);
  EXPECT_EQ(account.CurrentCredits, 123);
}

TEST_F(AccountSteps, TheNextSceneReadsTheCapsFromTheirFile) {
  ASSERT_TRUE(RunStep<GetCurrencyDefineQueueCommand>());
  const int cap = Get<CurrencyDefineProtocolModel>().GetMaxCurrency(CurrencyType::Materia);
  ASSERT_GT(cap, 0);
  EnterScene();
  Get<GetCurrencyDefineQueueCommand>().Load();
  EXPECT_EQ(Get<CurrencyDefineProtocolModel>().GetMaxCurrency(CurrencyType::Materia), cap);
}

TEST_F(AccountSteps, ARecordedAccountIsHandedOverWithoutACall) {
  Get<RecordLoginAccountTool>().RecordAccountInfo(Get<AccountInfo>());
  EnterScene();
  Get<AccountInfoCommandHandler>().RegisterOnReceivedAccount([&] { ++callbacks_; });
  Get<AccountInfoCommandHandler>().CheckSendProtocol();
  EXPECT_EQ(callbacks_, 1);
  EXPECT_EQ(Get<AccountInfo>().PlayerId(), player_.Id());
  server_.Settle();
  EXPECT_EQ(CountRequests("GetPlayerID"), 0);
}

TEST_F(AccountSteps, WithoutARecordTheDevicesAccountIsAskedFor) {
  const std::string guest = Call<CreateAccountCommand>({.DeviceID = Get<DeviceIDParser>().GetDeviceID()}).PlayerID;
  EnterScene();
  Get<AccountInfoCommandHandler>().RegisterOnReceivedAccount([&] { ++callbacks_; });
  Get<AccountInfoCommandHandler>().CheckSendProtocol();
  EXPECT_EQ(callbacks_, 0);
  server_.Settle();
  EXPECT_EQ(callbacks_, 1);
  EXPECT_EQ(Get<AccountInfo>().PlayerId(), guest);
  EXPECT_FALSE(Get<AccountInfo>().IsBoundThirdParty());
}

// An id that no player can have is not kept: every call made with it would be turned down. The read fails, waits for
// the connection panel and goes out again.
TEST_F(AccountSteps, APlayerIdNoPlayerCanHaveIsReadAgain) {
  const std::string guest = Call<CreateAccountCommand>({.DeviceID = Get<DeviceIDParser>().GetDeviceID()}).PlayerID;
  Get<AccountInfo>().SetPlayerId("");
  server_.SetFault("GetPlayerID", {devserver::Fault::Kind::Extreme, static_cast<double>(devserver::Extreme::Huge)});
  EXPECT_FALSE(RunStep<GetPlayerIDQueueCommand>());
  EXPECT_EQ(Get<AccountInfo>().PlayerId(), "");
  EXPECT_FALSE(Get<AccountInfo>().IsBlocked);
  ASSERT_EQ(errors_.Lines().size(), 1u);
  EXPECT_NE(errors_.Lines()[0].find("GetPlayerID InvokePackageEvent Error: PlayerID of 4000 characters"),
            std::string::npos);
  ASSERT_EQ(Get<ProtocolLanes>().CountFailedRequests(), 1);
  Get<ProtocolLanes>().RecoverFailedRequests();
  server_.Settle();
  EXPECT_EQ(Get<AccountInfo>().PlayerId(), guest);
  EXPECT_EQ(CountRequests("GetPlayerID"), 2);
}

TEST_F(AccountSteps, ABoundDeviceIdCountsOnlyOnceRecorded) {
  const DeviceIDParser& ids = Get<DeviceIDParser>();
  const std::string device = app_.GetDevice().DeviceId();
  const std::string bound = ids.GetBindingDeviceID(BindAccountType::Google, "abX-_cd-_-0123456789012");
  EXPECT_EQ(bound, device + "-G-abc-01234567890");
  EXPECT_EQ(ids.GetDeviceID(), device + "-None");
  ids.RecordDeviceId(bound);
  EnterScene();
  EXPECT_EQ(Get<DeviceIDParser>().GetDeviceID(), bound);
  Get<DeviceIDParser>().RecordDeviceId("damaged");
  EXPECT_EQ(Get<DeviceIDParser>().GetDeviceID(), device + "-None");
}

// The record of the device's id carries a check: one flipped bit anywhere in it is never taken for another id, but set
// aside and named, and the device signs in as its guest. A record written before the check is read as it was, and
// written again with its check.
TEST_F(AccountSteps, ADamagedDeviceIdIsSetAsideAndTheDeviceSignsInAsItsGuest) {
  const DeviceIDParser& ids = Get<DeviceIDParser>();
  const std::string guest = app_.GetDevice().DeviceId() + "-None";
  const std::string bound = ids.GetBindingDeviceID(BindAccountType::Google, "JM-user");
  const std::string path = AccountDataPath("DeviceIDRecord.txt");
  WriteWholeFile(path, bound + "\n");
  EXPECT_EQ(ids.GetDeviceID(), bound);
  const std::string intact = ReadWholeFile(path);
  ids.RecordDeviceId(bound);
  EXPECT_EQ(ReadWholeFile(path), intact);
  EXPECT_EQ(ids.GetDeviceID(), bound);
  SetAsideFiles::TakeUntold();
  for (std::size_t bit = 0; bit < intact.size() * 8; ++bit) {
    std::string damaged = intact;
    damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
    WriteWholeFile(path, damaged);
    ASSERT_EQ(ids.GetDeviceID(), guest) << "bit " << bit;
    ASSERT_EQ(SetAsideFiles::TakeUntold(), std::vector<std::string>{"DeviceIDRecord.txt"}) << "bit " << bit;
  }
  EXPECT_EQ(ids.GetDeviceID(), guest);
  EXPECT_EQ(UnreadableCopiesOf(path).size(), intact.size() * 8);
}

// Whatever stands in the place of the device's ids is read no further than an id can reach, however large it says it
// is or however long it reads: the record is set aside and the device signs in as its guest, and its own id, which
// holds no account, is drawn anew.
TEST_F(AccountSteps, AHugeOrEndlessDeviceIdIsReadNoFurtherThanAnId) {
  const DeviceIDParser& ids = Get<DeviceIDParser>();
  const std::string guest = app_.GetDevice().DeviceId() + "-None";
  const std::string record = AccountDataPath("DeviceIDRecord.txt");
  const std::string own = DataFolder() + "/device-id";
  SetAsideFiles::TakeUntold();
  for (const auto plant : {PlantHugeFile, PlantEndlessLink}) {
    plant(record);
    EXPECT_EQ(ids.GetDeviceID(), guest);
    EXPECT_EQ(SetAsideFiles::TakeUntold(), std::vector<std::string>{"DeviceIDRecord.txt"});
    EXPECT_EQ(ids.GetDeviceID(), guest);
    plant(own);
    const std::string drawn = HeadlessDevice().DeviceId();
    EXPECT_THAT(drawn, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(ReadWholeFile(own), drawn + "\n");
    EXPECT_EQ(HeadlessDevice().DeviceId(), drawn);
  }
  EXPECT_EQ(UnreadableCopiesOf(record).size(), 2u);
}

// The ids that find the player's account stand there but can't be read, for want of rights, through a link that leads
// back to itself or on a disk that fails midway through them: they are not missing, so no id takes their place. The
// start finds them, asking for one throws, recording one is refused, nothing is set aside, and once mended both read as
// they were.
TEST_F(AccountSteps, AnIdThatCantBeReadIsNeverReplaced) {
  namespace fs = std::filesystem;
  const DeviceIDParser& ids = Get<DeviceIDParser>();
  const std::string bound = ids.GetBindingDeviceID(BindAccountType::Google, "ann");
  ids.RecordDeviceId(bound);
  const std::string record = AccountDataPath("DeviceIDRecord.txt");
  const std::string own = IDevice::DeviceIdPath();
  const std::string id = HeadlessDevice().DeviceId();
  const std::string recorded = ReadWholeFile(record);
  SetAsideFiles::TakeUntold();
  SetRightToReadAnyFile(false);
  for (const std::string& path : {record, own}) {
    for (const std::string_view fault : {"without rights", "a link loop", "a failing disk"}) {
      if (fault == "a link loop") {
        fs::rename(path, path + ".kept");
        PlantLinkLoop(path);
      } else if (fault == "a failing disk") {
        PlainFileReader::FailReadsWhere([&path](const std::string& read) { return read == path; });
      } else {
        fs::permissions(path, fs::perms::none);
      }
      EXPECT_EQ(FindUnreadablePlayerFile(), path) << fault;
      if (path == record) {
        EXPECT_THROW(ids.GetDeviceID(), UnreadableFileError) << fault;
        EXPECT_THROW(ids.RecordDeviceId(ids.GetBindingVisitDeviceID()), UnreadableFileError) << fault;
      } else {
        EXPECT_THROW(HeadlessDevice().DeviceId(), std::system_error) << fault;
      }
      if (fault == "a link loop") {
        fs::remove(path);
        fs::rename(path + ".kept", path);
      } else if (fault == "a failing disk") {
        PlainFileReader::FailReadsWhere({});
      } else {
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
      }
      EXPECT_EQ(ids.GetDeviceID(), bound) << path << " " << fault;
      EXPECT_EQ(HeadlessDevice().DeviceId(), id) << path << " " << fault;
      EXPECT_EQ(ReadWholeFile(record), recorded);
      EXPECT_EQ(ReadWholeFile(own), id + "\n");
    }
  }
  SetRightToReadAnyFile(true);
  EXPECT_THAT(UnreadableCopiesOf(record), testing::IsEmpty());
  EXPECT_THAT(UnreadableCopiesOf(own), testing::IsEmpty());
  EXPECT_THAT(SetAsideFiles::TakeUntold(), testing::IsEmpty());
}

// Whatever stands in the device's own id and holds no id, a line of another kind, a folder, a FIFO, a socket or a
// device, is read without waiting, or not opened, and kept beside before a new id takes its place, since it may be an
// id that this build doesn't read.
TEST_F(AccountSteps, WhatHoldsNoDeviceIdIsKeptBesideTheNewOne) {
  namespace fs = std::filesystem;
  const std::string own = IDevice::DeviceIdPath();
  const LogCapture errors(LogLevelEnum::Error);
  const std::pair<const char*, std::function<void()>> plants[] = {
      {"another kind", [&] { WriteWholeFile(own, "device-7\n"); }},
      {"a folder",
       [&] {
         fs::remove(own);
         WriteWholeFile(own + "/kept", "kept");
       }},
      {"a FIFO",
       [&] {
         fs::remove(own);
         ASSERT_EQ(mkfifo(own.c_str(), 0600), 0);
       }},
      {"a socket", [&] { PlantedNotAFile(own, NotAFile::Socket); }},
      {"a device", [&] { PlantedNotAFile(own, NotAFile::Device); }},
  };
  int copy = 0;
  for (const auto& [what, plant] : plants) {
    plant();
    const std::string drawn = HeadlessDevice().DeviceId();
    EXPECT_THAT(drawn, testing::MatchesRegex("[0-9a-f]{32}")) << what;
    EXPECT_EQ(ReadWholeFile(own), drawn + "\n") << what;
    const std::string aside = Format("{0}.unreadable-{1}", own, ++copy);
    EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << what;
    EXPECT_EQ(HeadlessDevice().DeviceId(), drawn) << what;
  }
  EXPECT_EQ(ReadWholeFile(own + ".unreadable-1"), "device-7\n");
  EXPECT_EQ(ReadWholeFile(own + ".unreadable-2/kept"), "kept");
  EXPECT_TRUE(fs::is_fifo(own + ".unreadable-3"));
  EXPECT_TRUE(fs::is_socket(own + ".unreadable-4"));
  EXPECT_EQ(fs::read_symlink(own + ".unreadable-5"), "/dev/null");
  EXPECT_EQ(errors.Lines().size(), 5u);
}

// The device's own id damaged, whether the disk lets it be moved aside or not: the new id that takes its place signs in
// as a new guest, which the player hears of as of a damaged record, once, by the name of the file kept.
class DamagedOwnDeviceId : public AccountSteps, public testing::WithParamInterface<bool> {};

TEST_P(DamagedOwnDeviceId, IsToldByTheFileKept) {
  const bool isMoveRefused = GetParam();
  const std::string own = IDevice::DeviceIdPath();
  const LogCapture errors(LogLevelEnum::Error);
  WriteWholeFile(own, "damaged\n");
  SetAsideFiles::TakeUntold();
  if (isMoveRefused) {
    SetRightToReadAnyFile(false);
    ASSERT_EQ(chmod(DataFolder().c_str(), 0500), 0);
  }
  const std::string guest = Get<DeviceIDParser>().GetBindingVisitDeviceID();
  if (isMoveRefused) {
    ASSERT_EQ(chmod(DataFolder().c_str(), 0700), 0);
    SetRightToReadAnyFile(true);
  }
  EXPECT_THAT(guest, testing::MatchesRegex("[0-9a-f]{32}-None"));
  const std::string kept = isMoveRefused ? "device-id" : "device-id.unreadable-1";
  EXPECT_EQ(SetAsideFiles::TakeUntold(), std::vector<std::string>{kept});
  EXPECT_EQ(ReadWholeFile(DataFolder() + "/" + kept), "damaged\n");
  EXPECT_EQ(Get<DeviceIDParser>().GetBindingVisitDeviceID(), guest);
  EXPECT_THAT(SetAsideFiles::TakeUntold(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(MovedAsideOrRefused, DamagedOwnDeviceId, testing::Bool());

// Another user's file in the device's own id that holds no id is kept as it is, as any of the game's names keeps
// another user's: asking for the id tells it as a save that failed, by its name and whose it is, and no id is drawn in
// its place. Once it is the game's user's, it is kept beside and a new id takes its place.
TEST_F(AccountSteps, AnotherUsersFileThatHoldsNoDeviceIdIsToldAndKeptAsItIs) {
  namespace fs = std::filesystem;
  const DeviceIDParser& ids = Get<DeviceIDParser>();
  const std::string own = IDevice::DeviceIdPath();
  WriteWholeFile(own, "device-7\n");
  ASSERT_EQ(chown(own.c_str(), 65534, 65534), 0);
  std::vector<std::tuple<std::string, SaveFault, std::string>> heard;
  const SaveFailureListener listener(
      [&](const SaveError& failure) { heard.emplace_back(failure.Place(), failure.Fault(), failure.Owner()); });
  EXPECT_THROW(HeadlessDevice().DeviceId(), DeviceIdOfAnotherUser);
  EXPECT_THROW(ids.GetBindingVisitDeviceID(), SaveError);
  EXPECT_THAT(heard, testing::ElementsAre(std::tuple(own, SaveFault::OthersFile, "nobody")));
  EXPECT_EQ(ReadWholeFile(own), "device-7\n");
  EXPECT_THAT(UnreadableCopiesOf(own), testing::IsEmpty());
  ASSERT_EQ(chown(own.c_str(), geteuid(), getegid()), 0);
  const std::string drawn = HeadlessDevice().DeviceId();
  EXPECT_EQ(ReadWholeFile(own), drawn + "\n");
  EXPECT_EQ(ReadWholeFile(own + ".unreadable-1"), "device-7\n");
}

// The id is written through a draft of its own: a link where it was once written beside, at "device-id.tmp", is never
// written through, and the id drawn is a plain file of the game's.
TEST_F(AccountSteps, ANewDeviceIdIsNeverWrittenThroughALinkBesideIt) {
  namespace fs = std::filesystem;
  const std::string own = IDevice::DeviceIdPath();
  const std::string outside = folder_.PathOf("outside.txt");
  WriteWholeFile(outside, "outside\n");
  fs::create_directories(DataFolder());
  fs::remove(own);
  fs::create_symlink(outside, own + ".tmp");
  const std::string drawn = HeadlessDevice().DeviceId();
  EXPECT_EQ(ReadWholeFile(outside), "outside\n");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(own)));
  EXPECT_EQ(ReadWholeFile(own), drawn + "\n");
  EXPECT_TRUE(fs::is_symlink(own + ".tmp"));
}

TEST_F(AccountSteps, TheClockResyncsOnlyWhileAllowed) {
  GameTimeFacade& time = Get<GameTimeFacade>();
  time.RegisterOnReceivedTimeEvent([&] { ++callbacks_; });
  const auto resync = [&] {
    time.SendTimeProtocol();
    server_.Settle();
  };

  resync();
  EXPECT_EQ(CountRequests("GetServerTime"), 0);

  time.StartUpdateServerTime();
  resync();
  EXPECT_EQ(callbacks_, 1);
  EXPECT_EQ(Get<GameDateTimeRegulator>().GetAccuracyServerTime(), player_.Now());

  Get<LogoutObserver>().RegisterCheckReLoginEvent([] { return true; });
  resync();
  EXPECT_EQ(callbacks_, 1);

  time.StopUpdateServerTime();
  resync();
  EXPECT_EQ(CountRequests("GetServerTime"), 2);
}

}  // namespace
}  // namespace zandrel
