// The skin store's goods, in numbered groups of which some are on sale only until a time, and the rules about them:
// which groups a kind shows, which goods the player has, which are new, and which goods sells a hero's skin.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "net/cached_define.h"
#include "net/protocols/store/skin_store.h"

namespace zandrel {

class GameDateTimeRegulator;
class GetHeroSkinDefineProtocolModel;
class GetPlayerHeroSkinProtocolModel;
class PokerSkinLocalModel;
class SkillBoardSkinLocalModel;

class GetSkinStoreDefineProtocolModel {
 public:
  void RecordDefines(const GetSkinStoreDefineResultPackage& answer);
  // Sorted by group, then by slot.
  const std::vector<SkinStoreDefine>& GetDefines() const { return defines_; }
  std::vector<SkinStoreDefine> GetDefines(SkinStoreType skinType) const;
  std::vector<SkinStoreDefine> GetDefines(SkinStoreType skinType, int groupId) const;
  // The first in sorted order with that goods id; none is logged and gives an empty one.
  SkinStoreDefine GetDefine(int skinGoodsId) const;
  bool HasTimeLimit(int groupId) const;
  // One that is missing is logged, and has expired long ago.
  SkinStoreTimeLimitedGroup GetTimeLimitedGroup(int groupId) const;

 private:
  std::vector<SkinStoreDefine> defines_;
  std::vector<SkinStoreTimeLimitedGroup> timeLimitedGroups_;
};

class GetSkinStoreDefineQueueCommand : public CachedDefine<GetSkinStoreDefineCommand> {
  void Store_(const Result& result) override { model_->RecordDefines(result); }

  Inject<GetSkinStoreDefineProtocolModel> model_;
};

// The goods that the player has opened, by kind, object and skin: the same skin offered again stays seen.
class SeenSkinTxtModel {
 public:
  struct SeenData {
    SkinStoreType Type = SkinStoreType::None;
    int ObjectID = 0;
    int SkinID = 0;
    RECORD(Type, ObjectID, SkinID)
  };

  void WriteDefaultData();
  bool HasSeen(const SkinStoreDefine& define) const;
  void RecordSeenSkin(const SkinStoreDefine& define);

 private:
  TxtModel<std::vector<SeenData>> file_{"SeenSkin.txt"};
};

class SkinStoreParser {
 public:
  bool HasNewSkin() const { return HasNewSkin_(storeDefines_->GetDefines()); }
  bool HasNewSkin(SkinStoreType skinType) const { return HasNewSkin_(storeDefines_->GetDefines(skinType)); }
  bool IsNewSkin(const SkinStoreDefine& define) const;
  bool HasPurchasedSkin(const SkinStoreDefine& define) const;

  // The one goods that sells a hero's skin, for its price, its time and its purchase alike: the first hero-skin goods
  // of that hero and skin in sorted order. Null when none is on sale.
  const SkinStoreDefine* FindHeroSkinStoreDefine(int heroId, int skinId) const;
  // When no goods sells it, or its group's time is up.
  bool IsHeroSkinExpired(int heroId, int skinId) const;

  // The sections of a kind, by ascending group.
  std::vector<int> GetHasTimeLimitGroupIDs(SkinStoreType skinType) const;
  std::vector<int> GetNoTimeLimitGroupIDs(SkinStoreType skinType) const;
  bool IsSkinGroupExpired(int groupId) const;

 private:
  bool HasNewSkin_(const std::vector<SkinStoreDefine>& defines) const;
  std::vector<int> GetCanSellGroupIDs_(SkinStoreType skinType) const;
  bool CanSellSkin_(const SkinStoreDefine& define) const;

  Inject<GetSkinStoreDefineProtocolModel> storeDefines_;
  Inject<GetPlayerHeroSkinProtocolModel> heroSkins_;
  Inject<GetHeroSkinDefineProtocolModel> heroSkinDefines_;
  Inject<SeenSkinTxtModel> seen_;
  Inject<PokerSkinLocalModel> cards_;
  Inject<SkillBoardSkinLocalModel> boards_;
  Inject<GameDateTimeRegulator> clock_;
};

}  // namespace zandrel
