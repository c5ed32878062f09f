// How a module binds its views: as one instance that the scene places, or behind a factory that makes it on demand.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/inject/kernel.h"
#include "framework/view/game_canvas.h"
#include "framework/view/view.h"
#include "framework/view/view_factory.h"

namespace zandrel {

namespace detail {

// The one instance of a template that a factory looks after.
class ViewSlot {
 public:
  using FindCanvas = GameCanvas& (*)();

  // Without `findCanvas`, the view goes where SetRootParent says, and its template is released when it is destroyed.
  ViewSlot(TypeKey view, std::string templateKey, FindCanvas findCanvas, int siblingIndex);

  bool IsInstantiated() const;
  bool IsActive() const { return isLoading_ || (IsInstantiated() && instance_->IsActive()); }
  bool IsLoading() const { return isLoading_; }
  Object& GetOrCreate();
  Object& GetLoaded() const;
  void Load(Callback<> onLoaded);
  void SetHideOnLoadEnd() { isHideOnLoadEnd_ = true; }
  void Destroy();
  void SetRootParent(Object& parent);

 private:
  void Create_();
  void EndLoad_();
  Object& Container_();

  TypeKey view_;
  std::string templateKey_;
  FindCanvas findCanvas_;
  int siblingIndex_;
  Handle<Object> instance_;
  Handle<Object> container_;
  std::vector<Callback<>> pending_;
  bool isLoading_ = false;
  bool holdsTemplate_ = false;
  bool isHideOnLoadEnd_ = false;
};

int NextSiblingIndex(Kernel& kernel);

template <class T>
T& PartOf(Object& instance) {
  T* part = instance.GetInChildren<T>();
  if (!part) ThrowMissingComponent(instance, TypeKey::Of<T>());
  return *part;
}

template <class T>
T& SetUpPartOf(Object& instance) {
  T& part = PartOf<T>(instance);
  part.SetUp();
  return part;
}

// Binds the slot of the view T, under the tag T.
template <class T, class CanvasTag>
void BindViewSlot(Kernel& kernel, std::string templateKey) {
  if (templateKey.empty()) throw BindingException("No template was given for " + TypeName<T>());
  ViewSlot::FindCanvas findCanvas = nullptr;
  if constexpr (!std::is_void_v<CanvasTag>)
    findCanvas = []() -> GameCanvas& { return *Inject<GameCanvas, CanvasTag>(); };
  kernel.BindConstant<ViewSlot, T>({TypeKey::Of<T>(), std::move(templateKey), findCanvas, NextSiblingIndex(kernel)});
}

}  // namespace detail

// T is a component somewhere in the instance that was bound for `Root`.
template <class T, class Root = T>
class LazyViewFactory final : public ILazyViewFactory<T> {
 public:
  bool IsViewInstantiated() const override { return slot_->IsInstantiated(); }
  bool IsViewActive() const override { return slot_->IsActive(); }
  T& View() override { return detail::SetUpPartOf<T>(slot_->GetOrCreate()); }

 private:
  Inject<detail::ViewSlot, Root> slot_;
};

template <class T, class Root = T>
class AssetKeyViewFactory final : public IAssetKeyViewFactory<T> {
 public:
  bool IsViewInstantiated() const override { return slot_->IsInstantiated(); }
  bool IsViewActive() const override { return slot_->IsActive(); }
  void Load(Callback<> onLoaded) override { slot_->Load(std::move(onLoaded)); }
  bool IsLoading() const override { return slot_->IsLoading(); }
  void SetHideOnLoadEnd() override { slot_->SetHideOnLoadEnd(); }
  void Destroy() override { slot_->Destroy(); }
  void SetRootParent(Object& parent) override { slot_->SetRootParent(parent); }
  T& View() override { return detail::SetUpPartOf<T>(slot_->GetLoaded()); }

 private:
  Inject<detail::ViewSlot, Root> slot_;
};

// `Inject<T, Tag>` gives one instance of the template. The scene's builder puts it in its place with PlaceView.
template <class T, class Tag = void>
Binding& BindToTemplate(Kernel& kernel, std::string templateKey) {
  return kernel.BindSceneObject<T, Tag>([templateKey]() -> T& { return detail::PartOf<T>(Instantiate(templateKey)); });
}

// `Inject<T, Tag>` gives the T inside the instance that was bound for `Host`.
template <class T, class Host, class Tag = void, class HostTag = Tag>
Binding& BindToSameTemplate(Kernel& kernel) {
  return kernel.BindSceneObject<T, Tag>([]() -> T& { return detail::PartOf<T>(Inject<Host, HostTag>()->GetObject()); });
}

// For `Inject<ILazyViewFactory<T>>`.
template <class T, class CanvasTag>
void BindToLazyViewFactory(Kernel& kernel, std::string templateKey) {
  detail::BindViewSlot<T, CanvasTag>(kernel, std::move(templateKey));
  kernel.BindTo<ILazyViewFactory<T>, LazyViewFactory<T>>();
}

// For `Inject<IAssetKeyViewFactory<T>>`. With no canvas, the scene's builder calls the factory's SetRootParent.
template <class T, class CanvasTag = void>
void BindToAssetKeyViewFactory(Kernel& kernel, std::string templateKey) {
  detail::BindViewSlot<T, CanvasTag>(kernel, std::move(templateKey));
  kernel.BindTo<IAssetKeyViewFactory<T>, AssetKeyViewFactory<T>>();
}

}  // namespace zandrel
