/*
 * Selects the lobby's event buttons by kind, switch and time window, and takes apart the redirects
 * that say what they open. The queries filter the stored defines again at each call, with the time
 * the caller passes in, so no result outlives its moment. A redirect reads as a page name, then
 * ":" and an id: GetObtainWayType matches the page, and ObtainWayParser reads the id.
 */
#include "offers/model/event_buttons.h"

#include <algorithm>
#include <charconv>

#include "app/model/server_dates.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"

namespace zandrel {

// The window's texts are parsed at each call, and both comparisons include equality, so a define
// is still open at the exact moment of its EndDate.
bool GetEventButtonDefineProtocolModel::IsOpen(const EventButtonDefine& define, DateTime now) {
  return DateTimeConverter::ConvertTextToDateTime(define.StartDate) <= now &&
         now <= DateTimeConverter::ConvertTextToDateTime(define.EndDate);
}

std::vector<EventButtonDefine> GetEventButtonDefineProtocolModel::GetActiveButtonDefines(DateTime now) const {
  std::vector<EventButtonDefine> active;
  std::ranges::copy_if(defines_, std::back_inserter(active),
                       [now](const EventButtonDefine& define) { return define.IsActive && IsOpen(define, now); });
  return active;
}

bool GetEventButtonDefineProtocolModel::HasExpiredEvent(DateTime now) const {
  return std::ranges::any_of(
      defines_, [now](const EventButtonDefine& define) { return define.IsActive && !IsOpen(define, now); });
}

bool GetEventButtonDefineProtocolModel::IsEventActive(ObtainWayType type, DateTime now) const {
  return std::ranges::any_of(GetActiveButtonDefines(now),
                             [type](const EventButtonDefine& define) { return GetObtainWayType(define) == type; });
}

bool GetEventButtonDefineProtocolModel::HasAIDrawEvent(DateTime now) const {
  return std::ranges::any_of(defines_, [now](const EventButtonDefine& define) {
    return GetObtainWayType(define) == ObtainWayType::ToAILiveStreaming && IsOpen(define, now);
  });
}

EventButtonDefine GetEventButtonDefineProtocolModel::GetDefine(ObtainWayType type) const {
  const auto found = std::ranges::find(defines_, type, &GetObtainWayType);
  if (found != defines_.end()) return *found;
  LogError(Format("GetDefine Failed, Not found by targetObtainWayType: {0}", EnumName(type)));
  return {};
}

// Without a ":" the find gives npos and substr keeps the whole redirect, so a bare page name
// matches too. Text that equals no enum name gives None.
ObtainWayType GetEventButtonDefineProtocolModel::GetObtainWayType(const EventButtonDefine& define) {
  const std::string_view page = std::string_view(define.Redirect).substr(0, define.Redirect.find(':'));
  for (const ObtainWayType type : EnumValues<ObtainWayType>()) {
    if (EnumName(type) == page) return type;
  }
  return ObtainWayType::None;
}

// A 0 may also be a real id, as in "Page:0"; a caller that must tell the two apart uses
// TryGetEventID.
int ObtainWayParser::GetEventID(std::string_view redirect) { return TryGetEventID(redirect).value_or(0); }

// The id is the field between the first ":" and the next, or the end.
std::optional<int> ObtainWayParser::TryGetEventID(std::string_view redirect) {
  const auto colon = redirect.find(':');
  if (colon == std::string_view::npos) {
    LogError("GetEventID Failed, redirect has no \":\"");
    return std::nullopt;
  }
  // For "Page:12:3" this leaves "12:3", and the next line cuts it to "12". A ":" at the very end
  // leaves an empty text, which the check below turns down.
  std::string_view digits = redirect.substr(colon + 1);
  digits = digits.substr(0, digits.find(':'));
  int id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // from_chars stops at the first character that isn't part of the number, so "12a" would pass as
  // 12 without the comparison of end. A number too large for int comes back as an error.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    LogError(Format("GetEventID Failed, redirect has no whole number after \":\": {0}", redirect));
    return std::nullopt;
  }
  return id;
}

ObtainWayTypeInfo ObtainWayParser::GetObtainWayTypeInfo(const LocalizationTextDefineModel& texts, ObtainWayType type) {
  return {type, texts.GetTextByKey(EnumName(type))};
}

}  // namespace zandrel
