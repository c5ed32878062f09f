// Carries a developer's choice of the computer opponent's heroes to whoever sends it, and the outcome back.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/model/sides_and_rows.h"
#include "battle/model/records/client_packets.h"
#include "engine/base/callback.h"

namespace zandrel {

struct AISetting {
  std::vector<AIRow> AIRows;
};

// It outlives the scenes, so the sender unregisters when its own scene ends.
class AISettingObserver {
 public:
  static void RegisterOnSetOneRowAI(Callback<const AISetting&, RowType> action) { onSetOneRowAI_ = std::move(action); }
  static void RegisterOnSetAllAI(Callback<const AISetting&> action) { onSetAllAI_ = std::move(action); }
  static void RegisterOnGetSetResult(Callback<const std::string&> action) { onGetSetResult_ = std::move(action); }
  // The listener for the outcome stays.
  static void UnRegisterAll() {
    onSetOneRowAI_ = nullptr;
    onSetAllAI_ = nullptr;
  }

  static void SetOneRowAI(const AISetting& setting, RowType row) { onSetOneRowAI_(setting, row); }
  static void SetAllAI(const AISetting& setting) { onSetAllAI_(setting); }
  static void GetSetResult(const std::string& text) { onGetSetResult_(text); }

 private:
  static inline Callback<const AISetting&, RowType> onSetOneRowAI_;
  static inline Callback<const AISetting&> onSetAllAI_;
  static inline Callback<const std::string&> onGetSetResult_;
};

}  // namespace zandrel
