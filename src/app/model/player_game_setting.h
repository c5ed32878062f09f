// The player's volumes and notification switch. They belong to the device, and survive a logout.
#pragma once

#include "framework/files/txt_model.h"
#include "framework/records/record.h"

namespace zandrel {

class PlayerGameSettingTxtModel {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kMaxVolume = 10;

  void WriteDefaultData() const { Load_(); }

  bool IsNotifyMute() const { return Load_().notifyIsMute; }
  int GetBgmVolume() const { return Load_().bgmVolume; }
  int GetSoundVolume() const { return Load_().soundVolume; }
  void WriteNotifyIsMute(bool isMute) const;
  void WriteBgmVolume(int level) const;
  void WriteSoundVolume(int level) const;

 private:
  struct PlayerGameSettingData {
    // Files from before the volumes hold these two switches instead.
    bool soundIsMute = false;
    bool bgmIsMute = false;
    bool notifyIsMute = false;
    int bgmVolume = kMaxVolume;
    int soundVolume = kMaxVolume;
    RECORD(soundIsMute, bgmIsMute, notifyIsMute, bgmVolume, soundVolume)
  };

  PlayerGameSettingData Load_() const;

  TxtModel<PlayerGameSettingData> file_{"PlayerGameSetting.txt", FileForm::Items, PlayerGameSettingData()};
};

}  // namespace zandrel
