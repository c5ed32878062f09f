// The two small files of guild life: the time of the newest chat message the player had when last leaving the room,
// and whether the guild's bulletin has been read on this device since it last changed.
#pragma once

#include <string>

#include "framework/files/txt_model.h"

namespace zandrel {

// AccountData/LastSeenChatRoomMsg.txt: a server time text.
class LastSeenChatRoomMsgTxtModel {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr const char* kDefaultTime = "2020-03-23T13:40:51.014901+08:00";

  void RecordLastSeenMsgTime(const std::string& time) const { file_.Save(time); }
  std::string GetLastSeenMsgTime() const { return file_.Load(); }
  void WriteDefaultData() const { file_.WriteDefaultData(); }
  void DeleteFile() const { file_.DeleteFile(); }

 private:
  TxtModel<std::string> file_{"LastSeenChatRoomMsg.txt", FileForm::Bare, kDefaultTime};
};

// AccountData/GuildBulletin.txt: true while the guild's bulletin has not been opened since it changed.
class BulletinTxtModel {
 public:
  static constexpr bool kAutoBind = true;

  bool CheckNeverSeenBefore() const { return file_.Load(); }
  void SetNeverSeenBeforeState() const { file_.Save(true); }
  void SetAlreadySeenState() const { file_.Save(false); }
  void WriteDefaultData() const { file_.WriteDefaultData(); }
  void DeleteFile() const { file_.DeleteFile(); }

 private:
  TxtModel<bool> file_{"GuildBulletin.txt", FileForm::Bare, true};
};

}  // namespace zandrel
