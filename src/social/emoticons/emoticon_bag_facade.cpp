/*
 * Fills the bag's emoticon page from the models and answers its taps. `OpenPanel` rebuilds the
 * equipped, unequipped and locked cells and gives each a callback bound to its id. An unequipped
 * cell's use button leads to the exchange panel, where a tap on a slot sends the swap; success
 * changes the model and rebuilds the page. `OnUpdate` has to keep running, as it drives both the
 * timers that end a played emoticon and the hiding of use buttons.
 */
#include "social/emoticons/emoticon_bag_facade.h"

#include "engine/animation/animator.h"
#include "engine/assets/templates.h"
#include "engine/base/checked.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "social/emoticons/emoticon_bag_views.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {

void EmoticonBagFacade::SetUp() { view_->Hide(); }

// The new mark is a snapshot taken at this call. A cell puts out its own dot when tapped, so
// looking at an emoticon needs no rebuild.
EmoticonBagContentData EmoticonBagFacade::Content_(int emoticonId, Callback<> onTap, Callback<> onUse) const {
  return {std::move(onTap), std::move(onUse), hints_.IsEmoticonNew(emoticonId),
          settings_->GetPreviewEmoticon(emoticonId)};
}

void EmoticonBagFacade::OpenPanel() {
  // The page may be open already, as after a swap. Filling the cells again removes playing
  // emoticons and hides the use buttons, so the pending restores and the list of taps would refer
  // to a state that is gone.
  eventInvoker_.CancelAllInvoke();
  tapped_.clear();
  EmoticonBagPanelView& view = *view_;
  const std::vector<EmoticonState>& all = emoticons_->GetAllEmoticons();
  std::vector<EmoticonBagContentData> equipped(view.GetSlotAmount());
  std::vector<const EmoticonBagContentData*> slots(view.GetSlotAmount(), nullptr);
  std::vector<int> slotIds(view.GetSlotAmount(), 0);
  for (int slot = 0; slot < view.GetSlotAmount(); ++slot) {
    const EmoticonState* state = FindBy(all, &EmoticonState::SlotIndex, slot);
    // An empty slot keeps its null pointer, and the view then builds no cell for it.
    if (!state) continue;
    slotIds[slot] = state->EmoticonID;
    equipped[slot] = Content_(state->EmoticonID, {});
    // `equipped` has its full size from the start and never grows, so these pointers stay valid.
    slots[slot] = &equipped[slot];
  }
  const std::vector<EmoticonBagPanelContentView*> equippedCells = view.SetEquipmentContent(slots);
  for (int slot = 0; slot < Count(equippedCells); ++slot) {
    EmoticonBagPanelContentView* cell = At(equippedCells, slot);
    if (!cell) continue;
    const int id = At(slotIds, slot);
    // The tap needs the cell itself, which exists only once the view has built it; hence this
    // second filling.
    cell->SetContent(Content_(id, [this, id, cell] { Play_(id, *cell); }));
  }

  const std::vector<int> inBag = parser_->GetPlayerEmoticonsInBag();
  // Blank data, of which only the count matters: it makes the cells, and the loop below fills
  // them.
  std::vector<EmoticonBagContentData> bagCells(inBag.size());
  const std::vector<EmoticonBagPanelContentView*> bagViews = view.SetBagContent(bagCells);
  for (int index = 0; index < Count(bagViews); ++index) {
    EmoticonBagPanelContentView& cell = *At(bagViews, index);
    // Views and ids are matched by index, so the list must keep the order of `inBag`.
    const int id = At(inBag, index);
    cell.SetContent(Content_(
        id, [this, id, &cell] { TapBag_(id, cell); }, [this, id] { OpenExchange_(id); }));
  }

  const std::vector<int> notOwned = parser_->GetNotOwnedEmoticonIds();
  std::vector<Sprite> icons;
  for (const int id : notOwned) icons.push_back(settings_->GetPreviewEmoticon(id));
  const std::vector<LockedEmoticonContentView*> lockedViews = view.SetNotOwnedContent(icons);
  for (int index = 0; index < Count(lockedViews); ++index) {
    LockedEmoticonContentView& cell = *At(lockedViews, index);
    const int id = At(notOwned, index);
    cell.RegisterOnClickButtonEvent([this, id, &cell] { PlayLocked_(id, cell); });
  }
  view.SetOwnedInfo(texts_->GetTextByKey("PlayerHaveAmount_1", parser_->GetOwnedFormat()));
  view.Show();
  isOpen_ = true;
}

void EmoticonBagFacade::ShowAsRead() {
  // Asked first, so that a panel which isn't showing is not fetched just to be hidden.
  if (exchange_->IsViewActive()) exchange_->View().Hide();
  if (isOpen_) pages_->RedrawWhenInSight(ScrollScreenSlotType::Bag, {this, &EmoticonBagFacade::RedrawIfOpen_});
}

void EmoticonBagFacade::RedrawIfOpen_() {
  // The redraw may come long after it was asked for. If the page was closed meanwhile, `OpenPanel`
  // would show it again.
  if (isOpen_) OpenPanel();
}

