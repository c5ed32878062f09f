// What a presenter injects to get a view that is made only when it is first needed. view_bindings.h binds them.
#pragma once

#include <vector>

#include "engine/base/callback.h"

namespace zandrel {

class Object;

class IViewFactory {
 public:
  virtual ~IViewFactory() = default;

  virtual bool IsViewInstantiated() const = 0;
  // Shown, or being loaded. Never makes the view.
  virtual bool IsViewActive() const = 0;
};

template <class T>
class ILazyViewFactory : public IViewFactory {
 public:
  // Made, put on its canvas and set up at first use, and again after it was destroyed.
  virtual T& View() = 0;
};

class ILoadable : public IViewFactory {
 public:
  // `onLoaded` runs once the view exists: at once if it or its template is there already, else a frame later.
  virtual void Load(Callback<> onLoaded) = 0;
  virtual bool IsLoading() const = 0;
  // From now on, every Load hides the view before it calls back.
  virtual void SetHideOnLoadEnd() = 0;
  virtual void Destroy() = 0;
  // For a factory that was bound without a canvas: keeps the view's place in front of `parent`'s present children.
  virtual void SetRootParent(Object& parent) = 0;
};

template <class T>
class IAssetKeyViewFactory : public ILoadable {
 public:
  // Throws unless the view has been loaded.
  virtual T& View() = 0;
};

// Calls back once, when all of several views have loaded.
class MultiLoader {
 public:
  void Add(ILoadable& loadable);
  void Load(Callback<> onLoaded);

 private:
  std::vector<ILoadable*> loadables_;
};

}  // namespace zandrel
