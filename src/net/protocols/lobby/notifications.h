// The notices that wait for the player in the lobby.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

enum class NotifyType { System = 0, Store = 1, Hero = 2, Friend = 3, Guild = 4, Arena = 10 };
ENUM_NAMES(NotifyType, System, Store, Hero, Friend, Guild, Arena)

struct Notify {
  int64_t E = 0;  // its epoch, which also identifies it
  NotifyType T = NotifyType::System;
  std::string M;  // its text
  RECORD(E, T, M)
};

using GetNotificationPackage = PlayerRequest;
struct GetNotificationResultPackage {
  std::vector<Notify> Notifications;
  RECORD(Notifications)
};
using GetNotificationCommand =
    Command<"GetNotification", Server::App, GetNotificationPackage, GetNotificationResultPackage>;

struct DismissNotificationPackage {
  std::string PlayerID;
  std::vector<int64_t> Epochs;  // the E of each notification
  RECORD(PlayerID, Epochs)
};
using DismissNotificationResultPackage = ResultAnswer;
using DismissNotificationCommand =
    Command<"DismissNotification", Server::App, DismissNotificationPackage, DismissNotificationResultPackage>;

}  // namespace zandrel
