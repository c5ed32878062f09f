/*
 * Builds and moves the rows of page slots and narrows the camera to the page at rest. Both kinds
 * of view share the slot handling and differ in SlotParent_: the system view puts its slots under
 * itself, the static view each under its page's canvas. For the static view, SetCanvas must
 * therefore come before SpawnPage. SetPageActive is then called on each update to choose the
 * layers drawn.
 */
#include "ui/pages/scrolling_screen_views.h"

#include "engine/scene/stage.h"
#include "framework/view/game_canvas.h"

namespace zandrel {
namespace {

// Both tables are indexed by page and must keep the order of ScrollScreenSlotType.
constexpr std::array<const char*, kPageAmount> kSlotNames{"StorePage", "BagPage", "LobbyPage", "CommunityPage",
                                                          "ChallengePage"};
constexpr std::array<const char*, kPageAmount> kPageLayers{"Page1", "Page2", "Page3", "Page4", "Page5"};
constexpr std::uint32_t kEveryLayer = ~std::uint32_t{0};

// Clears only the bits of the other pages' layers, so layers that belong to no page are still
// drawn.
std::uint32_t MaskWithOnlyPage(int shownPage) {
  std::uint32_t mask = kEveryLayer;
  for (int page = 0; page < kPageAmount; ++page) {
    if (page != shownPage) mask &= ~(std::uint32_t{1} << LayerNamed(kPageLayers[page]));
  }
  return mask;
}

}  // namespace

REGISTER_VIEW(ScrollingStaticScreenView)
REGISTER_VIEW(ScrollingSystemScreenView)
REGISTER_VIEW(ScrollingBlockView)

void ScrollingScreenViewBase::SpawnPage() {
  for (int page = Count(slots_); page < kPageAmount; ++page) {
    Object& slot = SlotParent_(page).CreateChild(kSlotNames[page]);
    slot.Rect().SetSizeDelta(kStageSize);
    slot.SetClipsChildren(true);
    slots_.emplace_back(slot);
  }
}

void ScrollingScreenViewBase::AddSlotChild(ScrollScreenSlotType slotType, SceneObjectViewBase& child) {
  child.SetParentKeepLocalPosition(Slot(slotType));
}

void ScrollingScreenViewBase::SetCurrentPosition(float x) {
  for (int page = 0; page < Count(slots_); ++page) {
    slots_[page]->Rect().SetAnchoredPosition({x + static_cast<float>(page) * kStageSize.x, bottomInset_ / 2});
  }
}

// The slot loses the inset in height and moves up by half of it. For 100, each edge draws in by 50
// and the slot rises by 50: the top stays and the bottom is 100 higher.
void ScrollingScreenViewBase::SetBottomInset(float inset) {
  bottomInset_ = inset;
  for (const Handle<Object>& slot : slots_) {
    slot->Rect().SetSizeDelta({kStageSize.x, kStageSize.y - inset});
    slot->Rect().SetAnchoredPosition({slot->Rect().AnchoredPosition().x, inset / 2});
  }
}

void ScrollingStaticScreenView::SetCanvas(std::span<GameCanvas* const> canvases) {
  canvases_.assign(canvases.begin(), canvases.end());
  for (int page = 0; page < Count(canvases_); ++page) SlotParent_(page).SetLayer(LayerNamed(At(kPageLayers, page)));
}

void ScrollingStaticScreenView::SetCamera(Camera& camera) { camera_ = camera; }

Object& ScrollingStaticScreenView::SlotParent_(int page) { return At(canvases_, page)->GetObject(); }

void ScrollingStaticScreenView::SetPageActive(const SetScrollingData& data) {
  if (!camera_) return;
  // The row can also stand still between two pages, when a panel has interrupted a swipe.
  const bool isOnPage = data.Horizontal == static_cast<float>(-data.CurrentPage) * kStageSize.x;
  // All layers while the row moves or stands between pages. With a finger down on a resting row,
  // neither branch runs and the mask stays as it is.
  if (data.Horizontal != prevPosition_ || !isOnPage) {
    camera_->SetCullingMask(kEveryLayer);
  } else if (!data.IsDrag) {
    camera_->SetCullingMask(MaskWithOnlyPage(data.CurrentPage));
  }
  // Kept back during a touch. Once the finger is up, the first update at a new offset still draws
  // all the layers, and the next one narrows them.
  if (!data.IsDrag) prevPosition_ = data.Horizontal;
}

}  // namespace zandrel
