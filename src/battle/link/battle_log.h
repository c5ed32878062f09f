// A record of every battle message. The game discards it; bind BattleLogTxtReader to get a file for each battle.
#pragma once

#include <string>

#include "engine/base/type_key.h"
#include "framework/files/files.h"
#include "framework/inject/inject.h"
#include "framework/records/value_ref.h"

namespace zandrel {

enum class CmdLogType { Send, Recv };
ENUM_NAMES(CmdLogType, Send, Recv)

class IBattleLogTxtReader {
 public:
  virtual ~IBattleLogTxtReader() = default;
  virtual void StartRecordNewBattleLog() = 0;
  virtual void LogWithTime(CmdLogType type, TypeKey packetType, ValueRef packet) = 0;
};

class BattleLogTempReader final : public IBattleLogTxtReader {
 public:
  void StartRecordNewBattleLog() override {}
  void LogWithTime(CmdLogType, TypeKey, ValueRef) override {}
};

// Writes AccountData/BattleLog/BattleRecord_<time>.txt.
class BattleLogTxtReader final : public IBattleLogTxtReader {
 public:
  void StartRecordNewBattleLog() override;
  void LogWithTime(CmdLogType type, TypeKey packetType, ValueRef packet) override;

 private:
  std::string GetFilePath_() const;

  LocalDataSaver saver_;
  std::string fileName_;
};

class BattleCmdTxtLogger {
 public:
  void StartRecordNewBattleLog() { reader_->StartRecordNewBattleLog(); }

  // Heartbeats, number 0 in both directions, are left out.
  template <class Packet>
  void Log(CmdLogType type, const Packet& packet) {
    if (Packet::kHeader != 0) reader_->LogWithTime(type, TypeKey::Of<Packet>(), packet);
  }

 private:
  Inject<IBattleLogTxtReader> reader_;
};

}  // namespace zandrel
