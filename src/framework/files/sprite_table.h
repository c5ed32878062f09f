// A table from ids or enum values to sprites, kept in a data asset:
//
//   <Data default="icon/help">
//     <List name="sprites"> <Item id="Silver" sprite="chest/silver"/> <Item id="1000" sprite="chest/hero"/> </List>
//   </Data>
//
//   class ChestIconSettingTable : public SpriteTable {
//    public:
//     ChestIconSettingTable() : SpriteTable("store/chest_icons", "Not found ChestRankIcon. Type: {0}") {}
//   };
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/sprites/sprite.h"
#include "framework/text/format.h"

namespace zandrel {

// An item's id is a number, or the name of an enum that has ENUM_NAMES.
class SpriteTable {
 public:
  // Unless it is empty, `notFound` is logged for an unknown id, which is its {0}.
  explicit SpriteTable(std::string_view asset, std::string notFound = {}, LogLevelEnum level = LogLevelEnum::Error);
  ~SpriteTable();

  // An unknown id gives the asset's default or, without one, no sprite. An item may hold several sprites.
  Sprite Get(const auto& id, std::string_view field = "sprite") const { return SpriteOf_(Find(id), ToText(id), field); }

  // The item, for its other fields; null for an unknown id.
  const Fields* Find(const auto& id) const {
    const Fields* item = Find_(ToText(id));
    return item ? item : Find_(ToText(id, "D"));
  }

 private:
  const Fields* Find_(const std::string& id) const;
  Sprite SpriteOf_(const Fields* item, const std::string& id, std::string_view field) const;

  Fields asset_;
  std::map<std::string, Fields> items_;
  std::string notFound_;
  LogLevelEnum level_;
};

}  // namespace zandrel
