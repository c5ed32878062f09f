/*
 * Looks after one view instance per slot, from loading its template to destroying it. Load queues
 * its callback, fetches the template if needed, and ends in EndLoad_, which creates the view and
 * runs the queue. GetOrCreate skips the loading step, while GetLoaded throws if there is no
 * instance.
 */
#include "framework/view/view_bindings.h"

#include "engine/assets/asset_catalogue.h"
#include "engine/base/cause.h"
#include "engine/base/log.h"

namespace zandrel::detail {
namespace {

struct ViewCounter {
  static constexpr bool kAutoBind = true;
  int count = 0;
};

}  // namespace

int NextSiblingIndex(Kernel& kernel) { return kernel.Get<ViewCounter>().count++; }

ViewSlot::ViewSlot(TypeKey view, std::string templateKey, FindCanvas findCanvas, int siblingIndex)
    : view_(view), templateKey_(std::move(templateKey)), findCanvas_(findCanvas), siblingIndex_(siblingIndex) {}

bool ViewSlot::IsInstantiated() const { return instance_ && !instance_->IsDestroyed(); }

Object& ViewSlot::GetOrCreate() {
  if (!IsInstantiated()) Create_();
  return *instance_;
}

Object& ViewSlot::GetLoaded() const {
  if (!IsInstantiated()) throw std::logic_error("View " + view_.Name() + " is not loaded");
  return *instance_;
}

void ViewSlot::Load(Callback<> onLoaded) {
  pending_.push_back(std::move(onLoaded));
  // A template still held after its view was destroyed needs no new load; the view is simply made
  // again.
  if (IsInstantiated() || holdsTemplate_) return EndLoad_();
  // While a load is under way, further calls only add to the queue and share its result.
  if (std::exchange(isLoading_, true)) return;
  // The view comes for what asked for it, as a panel for the tap that opened it (engine/base/cause.h).
  AssetCatalogue::Load(AssetKind::Template, templateKey_, [this, cause = Cause::Current()](bool isLoaded) {
    const Cause::Scope scope(cause);
    isLoading_ = false;
    holdsTemplate_ = isLoaded;
    isLoaded ? EndLoad_() : LogError("Load_ " + view_.Name() + " Failed");
  });
}

void ViewSlot::Destroy() {
  if (!IsInstantiated()) return;
  instance_->Destroy();
  // A view on a canvas keeps its template for the next Load. Without a canvas the template is
  // given back, and clearing the flag makes sure that happens once per load.
  if (!findCanvas_ && std::exchange(holdsTemplate_, false)) AssetCatalogue::Release(AssetKind::Template, templateKey_);
}

void ViewSlot::SetRootParent(Object& parent) { Container_().SetParent(&parent); }

void ViewSlot::Create_() {
  if (findCanvas_) {
    // The canvas is looked up only now, so binding a view doesn't create its canvas.
    GameCanvas& canvas = findCanvas_();
    instance_ = Instantiate(templateKey_, &canvas.GetObject());
    canvas.AddViewToCanvas(*instance_, siblingIndex_);
  } else {
    instance_ = Instantiate(templateKey_, &Container_());
  }
  auto* view = instance_->Get<SceneObjectViewBase>();
  if (!view) ThrowMissingComponent(*instance_, view_);
  view->SetUp();
}

void ViewSlot::EndLoad_() {
  Object& instance = GetOrCreate();
  // Hiding comes before the callbacks, so a callback can still show the view.
  if (isHideOnLoadEnd_) instance.Get<SceneObjectViewBase>()->Hide();
  // The queue is taken out first. A callback that calls Load again gets its own callback run at
  // once, inside this loop.
  for (const Callback<>& onLoaded : std::exchange(pending_, {})) onLoaded();
}

Object& ViewSlot::Container_() {
  // The container outlives the view, so a view made again after Destroy returns to the same place.
  if (!container_) {
    container_ = Object::Create(view_.Name() + " Container");
    container_->Rect().Stretch();
  }
  return *container_;
}

}  // namespace zandrel::detail
