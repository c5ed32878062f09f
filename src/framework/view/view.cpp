/*
 * Connects a view's widget fields to the objects of its template and handles showing, hiding and
 * destruction. Each field registers itself with its view on construction; SetUp then binds them
 * all and runs the view's own hook. A widget that can't be found throws, so a mismatch between
 * view and template shows at set-up.
 */
#include "framework/view/view.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/animation/ambient_motion.h"
#include "engine/scene/canvas.h"

namespace zandrel {
namespace {

// Searches depth first and doesn't look inside a match, so an object of the same name nested in a
// found one is left out.
void CollectNamed(const Object& parent, std::string_view name, std::vector<Object*>& found) {
  for (Object* child : parent.Children()) {
    if (child->Name() == name) {
      found.push_back(child);
    } else {
      CollectNamed(*child, name, found);
    }
  }
}

[[noreturn]] void ThrowMissingWidget(const Object& root, std::string_view name) {
  throw TemplateError(root.Path() + " has no widget named \"" + std::string(name) + "\"");
}

}  // namespace

void SceneObjectViewBase::SetUp() {
  // The flag is set before any work, so a call that comes back here during binding returns at
  // once.
  if (std::exchange(isSetUp_, true)) return;
  // Binding a field that is itself a view also sets that view up. Inner hooks therefore run before
  // the outer one, which may use all its fields.
  for (ChildBase* child : children_) child->Bind_(GetObject());
  SetUpHook_();
}

void SceneObjectViewBase::Show() {
  // A screen or a panel of its own opens: the decorations move again.
  const Object* parent = GetObject().Parent();
  // This must be tested before the object is activated. Showing a view that is already active, or
  // one nested below something other than a canvas, wakes nothing.
  if (!GetObject().IsActive() && (!parent || parent->Get<Canvas>())) AmbientMotion::Current().Wake();
  GetObject().SetActive(true);
}

void SceneObjectViewBase::Hide() { GetObject().SetActive(false); }

bool SceneObjectViewBase::IsActive() const { return GetObject().IsActive() && !GetObject().IsDestroyed(); }

void SceneObjectViewBase::Destroy() { GetObject().Destroy(); }

void SceneObjectViewBase::SetParentStayWorldPosition(Object& parent) { GetObject().SetParent(&parent, Keep::World); }

void SceneObjectViewBase::SetParentKeepLocalPosition(Object& parent) { GetObject().SetParent(&parent, Keep::Local); }

void SceneObjectViewBase::RegisterOnDestroyed(Action action) {
  if (!Contains(onDestroyedEvents_, action)) onDestroyedEvents_.push_back(std::move(action));
}

void SceneObjectViewBase::InitializeTransform() {
  GetRect().SetAnchoredPosition({});
  GetRect().SetScale(1);
}

void SceneObjectViewBase::OnDestroy_() {
  // The list is emptied before the actions run, so an action that registers another doesn't
  // disturb the loop.
  for (const Action& action : std::exchange(onDestroyedEvents_, {})) action();
}

void detail::ThrowMissingComponent(const Object& object, TypeKey type) {
  throw TemplateError(object.Path() + " is no " + type.Name());
}

void PlaceView(SceneObjectViewBase& view, Object& parent) {
  view.SetParentKeepLocalPosition(parent);
  view.SetUp();
}

Object& ChildBase::FindOne_(Object& root) const {
  Object* found = *name_ ? root.Find(name_) : &root;
  if (!found) ThrowMissingWidget(root, name_);
  return *found;
}

std::vector<Object*> ChildBase::FindAll_(Object& root) const {
  const std::string_view path = name_;
  // For "a/b/card", the parent is looked up as "a/b" and every "card" below it is collected. If
  // the parent is missing, the list stays empty and the check below throws.
  const auto slash = path.rfind('/');
  std::vector<Object*> found;
  if (slash == std::string_view::npos) {
    CollectNamed(root, path, found);
  } else if (const Object* parent = root.Find(path.substr(0, slash))) {
    CollectNamed(*parent, path.substr(slash + 1), found);
  }
  if (found.empty()) ThrowMissingWidget(root, path);
  return found;
}

void ChildBase::ThrowUnbound_() const {
  throw std::logic_error("The widget \"" + std::string(name_) +
                         "\" was used before its view's set-up, or after its end");
}

}  // namespace zandrel
