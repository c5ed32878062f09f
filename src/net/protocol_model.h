// A model that keeps the last answer of a call. Derive from it to add the feature's questions.
#pragma once

#include <utility>

namespace zandrel {

template <class Result>
class ProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(Result package) { package_ = std::move(package); }
  // A default record until the first answer.
  const Result& GetPackage() const { return package_; }

 protected:
  Result package_;
};

}  // namespace zandrel
