// The lobby's event buttons as the server defines them: each an icon, a window and what a touch opens. Other features
// ask here whether their event runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/inject/inject.h"
#include "framework/time/date_time.h"
#include "net/protocols/common/obtain_way.h"
#include "net/protocols/lobby/lobby.h"
#include "net/steps.h"

namespace zandrel {

class LocalizationTextDefineModel;

// A define is open from its start to its end, both included; it is active while it is open and switched on.
class GetEventButtonDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetDefines(std::vector<EventButtonDefine> defines) { defines_ = std::move(defines); }

  // In the server's order, which is the carousel's.
  std::vector<EventButtonDefine> GetActiveButtonDefines(DateTime now) const;
  bool NoEvent(DateTime now) const { return GetActiveButtonDefines(now).empty(); }
  // A switched-on define outside its window, whether it has ended or not yet begun.
  bool HasExpiredEvent(DateTime now) const;
  bool IsEventActive(ObtainWayType type, DateTime now) const;
  // Switched on or not.
  bool HasAIDrawEvent(DateTime now) const;
  // The first of that kind, whatever its switch and window; a blank one, with an error, if there is none.
  EventButtonDefine GetDefine(ObtainWayType type) const;

  // The page that a redirect names: the text before any ":", spelled exactly.
  static ObtainWayType GetObtainWayType(const EventButtonDefine& define);
  static bool IsOpen(const EventButtonDefine& define, DateTime now);

 private:
  std::vector<EventButtonDefine> defines_;
};

class GetEventButtonDefineQueueCommand : public RequestStep<GetEventButtonDefineCommand> {
 private:
  void Store_(const GetEventButtonDefineResultPackage& result) override { model_->SetDefines(result.ButtonDefine); }

  Inject<GetEventButtonDefineProtocolModel> model_;
};

struct ObtainWayTypeInfo {
  zandrel::ObtainWayType ObtainWayType = ObtainWayType::None;
  std::string ObtainWayTypeDescription;
};

struct ObtainWayParser {
  // The whole number after the first ":" of a redirect; 0, with an error, when there is none.
  static int GetEventID(std::string_view redirect);
  // The same, or nothing, logged, for a redirect whose id is missing or not a whole number: such a page can't open.
  static std::optional<int> TryGetEventID(std::string_view redirect);
  // Where a thing is to be had, in the words of the text keyed by the way's name.
  static ObtainWayTypeInfo GetObtainWayTypeInfo(const LocalizationTextDefineModel& texts, ObtainWayType type);
};

}  // namespace zandrel
