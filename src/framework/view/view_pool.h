// Pools that reuse the views of one template: `ViewPool` for an owner's own use, `SceneObjectPool` for effects that
// put themselves back when they have played.
#pragma once

#include <string>
#include <vector>

#include "framework/view/view.h"

namespace zandrel {

class ViewPoolBase;

// A view that knows the pool it came from.
class PooledView : public SceneObjectViewBase {
 public:
  // Hides the view and frees it. Throws if it is free already.
  virtual void Return();

 private:
  friend class ViewPoolBase;
  Handle<ViewPoolBase> pool_;
};

class ViewPoolBase : public Trackable {
 public:
  // Free views wait, switched off, under `parent`.
  void SetUp(std::string templateKey, Object& parent);
  void PreInstantiate(int count);
  // Putting a free view back changes nothing.
  void Put(SceneObjectViewBase& view);
  void PutAll();
  void DestroyAll();
  bool IsFree(const SceneObjectViewBase& view) const { return Contains(free_, &view); }

 protected:
  using Build = SceneObjectViewBase& (*)(std::string_view templateKey, Object& parent);

  explicit ViewPoolBase(Build build) : build_(build) {}
  SceneObjectViewBase& Get_();

 private:
  std::string templateKey_;
  Handle<Object> parent_;
  Build build_;
  std::vector<Handle<SceneObjectViewBase>> free_;
  std::vector<Handle<SceneObjectViewBase>> inUse_;
};

// Grows on demand; the view put back last is the next one out.
template <class T>
class ViewPool : public ViewPoolBase {
 public:
  ViewPool()
      : ViewPoolBase(
            [](std::string_view key, Object& parent) -> SceneObjectViewBase& { return BuildView<T>(key, parent); }) {}
  ViewPool(std::string templateKey, Object& parent) : ViewPool() { SetUp(std::move(templateKey), parent); }

  // Switched on, under the pool's parent.
  T& Get() { return static_cast<T&>(Get_()); }

  std::vector<Handle<T>> GetMultiple(int count) {
    std::vector<Handle<T>> views;
    for (int i = 0; i < count; ++i) views.emplace_back(Get());
    return views;
  }
};

template <std::derived_from<PooledView> T>
using SceneObjectPool = ViewPool<T>;

}  // namespace zandrel
