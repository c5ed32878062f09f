/*
 * Cuts a type's name out of its function signature: "[with T = zandrel::Object]" gives "Object".
 */
#include "engine/base/type_key.h"

#include <string_view>

namespace zandrel {

std::string TypeKey::Name() const {
  constexpr std::string_view kMarker = "T = ";
  std::string name = signature_();
  name.erase(0, name.find(kMarker) + kMarker.size());
  // Drops the signature's closing bracket.
  name.pop_back();
  for (std::string_view noise : {"zandrel::", "{anonymous}::"}) {
    for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise, at)) name.erase(at, noise.size());
  }
  return name;
}

}  // namespace zandrel
