// `TypeKey` identifies and names a type, even one that is only forward-declared.
#pragma once

#include <string>

namespace zandrel {

class TypeKey {
 public:
  template <class T>
  static TypeKey Of() {
    return TypeKey(&Signature_<T>);
  }

  // As written in source, without the namespace.
  std::string Name() const;
  const void* Id() const { return reinterpret_cast<const void*>(signature_); }
  bool operator==(const TypeKey&) const = default;

 private:
  using Signature = const char* (*)();
  explicit TypeKey(Signature signature) : signature_(signature) {}

  template <class T>
  static const char* Signature_() {
    return __PRETTY_FUNCTION__;
  }

  Signature signature_;
};

template <class T>
std::string TypeName() {
  return TypeKey::Of<T>().Name();
}

}  // namespace zandrel
