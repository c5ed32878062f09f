// The scene "pages": the five swipeable pages, with a recycled list of 10,000 rows, a sideways list and an overlay.
#include "driver/extension.h"
#include "engine/animation/animator.h"
#include "framework/audio/game_audio.h"
#include "framework/framework_modules.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/view/game_canvas.h"
#include "ui/lists/recyclable_scroll_rect.h"
#include "ui/pages/scrolling_screen_presenter.h"
#include "ui/pages/scrolling_screen_views.h"
#include "ui/screen/screen_animator.h"
#include "ui/screen/screen_modules.h"
#include "ui/screen/screen_views.h"
#include "ui/touch/touch_effects.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/options.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

// Sets the swipeable pages up on two canvases: the pages themselves go into the slots of the
// static one, while the menu, status line and overlay stay on the system one. SetUp places the
// views, readies the touch and page presenters, moves each page into its slot and ties it to its
// menu button. The list and the overlay are wired next, and the scroll opens last, when everything
// it can lead to is in place. After that, each frame only passes its time to the screen setter.
constexpr int kRowCount = 10'000;
// One height for every row: 10,000 rows of 96 make 960,000 units, which is why the list moves a
// few row views about instead of building them all.
constexpr float kRowHeight = 96;

// Each page's box bears the name of a ScrollScreenSlotType value, by which SetUp finds it, so the
// two must be renamed together. In the shelf, $item stands for each word in turn: crown gives a
// box named crown with the sprite icon/crown:gold.
constexpr std::string_view kPages = R"(
<Panel name="pages">
  <Box name="Store" style="backdrop" light="teal">
    <Scroll name="list" fill="130 24 210 24">
      <Fields itemTemplate="ui/tick_row" actualItemNumber="14"/>
      <Box name="thumb" right="0" size="8" radius="4" color="quiet"/>
    </Scroll>
    <Button name="last" style="secondary" bottom="120" text="Last row"/>
  </Box>
  <Box name="Bag" style="backdrop" light="purple">
    <Scroll name="shelf" y="200" height="220" layout="row" gap="16" padding="16">
      <Repeat each="crown shield wolf-head two-coins trophy-cup gems">
        <Box name="$item" style="panel" size="180"><Image fill="24" sprite="icon/$item:gold"/></Box>
      </Repeat>
    </Scroll>
  </Box>
  <Box name="Lobby" style="backdrop"><Button name="open" style="primary" text="Open"/></Box>
  <Box name="Community" style="backdrop" light="green"/>
  <Box name="Challenge" style="backdrop" light="red"/>
</Panel>)";

// The menu's buttons are indexed by page type, so the words in this Repeat must keep the order of
// the ScrollScreenSlotType values. The overlay starts inactive and waits for the Lobby page's Open
// button.
constexpr std::string_view kFrame = R"(
<Panel name="frame">
  <Text name="status" style="title" top="40" height="64" text="Lobby"/>
  <Panel name="menu" left="16" right="16" bottom="16" height="80" layout="row" gap="8">
    <Repeat each="Store Bag Lobby Community Challenge"><Button name="go" style="plain" grow="1" text="$n"/></Repeat>
  </Panel>
  <Box name="overlay" style="panel" size="520 400" active="false" enter="pop" clips="Hide=pop-out">
    <Button name="close" style="secondary" text="Close"/>
  </Box>
</Panel>)";

// The list and its Last button sit on the Store page and Open on the Lobby page; one view over the
// panel of all five reaches them together.
class PagesView : public UIViewBase {
 public:
  Child<RecyclableScrollRect> List{this, "list"};
  Child<UIButtonView> Last{this, "last"};
  Child<UIButtonView> Open{this, "open"};
};

class FrameView : public UIViewBase {
 public:
  Child<UITextView> Status{this, "status"};
  Children<UIButtonView> Menu{this, "go"};
  Child<UIViewBase> Overlay{this, "overlay"};
  Child<UIButtonView> Close{this, "close"};
};