void EmoticonBagFacade::HidePanel() {
  isOpen_ = false;
  // Emoticons cut off here stay in their cells, and the next `OpenPanel` clears them before the
  // page shows.
  eventInvoker_.CancelAllInvoke();
  view_->Hide();
}

namespace {

// Plays the emoticon's moving template in the cell's slot, over its still picture, and puts the picture back once the
// clip is over. The newest play of a cell wins: it takes the place of the one before, whose restore then finds
// nothing to do.
template <class Cell>
void PlayInCell(int emoticonId, Cell& cell, const EmoticonSettingTable& settings, GameSoundPlayer& sounds,
                EventInvoker& timer) {
  Object& slot = cell.SlotParent();
  slot.DestroyChildren();
  Object& motion = Instantiate(settings.GetMotionEmoticonTemplate(emoticonId), &slot);
  // A template without an animator is still shown for its full duration.
  if (Animator* animator = motion.Get<Animator>()) animator->Play("Play");
  sounds.Play(SoundClip::ShowEmoticon);
  cell.SetImageIconActive(false);
  // Say a clip lasts 3 seconds and the cell is tapped again after 1. The first timer, at 3, finds
  // its motion destroyed and leaves the picture hidden; the second, at 4, restores it.
  timer.Invoke(Action([played = Handle<Object>(motion), owner = Handle<Cell>(cell)] {
                 if (!played) return;
                 played->Destroy();
                 if (owner) owner->SetImageIconActive(true);
               }),
               settings.GetMotionEmoticonDuration(emoticonId));
}

}  // namespace

void EmoticonBagFacade::Play_(int emoticonId, EmoticonBagPanelContentView& cell) {
  PlayInCell(emoticonId, cell, *settings_, *sounds_, eventInvoker_);
  // Marked before the refresh, because `HasHint` reads these hints when the red dots are drawn
  // anew.
  hints_.SetEmoticonLooked(emoticonId);
  onRefreshHint_();
}

void EmoticonBagFacade::PlayLocked_(int emoticonId, LockedEmoticonContentView& cell) {
  // No hint is touched: only emoticons the player owns are marked as looked at.
  PlayInCell(emoticonId, cell, *settings_, *sounds_, eventInvoker_);
}

void EmoticonBagFacade::TapBag_(int emoticonId, EmoticonBagPanelContentView& cell) {
  Play_(emoticonId, cell);
  isTapThisTouch_ = true;
  // A repeated tap adds no second entry, so the button of an emoticon tapped twice stays.
  if (!FindBy(tapped_, &BagTap::EmoticonId, emoticonId)) tapped_.push_back({emoticonId, Handle(cell)});
  cell.SetUsingButtonActive(true);
}

// At the end of a touch that tapped another unequipped emoticon, the use button of the one before goes.
void EmoticonBagFacade::HideUseButtons_() {
  // Tap A: the list is {A}, and the touch's end keeps it. Tap B: {A, B} has two entries, so A's
  // button goes and {B} remains. A touch that taps neither then hides B's. The flag is cleared on
  // every call, whichever way the test goes.
  if (std::exchange(isTapThisTouch_, false) && tapped_.size() < 2) return;
  if (tapped_.empty()) return;
  if (tapped_.front().Cell) tapped_.front().Cell->SetUsingButtonActive(false);
  tapped_.erase(tapped_.begin());
}

void EmoticonBagFacade::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  if (isOpen_ && touches_->IsPlayerTouchEnd()) HideUseButtons_();
}

void EmoticonBagFacade::OpenExchange_(int emoticonId) {
  ExchangeEmoticonView& exchange = exchange_->View();
  exchange.RegisterOnClickCancelButtonEven([this] { exchange_->View().Hide(); });
  std::vector<EmoticonBagContentData> slots;
  const std::vector<int> applied = parser_->GetPlayerAppliedEmoticons();
  for (int slot = 0; slot < Count(applied); ++slot) {
    // The position in the list is sent as the slot index, so the third entry swaps into slot 2.
    // This relies on the parser listing the applied emoticons in slot order.
    slots.push_back(Content_(At(applied, slot), [this, slot, emoticonId] { Swap_(slot, emoticonId); }));
  }
  exchange.SetContent(Content_(emoticonId, {}), slots);
  exchange.Show();
}

void EmoticonBagFacade::Swap_(int slotIndex, int emoticonId) {
  swap_->Send({.SwapSlotIndex = slotIndex, .SwapEmoticonID = emoticonId},
              [this, slotIndex, emoticonId](const SwapEmoticonResultPackage& answer) {
                // Any other result leaves the model as it was and the panel open, so another try
                // is possible.
                if (answer.Result != CallResult::kSuccess) return;
                // Comes before `OpenPanel`, which reads the slots from this model.
                emoticons_->SetSwapEmoticonFromProtocol(slotIndex, emoticonId);
                exchange_->View().Hide();
                OpenPanel();
              });
}

}  // namespace zandrel
