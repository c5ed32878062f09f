// Tools for scene objects: the scene's one component of a type, animator triggers, and calls made on contact.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/type_key.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace zandrel {

class Animator;

// The base of a component T of which a scene has one.
template <class T>
class SceneSingletonBase : public Component {
 public:
  // Logs an error and gives null when the scene has none.
  static T* GetInstance() {
    static Handle<T> instance;
    for (const Object* root : World::Current().Roots()) {
      if (!instance) instance = root->GetInChildren<T>();
    }
    if (!instance) LogError("An instance of " + TypeName<T>() + " is needed in the scene, but there is none.");
    return instance.Get();
  }
};

struct AnimTool {
  static void ResetAllAndSetTrigger(Animator& animator, std::string_view triggerName);
};

using CallArgument = std::variant<std::monostate, int, float, std::string, bool>;

// A component with operations that can be called by name.
class NamedCallReceiver : public Component {
 public:
  virtual void Call(const std::string& funcName, const CallArgument& argument) = 0;
};

// Makes its object's rectangle something that TriggerCallers notice.
class TriggerCollider : public Component {
 public:
  explicit TriggerCollider(std::string tag) : Tag(std::move(tag)) {}
  const std::string Tag;
};

enum class TriggleType { ON_ENTER, ON_EXIT };

struct FunctionCallData {
  Handle<Object> TargetObject;
  TriggleType TriggerType = TriggleType::ON_ENTER;
  std::string FuncName;
  CallArgument Parm;
};

// Makes its calls when a collider with one of its tags enters or leaves its object's rectangle.
class TriggerCaller : public Component {
 public:
  TriggerCaller(std::vector<std::string> tagNames, std::vector<FunctionCallData> calls);

 private:
  void OnUpdate_(float deltaTime) override;
  std::vector<Handle<TriggerCollider>> FindContacts_() const;
  void MakeCalls_(TriggleType type) const;

  std::vector<std::string> tagNames_;
  std::vector<FunctionCallData> calls_;
  std::vector<Handle<TriggerCollider>> contacts_;
};

}  // namespace zandrel
