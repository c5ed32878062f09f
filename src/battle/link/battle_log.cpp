/*
 * Writes each battle message to a text file, with its time, direction, type and content as JSON,
 * and copies it to the debug log. The file name is kept between calls and decides where entries go
 * until a new record starts.
 */
#include "battle/link/battle_log.h"

#include "engine/base/log.h"
#include "framework/records/json.h"
#include "framework/text/format.h"
#include "framework/time/date_time.h"
#include "net/protocol_log.h"

namespace zandrel {
namespace {

// Runs from the year down to the second, so file names sort by time.
std::string CurrentTime() { return DateTime::Now().ToString("yyyyMMddHHmmss"); }

}  // namespace

void BattleLogTxtReader::StartRecordNewBattleLog() {
  fileName_ = "BattleRecord_" + CurrentTime() + ".txt";
  saver_.CreateFile(GetFilePath_());
}

void BattleLogTxtReader::LogWithTime(CmdLogType type, TypeKey packetType, ValueRef packet) {
  // A message that comes before any battle has started a record opens one itself.
  if (fileName_.empty()) StartRecordNewBattleLog();
  const std::string entry = Format("{0} {1} : {2}\r\n{3}", CurrentTime(), type, packetType.Name(), ToJson(packet));
  Log(LogLevelEnum::Debug, "<color=blue>Battle Cmd : </color>" + MaskSecrets(entry));
  try {
    saver_.AppendLine(entry);
    saver_.AppendLine("  ");
  } catch (const FileError& error) {
    LogError("Cannot analyze " + fileName_ + " file.");
    LogError(error.what());
    // Creates the file anew under the same name for later messages; the failed entry isn't written
    // again.
    saver_.CreateFile(GetFilePath_());
  }
}

std::string BattleLogTxtReader::GetFilePath_() const { return AccountDataPath("BattleLog/" + fileName_); }

}  // namespace zandrel