class PagesSceneLoop : public ISceneLoop {
 public:
  void SetUp() override {
    texts_->LoadLocalization();
    Object& system = systemCanvas_->GetObject();
    PlaceView(*staticView_, staticCanvas_->GetObject());
    PlaceView(*systemView_, system);
    auto& frame = detail::Adopt<FrameView>(InstantiateXml(kFrame, &system));
    BuildView<BlackBoundaryView>("ui/screen/black_boundary", system);
    PlaceView(*boundary_, system);
    PlaceView(*block_, system);
    PlaceView(*scrollingBlock_, system);
    PlaceView(*touchEffectsView_, system);
    touchEffects_->SetUp();
    // The presenter gets its camera before its own SetUp runs.
    pages_->SetCamera(*camera_);
    pages_->SetUp();

    // Built without a parent, because the panel is only a carrier: the loop below moves each box
    // out of it into its page's slot.
    auto& content = detail::Adopt<PagesView>(InstantiateXml(kPages));
    for (const ScrollScreenSlotType page : EnumValues<ScrollScreenSlotType>()) {
      content.GetObject().Find(EnumName(page))->SetParent(&staticView_->Slot(page));
      frame.Menu[page].RegisterOnClick([this, page] { pages_->SwitchPage(page); });
      // The handler refers to the frame view itself, not to the local name, so it stays usable
      // after SetUp returns for as long as that view lives.
      pages_->AddRegisterOnSwitchPage([&frame, page] { frame.Status->SetText(EnumName(page)); }, page);
    }
    SetUpList_(content);
    SetUpOverlay_(content, frame);
    pages_->OpenScroll();
  }

  void OnUpdate(float deltaTime) override { screenSetter_->OnUpdate(deltaTime); }

 private:
  static void SetUpList_(PagesView& content) {
    RecyclableScrollRect& list = *content.List;
    list.RegisterOnNeedGetItemHeight([](int) { return kRowHeight; });
    // A row view is reused for other indexes, so both title and tick are set each time, or the
    // last row's would remain. Index 0 gives "Row 1" with a tick, index 1 "Row 2" without, and
    // index 3 "Row 4" with one.
    list.RegisterOnNeedSetItemData<TickOptionView>([](int index, TickOptionView& row) {
      row.SetTitle(Format("Row {0}", index + 1));
      row.SetTick(index % 3 == 0);
    });
    // Comes after both callbacks are registered, since the list needs them for its heights and
    // contents.
    list.Activate<TickOptionView>(kRowCount);
    // Indexes start at 0, so the last row is 9,999, titled "Row 10000".
    content.Last->RegisterOnClick([&list] { list.ScrollToItem(kRowCount - 1, 1); });
  }

  void SetUpOverlay_(PagesView& content, FrameView& frame) {
    UIViewBase& overlay = *frame.Overlay;
    pages_->AppendCanvasObject(overlay);
    content.Open->RegisterOnClick([this, &overlay] { animator_->ScreenShow(overlay); });
    // Hiding needs the overlay's own Animator, which is looked up at the tap and dereferenced
    // unchecked, so the overlay must keep one.
    frame.Close->RegisterOnClick(
        [this, &overlay] { animator_->ScreenHide(*overlay.GetObject().Get<Animator>(), overlay); });
  }

  Inject<LocalizationTextDefineModel> texts_;
  Inject<Camera, LobbyStaticCanvasCameraAttr> camera_;
  Inject<GameCanvas, LobbyStaticCanvasAttr> staticCanvas_;
  Inject<GameCanvas, LobbySystemCanvasAttr> systemCanvas_;
  Inject<ScrollingStaticScreenView> staticView_;
  Inject<ScrollingSystemScreenView> systemView_;
  Inject<ScrollingBlockView> scrollingBlock_;
  Inject<CanvasBoundaryView> boundary_;
  Inject<PlayerBehaviourBlock> block_;
  Inject<TouchScreenEFXContainerView> touchEffectsView_;
  Inject<TouchScreenEFXPresenter> touchEffects_;
  Inject<ScrollingScreenPresenter> pages_;
  Inject<ScreenAnimator> animator_;
  Inject<ScreenSetter> screenSetter_;
};

constexpr SceneInjectModule kModules[] = {LocalizationModule,         AudioModule, SoundModule, LobbyCanvasModule,
                                          PlayerBehaviourBlockModule, TouchModule, ScreenModule};

const bool kIsRegistered = RegisterTestScene("pages", [] { ComposeScene<PagesSceneLoop>(kModules); });

}  // namespace
}  // namespace zandrel
