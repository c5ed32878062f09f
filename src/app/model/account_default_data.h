// Makes sure, when the main scene is set up, that the local files exist with their defaults.
#pragma once

#include <vector>

#include "engine/base/callback.h"

namespace zandrel {

// A TxtModel also writes its defaults when it is first loaded, so only a model that keeps state in memory must
// register.
class AccountDefaultDataCreator {
 public:
  static constexpr bool kAutoBind = true;

  // For a feature's module: `Register([&kernel] { kernel.Get<MailTxtModel>().WriteDefaultData(); })`.
  void Register(Callback<> writeDefaultData) { writers_.push_back(std::move(writeDefaultData)); }
  // The app's own files, then the features' in the order of their registration.
  void WriteDefaultDataInTxtModels() const;

 private:
  std::vector<Callback<>> writers_;
};

}  // namespace zandrel
