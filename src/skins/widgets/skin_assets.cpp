/*
 * Turns skin ids into template keys, loads the templates in a caller's name and makes cards or
 * boards from them inside the load callback. A card request by player side is first resolved to a
 * skin id, then takes the same path as one by id. Cards are handed over and not remembered, while
 * boards are also listed under their caller, so that a release can destroy them. Load and release
 * must therefore pass the same caller pointer.
 */
#include "skins/widgets/skin_assets.h"

#include <array>

#include "framework/text/strings.h"
#include "skins/widgets/poker_card_view.h"

namespace zandrel {
namespace {

// Skin 7 becomes "007", so its card key is "PokerSkin_SceneObject_007".
std::string PaddedId(int skinId) { return PadLeft(ToText(skinId), 3, '0'); }

PokerCardSkinParser::Cards MakeCards(const TemplateAsset& card, int skinId, int amount) {
  PokerCardSkinParser::Cards cards;
  for (int i = 0; i < amount; ++i) {
    Object& object = card.Instantiate(nullptr);
    // The id is not padded here, and the cards of one batch share the name, so a lookup by name
    // cannot tell them apart.
    object.SetName(Format("PokerCard_Skin{0}", skinId));
    cards.emplace_back(detail::Adopt<PokerCardView>(object));
  }
  return cards;
}

}  // namespace

std::string PokerSkinAssetRepository::KeyOf(int skinId) { return "PokerSkin_SceneObject_" + PaddedId(skinId); }

void PokerSkinAssetRepository::LoadSceneObject(const void* caller, int skinId,
                                               Callback<const TemplateAsset&> onAssetLoaded) {
  templates_.Load(caller, KeyOf(skinId), std::move(onAssetLoaded));
}

std::string SkillBoardSkinAssetRepository::KeyOf(int skinId, PlayerType side) {
  // Skin 7 gives "SelfSkillBoardSkin_SceneObject_007" for `Self`; every other side gets the
  // "Opponent" key.
  return Format("{0}SkillBoardSkin_SceneObject_{1}", side == PlayerType::Self ? "Self" : "Opponent", PaddedId(skinId));
}

void SkillBoardSkinAssetRepository::LoadTemplate(const void* caller, int skinId, PlayerType side,
                                                 Callback<const TemplateAsset&> onAssetLoaded) {
  templates_.Load(caller, KeyOf(skinId, side), std::move(onAssetLoaded));
}

void SkillBoardSkinAssetRepository::LoadSceneObject(const void* caller, int skinId, PlayerType side,
                                                    Callback<Object&> onAssetLoaded) {
  LoadTemplate(caller, skinId, side,
               [this, caller, onAssetLoaded = std::move(onAssetLoaded)](const TemplateAsset& asset) {
                 Object& board = asset.Instantiate(nullptr);
                 // Listed before the callback runs, so a release made from then on finds this
                 // board.
                 boards_[caller].emplace_back(board);
                 onAssetLoaded(board);
               });
}

void SkillBoardSkinAssetRepository::ReleaseAllSceneObjects(const void* caller) {
  for (const Handle<Object>& board : boards_[caller]) {
    // The user of a board may have destroyed it already, which leaves an empty handle here.
    if (board) board->Destroy();
  }
  boards_.erase(caller);
  templates_.ReleaseAll(caller);
}

void PokerCardSkinParser::CreatePokerCards(const void* caller, int skinId, int amount, Callback<const Cards&> action) {
  // Returns before the load, so a request for no cards leaves the caller holding no template.
  if (amount < 1) return;
  templates_->LoadSceneObject(caller, skinId,
                              [=](const TemplateAsset& card) { action(MakeCards(card, skinId, amount)); });
}

void PokerCardSkinParser::CreatePokerCards(const void* caller, PlayerType side, int amount,
                                           Callback<const Cards&> action) {
  CreatePokerCards(caller, SkinOf_(side), amount, std::move(action));
}

// No card is made until both templates are there, so that a caller who gives up meanwhile leaves none lying about.
void PokerCardSkinParser::CreateEachPlayerPokerCards(const void* caller, int amount,
                                                     Callback<const Cards&, const Cards&> action) {
  // Tested here as well, because the inner call would refuse the amount only after the own
  // template had been loaded for nothing.
  if (amount < 1) return;
  // Both skins are read before the first load, so the pair matches the battle as it was at the
  // time of the request.
  const int ownSkin = SkinOf_(PlayerType::Self);
  const int otherSkin = SkinOf_(PlayerType::Opponent1);
  templates_->LoadSceneObject(caller, ownSkin, [=, this](const TemplateAsset& own) {
    // The inner lambda keeps a copy of `own`, since the reference is a parameter of the outer
    // callback, which may have returned by then.
    CreatePokerCards(caller, otherSkin, amount,
                     [=](const Cards& others) { action(MakeCards(own, ownSkin, amount), others); });
  });
}

void PokerCardSkinParser::GetPokerPreviewInfo(const void* caller, int skinId,
                                              Callback<const PokerPreviewInfo&> action) {
  static constexpr std::array kFaces{"JS", "QH", "KD", "AC"};
  // Four faces and one back make 5 cards: indices 0 to 3 take the faces in order, and index 4
  // stays without card data and shows its back.
  CreatePokerCards(caller, skinId, Count(kFaces) + 1, [action = std::move(action)](const Cards& cards) {
    for (size_t i = 0; i < kFaces.size(); ++i) cards[i]->SetCardData(PokerCard::Parse(kFaces[i]));
    cards.back()->PlayIdleBackAnim();
    // Filled by position, so the order of `kFaces` must follow the suits in `PokerPreviewInfo`:
    // spades, hearts, diamonds, clubs.
    action({cards[0], cards[1], cards[2], cards[3], cards.back()});
  });
}

int PokerCardSkinParser::SkinOf_(PlayerType side) const { return battle_->PokerSkinOf(side); }

void SkillBoardSkinBuilder::GetSkillBoardSkinPreviewInfo(const void* caller, int skinId,
                                                         Callback<const SkillBoardSkinPreviewInfo&> action) {
  // The board stays listed under the caller, so `ReleaseAllSkillBoardSkins` destroys it.
  boards_->LoadSceneObject(caller, skinId, PlayerType::Self,
                           [action = std::move(action)](Object& board) { action({board}); });
}

}  // namespace zandrel
