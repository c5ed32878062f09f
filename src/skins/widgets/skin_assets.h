// Makes playing cards and skill boards in a skin. Templates load once, and stay while any caller holds them. What is
// made has no parent yet; a template that cannot be loaded never calls back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/model/sides_and_rows.h"
#include "framework/assets/asset_repository.h"
#include "skins/model/battle_skin_hooks.h"
#include "skins/model/skin_lookups.h"

namespace zandrel {

class PokerCardView;

class PokerSkinAssetRepository {
 public:
  static std::string KeyOf(int skinId);

  void LoadSceneObject(const void* caller, int skinId, Callback<const TemplateAsset&> onAssetLoaded);
  void ReleaseAllSceneObjects(const void* caller) { templates_.ReleaseAll(caller); }

 private:
  AssetRepository<TemplateAsset> templates_;
};

// A board fills the parent that it is given.
class SkillBoardSkinAssetRepository {
 public:
  static std::string KeyOf(int skinId, PlayerType side);

  void LoadTemplate(const void* caller, int skinId, PlayerType side, Callback<const TemplateAsset&> onAssetLoaded);
  void LoadSceneObject(const void* caller, int skinId, PlayerType side, Callback<Object&> onAssetLoaded);
  // Also destroys the caller's boards.
  void ReleaseAllSceneObjects(const void* caller);

 private:
  AssetRepository<TemplateAsset> templates_;
  std::map<const void*, std::vector<Handle<Object>>> boards_;
};

struct PokerPreviewInfo {
  Handle<PokerCardView> Spades;
  Handle<PokerCardView> Hearts;
  Handle<PokerCardView> Diamonds;
  Handle<PokerCardView> Clubs;
  Handle<PokerCardView> CardBack;
};

class PokerCardSkinParser {
 public:
  using Cards = std::vector<Handle<PokerCardView>>;

  // The cards are set up, and the caller's to place and destroy. An amount below 1 never calls back.
  void CreatePokerCards(const void* caller, int skinId, int amount, Callback<const Cards&> action);
  // In the skin that a player of the running battle uses.
  void CreatePokerCards(const void* caller, PlayerType side, int amount, Callback<const Cards&> action);
  // Hands over the own cards, then the opponent's.
  void CreateEachPlayerPokerCards(const void* caller, int amount, Callback<const Cards&, const Cards&> action);
  void GetPokerPreviewInfo(const void* caller, int skinId, Callback<const PokerPreviewInfo&> action);
  // Lets go of the templates, and destroys no card.
  void ReleasePokerCards(const void* caller) { templates_->ReleaseAllSceneObjects(caller); }

  Sprite GetPokerSkinIcon(int skinId) const { return icons_->Get(skinId); }
  bool IsSkinNew(int skinId) const { return !skins_->CheckAlreadyHadSkinID(skinId); }

 private:
  int SkinOf_(PlayerType side) const;

  Inject<PokerCardPreviewIconSettingTable> icons_;
  Inject<PokerSkinLocalModel> skins_;
  Inject<PokerSkinAssetRepository> templates_;
  Inject<BattleSkinHooks> battle_;
};

struct SkillBoardSkinPreviewInfo {
  Handle<Object> SelfSkin;
};

class SkillBoardSkinBuilder : public BattleSkinBuilder {
 public:
  SkillBoardSkinBuilder() : BattleSkinBuilder(*Inject<SkillBoardSkinLocalModel>()) {}

  void GetSkillBoardSkinPreviewInfo(const void* caller, int skinId, Callback<const SkillBoardSkinPreviewInfo&> action);
  void ReleaseAllSkillBoardSkins(const void* caller) { boards_->ReleaseAllSceneObjects(caller); }

 private:
  Inject<SkillBoardSkinAssetRepository> boards_;
};

}  // namespace zandrel
