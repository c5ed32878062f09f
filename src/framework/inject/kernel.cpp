/*
 * Resolves services by type and tag, building each through its binding's provider when first
 * asked. Constructing a service runs its Inject fields, which come back through Kernel::Current()
 * to Resolve_, so dependencies are built recursively while chain_ records the path. Finished
 * objects go into owned_, whose order decides destruction. Auto-bound classes come from a table
 * shared by all kernels and get a binding in a kernel only when requested there.
 */
#include "framework/inject/kernel.h"

#include <string>

#include "engine/base/checked.h"

namespace zandrel {
namespace {

std::vector<Kernel*>& LivingKernels() {
  static std::vector<Kernel*> kernels;
  return kernels;
}

std::string NameOf(TypeKey type, TypeKey tag) {
  return tag == TypeKey::Of<void>() ? type.Name() : type.Name() + " [" + tag.Name() + "]";
}

// The recipes of the auto-bound classes, by type.
std::map<const void*, detail::Recipe>& AutoRecipes() {
  static std::map<const void*, detail::Recipe> recipes;
  return recipes;
}

}  // namespace

detail::Instance detail::ResolveInCurrentKernel(TypeKey type, TypeKey tag) {
  return Kernel::Current().Resolve_(type, tag);
}

bool detail::JoinAutoBound(TypeKey type, Recipe recipe) {
  // The first recipe for a type stays; joining again changes nothing.
  AutoRecipes().try_emplace(type.Id(), recipe);
  return true;
}

Binding& Binding::Transient() {
  isTransient_ = true;
  return *this;
}

Binding& Binding::OnActivation_(TypeKey type, std::function<void(void*)> hook) {
  if (type != type_) throw BindingException("An activation hook for " + type.Name() + " was put on " + type_.Name());
  onActivation_ = std::move(hook);
  return *this;
}

Kernel::Kernel() { LivingKernels().push_back(this); }

// Popping from the back destroys users before what they were built from. The kernel stays listed
// meanwhile, so a destructor can still find it through Current() if it is the newest.
Kernel::~Kernel() {
  while (!owned_.empty()) owned_.pop_back();
  std::erase(LivingKernels(), this);
}

Kernel& Kernel::Current() {
  if (LivingKernels().empty()) throw BindingException("There is no kernel to inject from");
  return *LivingKernels().back();
}

void Kernel::ResolveAll() {
  // Resolving may add auto-bound bindings during this loop, which is sound because inserting into
  // a std::map leaves its iterators valid.
  for (auto& [key, binding] : bindings_) Resolve_(binding.type_, binding.tag_);
}

Binding& Kernel::Add_(TypeKey type, TypeKey tag, Binding::Provider provider) {
  const auto [place, isNew] = bindings_.try_emplace({type.Id(), tag.Id()}, Binding(type, tag, std::move(provider)));
  if (!isNew) Fail_("Bound twice: ", type, tag);
  return place->second;
}

Binding& Kernel::Bind_(TypeKey type, TypeKey tag, detail::Recipe recipe) {
  return Add_(type, tag, [this, recipe] {
    void* object = recipe.create();
    // Ownership is taken only after the constructor returns, so whatever its Inject fields built
    // already sits earlier in owned_. Transient objects are kept here too, until the kernel dies.
    Own_(object, recipe.destroy);
    return detail::Instance{object, this};
  });
}

detail::Instance Kernel::Resolve_(TypeKey type, TypeKey tag) {
  const auto found = bindings_.find({type.Id(), tag.Id()});
  const auto autoRecipe = AutoRecipes().find(type.Id());
  if (found == bindings_.end() && autoRecipe == AutoRecipes().end()) Fail_("Not bound: ", type, tag);
  // An explicit binding wins over the auto-bound recipe. The recipe is bound under the requested
  // tag, so each tag gets its own instance.
  Binding& binding = found == bindings_.end() ? Bind_(type, tag, autoRecipe->second) : found->second;
  return binding.singleton_.object ? binding.singleton_ : Activate_(binding);
}

detail::Instance Kernel::Activate_(Binding& binding) {
  if (Contains(chain_, &binding)) Fail_("Needs itself: ", binding.type_, binding.tag_);
  chain_.push_back(&binding);
  detail::Instance instance;
  try {
    instance = binding.provider_();
  } catch (...) {
    chain_.pop_back();
    throw;
  }
  chain_.pop_back();

  // Stored before the hook runs, so a hook that asks for this same singleton gets it instead of
  // building a second one.
  if (!binding.isTransient_) binding.singleton_ = instance;
  if (binding.onActivation_) binding.onActivation_(instance.object);
  return instance;
}

void Kernel::Own_(void* object, void (*destroy)(void*)) { owned_.emplace_back(object, destroy); }

void Kernel::Fail_(const char* problem, TypeKey type, TypeKey tag) const {
  // With A and B under construction and A requested again, the text reads "Needs itself: A -> B ->
  // A".
  std::string message = problem;
  for (const Binding* link : chain_) message += NameOf(link->type_, link->tag_) + " -> ";
  throw BindingException(message + NameOf(type, tag));
}

}  // namespace zandrel
