// The card skins and skill boards that the player owns, uses and has not looked at yet. The two kinds work alike.
#pragma once

#include <string>
#include <vector>

#include "framework/files/txt_model.h"
#include "net/protocols/decks/battle_skins.h"

namespace zandrel {

class GameDateTimeRegulator;

// Of either kind; every player has it.
inline constexpr int kDefaultBattleSkinId = 0;

class BattleSkinLocalModel {
 public:
  void RecordOwnedSkinInfo(int currentId, std::vector<SkinInfo> ownedSkins);
  int CurrentSkinID() const { return currentSkinId_; }
  const std::vector<SkinInfo>& OwnedSkins() const { return ownedSkins_; }
  // An expired skin counts until the server drops it from the list.
  bool CheckAlreadyHadSkinID(int skinId) const;

  void RecordObtainWayDefines(std::vector<SkinObtainWayDefine> defines) { skinObtainWayDefines_ = std::move(defines); }
  // Sorts the periods into the two lists below.
  void ClassifyObtainWayDefines(const GameDateTimeRegulator& clock);
  const std::vector<SkinObtainWayDefine>& InProgressDefines() const { return inProgressDefines_; }
  const std::vector<SkinObtainWayDefine>& UpcomingDefines() const { return upcomingDefines_; }

 private:
  int currentSkinId_ = kDefaultBattleSkinId;
  std::vector<SkinInfo> ownedSkins_;
  std::vector<SkinObtainWayDefine> skinObtainWayDefines_;
  std::vector<SkinObtainWayDefine> inProgressDefines_;
  std::vector<SkinObtainWayDefine> upcomingDefines_;
};

class PokerSkinLocalModel : public BattleSkinLocalModel {};
class SkillBoardSkinLocalModel : public BattleSkinLocalModel {};

// The skins that carry a red dot, oldest first.
class SkinTipsTxtModel {
 public:
  void WriteDefaultData();
  void DeleteFile() const { file_.DeleteFile(); }

  const std::vector<int>& GetTipsList() const { return infos_; }
  bool CheckHaveAnyRequiredTip() const { return !infos_.empty(); }
  // Reads the file, and forgets the skins that are no longer owned.
  void CheckHaveAnyRequiredTipFromFile(const std::vector<SkinInfo>& ownedSkins);
  void RecordNeedTipSkinID(int skinId);
  void RemoveSkinIDTip(int skinId);

 protected:
  explicit SkinTipsTxtModel(std::string fileName) : file_(std::move(fileName)) {}

 private:
  TxtModel<std::vector<int>> file_;
  std::vector<int> infos_;
};

class PokerSkinTipsTxtModel : public SkinTipsTxtModel {
 public:
  PokerSkinTipsTxtModel() : SkinTipsTxtModel("PokerSkinTips.txt") {}
};

class SkillBoardSkinTipsTxtModel : public SkinTipsTxtModel {
 public:
  SkillBoardSkinTipsTxtModel() : SkinTipsTxtModel("SkillBoardSkinTips.txt") {}
};

}  // namespace zandrel
