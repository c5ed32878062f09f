/*
 * Fills the chest tip and places it beside a point. A tap on an award tile, or a caller, names a
 * chest; the presenter finds its definition, the builder turns that into contents, and the view
 * lays itself out and later closes itself.
 */
#include "store/chests/mini_chest_info.h"

#include <algorithm>

#include "app/model/arena_standing.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/chest_tables.h"

namespace zandrel {
namespace {

constexpr float kMargin = 16;
constexpr float kGapToIcon = 76;

// These take their heroes from a list that only the store knows.
bool IsHeroPoolChest(ChestName kind) { return kind >= ChestName::ZeusHeroes && kind <= ChestName::OdinHeroes; }

// Positions count from the middle of the stage, so the range is symmetric. A size of 200 in a room
// of 1000 leaves a reach of 400 - 16 = 384, and a centre of 450 becomes 384. A tip too big for the
// room gets a reach of 0 and sits in the middle.
float KeepWithin(float centre, float size, float room) {
  const float reach = std::max(0.f, (room - size) / 2 - kMargin);
  return std::clamp(centre, -reach, reach);
}

}  // namespace

REGISTER_VIEW(MiniChestInfoView)

void MiniChestInfoView::BuildContent(const ChestContents& contents, Vec2 worldPosition) {
  contents_->SetData(contents, true);
  // The new contents can change the size, so the layout must run before the size is read.
  GetRect().UpdateLayout();
  const Vec2 size = GetRect().Size();
  const Vec2 stage = GetObject().Parent()->Rect().Size();
  const float offset = kGapToIcon + size.y / 2;
  // On a stage 1000 high, a tip 200 high has an offset of 176. At y = 208 its top is at 484, just
  // within the margin; at 209 it goes below.
  const bool fitsAbove = worldPosition.y + offset + size.y / 2 <= stage.y / 2 - kMargin;
  GetRect().SetWorldPosition({KeepWithin(worldPosition.x, size.x, stage.x),
                              KeepWithin(worldPosition.y + (fitsAbove ? offset : -offset), size.y, stage.y)});
  isFresh_ = true;
}

void MiniChestInfoView::SetUpHook_() {
  SetUpdating_(true);
  Hide();
}

void MiniChestInfoView::OnUpdate_(float) {
  // A quick tap begins and ends in the frame in which it opens the tip.
  if (!std::exchange(isFresh_, false) && touches_->IsPlayerTouchBegan()) Hide();
}

void MiniChestInfoPresenter::SetUp() {
  awards_->RegisterOnChestTapped([this](const StandardCommonAwardData& award, Vec2 position) {
    if (award.AwardType == CommonAwardType::Chest)
      return Show_(builder_->Build(chests_->GetDataById(award.ItemId)), position);
    // Other awards give a number for the chest's kind and no rank, so the player's rank completes
    // the lookup. Hero pool kinds open no tip.
    const ChestName kind = ChestKindOfNumber(award.ItemId);
    if (!IsHeroPoolChest(kind)) BuildContent(kind, position);
  });
}

void MiniChestInfoPresenter::BuildContent(ChestName name, int playerRank, Vec2 worldPosition) {
  // A rank above the highest that has chests uses the highest: 12 with a limit of 10 looks up 10.
  const int rank = std::min(playerRank, limits_->GetMaxChestRank());
  const bool isFireChest = name >= ChestName::FireChestNormal && name <= ChestName::FireChestLucky;
  Show_(
      isFireChest ? builder_->Build(fireChests_->GetData(name, rank)) : builder_->Build(chests_->GetDefine(name, rank)),
      worldPosition);
}

void MiniChestInfoPresenter::BuildContent(ChestName name, Vec2 worldPosition) {
  BuildContent(name, arena_->GetRank(), worldPosition);
}

void MiniChestInfoPresenter::Show_(const ChestContents& contents, Vec2 worldPosition) {
  // The view hides itself on set-up and BuildContent does not show it.
  view_->View().Show();
  view_->View().BuildContent(contents, worldPosition);
}

}  // namespace zandrel
