// Which skins exist, which the player owns and wears, and the face that each hero therefore shows.
#pragma once

#include <vector>

#include "engine/sprites/sprite.h"
#include "heroes/model/hero_ids.h"
#include "net/cached_define.h"
#include "net/protocols/heroes/hero_skins.h"
#include "net/protocols/heroes/heroes.h"
#include "net/steps.h"

namespace zandrel {

class HeroArtistSettingTable;

class GetHeroSkinDefineProtocolModel {
 public:
  // Keeps those that can be obtained, by hero and skin.
  void RecordDefines(std::vector<HeroSkinDefine> defines);
  // The default look comes first.
  std::vector<HeroSkinDefine> GetDefines(int heroId) const;

 private:
  std::vector<HeroSkinDefine> defines_;
};

class GetPlayerHeroSkinProtocolModel {
 public:
  void RecordSkinState(std::vector<HeroSkinState> ownedSkins, std::vector<HeroSkinState> equippedSkins);
  const std::vector<HeroSkinState>& GetEquippedSkins() const { return equippedSkins_; }
  bool IsOwnedSkin(int heroId, int skinId) const;
  bool IsEquippingSkin(int heroId, int skinId) const;

 private:
  std::vector<HeroSkinState> ownedSkins_;
  std::vector<HeroSkinState> equippedSkins_;
};

// The hero who stands in the lobby and is the player's face.
class GetLobbyHeroProtocolModel {
 public:
  void SetAvatarId(int avatarId) { avatarId_ = avatarId; }
  int GetCurrentAvatarId() const { return avatarId_; }
  int GetCurrentHeroId() const { return HeroSkinIDConverter::ConvertToHeroID(avatarId_); }
  bool IsLobbyHero(int avatarId) const { return avatarId == avatarId_; }

 private:
  int avatarId_ = 0;
};

// "Self" answers for this player; a list of skin states stands for any other.
class HeroSkinParser {
 public:
  int GetSelfUsingHeroID() const { return lobbyHero_->GetCurrentHeroId(); }
  int GetSelfAvatarID(int heroId) const;
  Sprite GetSelfHeroHeadIcon(int heroId) const { return GetHeroHeadIcon(heroId, playerSkins_->GetEquippedSkins()); }

  Sprite GetHeroHeadIconByAvatarID(int avatarId) const;
  Sprite GetHeroHeadIcon(int heroId, const std::vector<HeroSkinState>& skinStates) const;
  bool CheckHeroHasEquippedSkin(int heroId, const std::vector<HeroSkinState>& skinStates) const;

  int GetDefaultAvatarID(int heroId) const { return HeroSkinIDConverter::GetDefaultAvatarID(heroId); }
  Sprite GetHeroDefaultHeadIcon(int heroId) const { return GetHeroHeadIcon(heroId, {}); }
  Sprite GetUnknownHeadIcon() const;
  bool HasSkin(int heroId) const { return skinDefines_->GetDefines(heroId).size() > 1; }

 private:
  Inject<GetPlayerHeroSkinProtocolModel> playerSkins_;
  Inject<GetHeroSkinDefineProtocolModel> skinDefines_;
  Inject<GetLobbyHeroProtocolModel> lobbyHero_;
  Inject<HeroArtistSettingTable> artists_;
};

class GetHeroSkinDefineQueueCommand : public CachedDefine<GetHeroSkinDefineCommand> {
  void Store_(const Result& result) override { model_->RecordDefines(result.Defines); }

  Inject<GetHeroSkinDefineProtocolModel> model_;
};

class GetPlayerHeroSkinQueueCommand : public RequestStep<GetPlayerHeroSkinCommand> {
  void Store_(const Result& result) override { model_->RecordSkinState(result.OwnedSkins, result.EquippedSkins); }

  Inject<GetPlayerHeroSkinProtocolModel> model_;
};

class GetLobbyHeroQueueCommand : public RequestStep<GetLobbyHeroCommand> {
  void Store_(const Result& result) override { model_->SetAvatarId(result.AvatarID); }

  Inject<GetLobbyHeroProtocolModel> model_;
};

}  // namespace zandrel
