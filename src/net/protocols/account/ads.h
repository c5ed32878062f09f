// The bookkeeping of rewarded ads.
#pragma once

#include <string>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// Names its own PlayerID, where the two queries below use the shared PlayerRequest. RECORD repeats
// the members by name, so a rename has to be made in both places.
struct LogPlayerAdsErrorPackage {
  std::string PlayerID;
  int Type = 0;
  int ErrorCode = 0;
  std::string Reason;
  RECORD(PlayerID, Type, ErrorCode, Reason)
};
using LogPlayerAdsErrorResultPackage = ResultAnswer;
using LogPlayerAdsErrorCommand =
    Command<"LogPlayerAdsError", Server::App, LogPlayerAdsErrorPackage, LogPlayerAdsErrorResultPackage>;

using GetPlayerAdsInfoPackage = PlayerRequest;
// The answer of both GetPlayerAdsInfo and GetAdsEnableDownload, the latter through an alias: a
// field changed here changes for both calls. The two times are kept as plain text.
struct GetPlayerAdsInfoResultPackage {
  int Result = 0;
  int DownloadCount = 0;
  std::string LastTime;
  std::string HourTime;
  RECORD(Result, DownloadCount, LastTime, HourTime)
};
using GetPlayerAdsInfoCommand =
    Command<"GetPlayerAdsInfo", Server::App, GetPlayerAdsInfoPackage, GetPlayerAdsInfoResultPackage>;

using GetAdsEnableDownloadPackage = PlayerRequest;
using GetAdsEnableDownloadResultPackage = GetPlayerAdsInfoResultPackage;
using GetAdsEnableDownloadCommand =
    Command<"GetAdsEnableDownload", Server::App, GetAdsEnableDownloadPackage, GetAdsEnableDownloadResultPackage>;

}  // namespace zandrel
