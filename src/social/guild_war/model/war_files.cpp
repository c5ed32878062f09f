/*
 * Keeps the last guild war state and the reload flag of the define tables in two text files. A
 * state written or loaded is also held in memory for GetWarInfo, and a failed load leaves that
 * copy as it was.
 */
#include "social/guild_war/model/war_files.h"

#include "engine/base/log.h"
#include "framework/text/strings.h"

namespace zandrel {

GuildWarInfo ToWarInfo(const GetGuildWarStateResultPackage& answer) {
  // Filled by position, so the order has to follow the fields of GuildWarInfo; two swapped times
  // would still compile.
  return {answer.SeasonID,        answer.CurrentAreaID,   answer.LastAreaID,   answer.WarState,
          answer.SeasonStartTime, answer.BattleStartTime, answer.SeasonEndTime};
}

void GuildWarStateTxtModel::WriteWarInfoToFile(const GuildWarInfo& info) {
  warInfo_ = info;
  file_.DeleteFile();
  file_.Save({info});
}

bool GuildWarStateTxtModel::TryLoadWarInfoFromFileSuccess() {
  const std::optional<std::vector<GuildWarInfo>> infos = file_.TryLoad();
  if (!infos || infos->empty()) return false;
  warInfo_ = infos->front();
  alreadyRecordFile_ = true;
  return true;
}

bool NeedGetGuildWarDefineTxtModel::CheckNeedReloadDefine() const {
  const std::vector<std::string> lines = file_.ReadLines();
  const std::string line = lines.empty() ? std::string() : lines.front();
  if (EqualsIgnoreCase(line, "True")) return true;
  if (EqualsIgnoreCase(line, "False")) return false;
  LogError("Cannot analyze NeedGetGuildWarDefine.txt file.");
  LogError(lines.empty() ? "The file is missing or empty." : "Neither True nor False: " + line);
  // Comes before the flag is rewritten, since both work on the same file. An empty first line has
  // nothing worth keeping.
  if (!line.empty()) file_.SetAside("neither True nor False");
  SetNeedReloadDefine();
  return true;
}

}  // namespace zandrel
