/*
 * Reuses views of one template by moving them between a free list and a list of those in use.
 * SetUp must come first, since building and returning views need the template key and the parent.
 * Views on the free list are inactive.
 */
#include "framework/view/view_pool.h"

#include <stdexcept>
#include <utility>

namespace zandrel {

void PooledView::Return() {
  // A second Return throws, whereas Put quietly ignores a view that is already free.
  if (pool_->IsFree(*this)) {
    throw std::invalid_argument("Can't return object that have been returned! returnObject : " + GetObject().Path());
  }
  pool_->Put(*this);
}

void ViewPoolBase::SetUp(std::string templateKey, Object& parent) {
  templateKey_ = std::move(templateKey);
  parent_ = parent;
}

void ViewPoolBase::PreInstantiate(int count) {
  for (int i = 0; i < count; ++i) {
    SceneObjectViewBase& view = build_(templateKey_, *parent_);
    if (auto* pooled = dynamic_cast<PooledView*>(&view)) pooled->pool_ = this;
    Put(view);
  }
}

void ViewPoolBase::Put(SceneObjectViewBase& view) {
  if (IsFree(view)) return;
  std::erase(inUse_, &view);
  free_.emplace_back(view);
  view.GetObject().SetActive(false);
  if (view.GetObject().Parent() != parent_.Get()) view.SetParentKeepLocalPosition(*parent_);
}

void ViewPoolBase::PutAll() {
  // Put erases from the in-use list, so the loop runs over a list taken out beforehand.
  for (const auto& view : std::exchange(inUse_, {})) {
    if (view) Put(*view);
  }
}

void ViewPoolBase::DestroyAll() {
  PutAll();
  for (const auto& view : std::exchange(free_, {})) {
    if (view) view->Destroy();
  }
}

SceneObjectViewBase& ViewPoolBase::Get_() {
  // Views destroyed elsewhere leave empty handles, which must go before the last entry is
  // dereferenced.
  std::erase_if(free_, [](const auto& view) { return !view; });
  // The new view reaches the free list through Put, so the next line finds it there.
  if (free_.empty()) PreInstantiate(1);
  SceneObjectViewBase& view = *inUse_.emplace_back(free_.back());
  free_.pop_back();
  view.GetObject().SetActive(true);
  return view;
}

}  // namespace zandrel
