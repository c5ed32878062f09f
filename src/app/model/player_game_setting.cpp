/*
 * Every read and write passes through Load_, which turns the old mute switches into volumes and
 * clamps both levels to 0 to 10. A writer saves the whole record that it loaded, so changing one
 * setting keeps the others.
 */
#include "app/model/player_game_setting.h"

#include <algorithm>
#include <utility>

namespace zandrel {

namespace {

int ClampVolume(int level) { return std::clamp(level, 0, PlayerGameSettingTxtModel::kMaxVolume); }

}  // namespace

PlayerGameSettingTxtModel::PlayerGameSettingData PlayerGameSettingTxtModel::Load_() const {
  PlayerGameSettingData data = file_.Load();
  // Taken before the exchanges below clear the switches. A file with bgmIsMute set and bgmVolume
  // 10 becomes volume 0 and is saved once.
  const bool hasOldSwitch = data.bgmIsMute || data.soundIsMute;
  data.bgmVolume = std::exchange(data.bgmIsMute, false) ? 0 : ClampVolume(data.bgmVolume);
  data.soundVolume = std::exchange(data.soundIsMute, false) ? 0 : ClampVolume(data.soundVolume);
  if (hasOldSwitch) file_.Save(data);
  return data;
}

void PlayerGameSettingTxtModel::WriteNotifyIsMute(bool isMute) const {
  PlayerGameSettingData data = Load_();
  data.notifyIsMute = isMute;
  file_.Save(data);
}

void PlayerGameSettingTxtModel::WriteBgmVolume(int level) const {
  PlayerGameSettingData data = Load_();
  data.bgmVolume = ClampVolume(level);
  file_.Save(data);
}

void PlayerGameSettingTxtModel::WriteSoundVolume(int level) const {
  PlayerGameSettingData data = Load_();
  data.soundVolume = ClampVolume(level);
  file_.Save(data);
}

}  // namespace zandrel
