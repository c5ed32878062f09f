// `ViewList<T>` shows any number of views of one template in a container. Whether they stack, form a grid or a centred
// row is the container's `layout`. For hundreds of rows use RecyclableScrollRect.
//
//   ViewList<MailContentSlotView> mails_{this, "mails", "social/mail/mail"};
//   mails_.Show(mails, [&](MailContentSlotView& row, const MailRowData& mail) { row.SetData(mail, format); });
#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "framework/view/view.h"

namespace zandrel {

namespace detail {
// The object itself, or its content if it is a scroll view.
Object& ListContainerOf(Object& object);
}  // namespace detail

// A field of a view, like Child. Its views are made when first needed and then reused, so a fill sets all they show.
template <class T>
class ViewList final : public ChildBase {
 public:
  ViewList(SceneObjectViewBase* owner, const char* containerName, std::string templateKey)
      : ChildBase(owner, containerName), templateKey_(std::move(templateKey)) {}

  // Once for each new view, for wiring that doesn't depend on its item.
  Callback<T&> OnCreated;

  // One view for each item: `fill(view, item)` or `fill(view, item, index)`.
  template <class Items, class Fill>
  requires(!std::integral<Items>) void Show(const Items& items, Fill fill) {
    int index = 0;
    for (const auto& item : items) {
      if constexpr (std::invocable<Fill&, T&, decltype(item), int>) {
        fill(Shown_(index), item, index);
      } else {
        fill(Shown_(index), item);
      }
      ++index;
    }
    Resize(index);
  }

  // `count` views: `fill(view, index)`.
  template <std::invocable<T&, int> Fill>
  void Show(int count, Fill fill) {
    Resize(count);
    for (int index = 0; index < count; ++index) fill((*this)[index], index);
  }

  // Shows one more view after the others.
  T& Add() { return Shown_(count_); }
  void Clear() { Resize(0); }
  void Resize(int count) {
    while (count_ < count) Add();
    while (count_ > std::max(count, 0)) views_[--count_]->GetObject().SetActive(false);
  }

  Object& Container() const {
    if (!container_) ThrowUnbound_();
    return *container_;
  }

  // The views in use.
  T& operator[](int index) const { return *At(InUse_(), index); }
  std::size_t size() const { return InUse_().size(); }
  bool empty() const { return count_ == 0; }
  auto begin() const { return InUse_().begin(); }
  auto end() const { return InUse_().end(); }

 private:
  void Bind_(Object& root) override { container_ = detail::ListContainerOf(FindOne_(root)); }

  std::span<const Handle<T>> InUse_() const { return std::span(views_).first(count_); }

  T& Shown_(int index) {
    if (index == Count(views_)) OnCreated(*views_.emplace_back(BuildView<T>(templateKey_, Container())));
    count_ = std::max(count_, index + 1);
    T& view = *views_[index];
    view.GetObject().SetActive(true);
    return view;
  }

  std::string templateKey_;
  Handle<Object> container_;
  std::vector<Handle<T>> views_;
  int count_ = 0;
};

}  // namespace zandrel
