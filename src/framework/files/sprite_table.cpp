/*
 * Indexes the asset's items by id once, at construction; lookups then search that map, and the
 * asset is read again only for its default.
 */
#include "framework/files/sprite_table.h"

namespace zandrel {

SpriteTable::SpriteTable(std::string_view asset, std::string notFound, LogLevelEnum level)
    : asset_(DataAsset(asset)), notFound_(std::move(notFound)), level_(level) {
  // Of items that share an id, the first listed stays.
  for (const Fields& item : asset_.List("sprites")) items_.emplace(item.String("id"), item);
}

SpriteTable::~SpriteTable() = default;

const Fields* SpriteTable::Find_(const std::string& id) const {
  const auto item = items_.find(id);
  // Points into the map, so it is valid only while the table lives.
  return item != items_.end() ? &item->second : nullptr;
}

Sprite SpriteTable::SpriteOf_(const Fields* item, const std::string& id, std::string_view field) const {
  if (item) return item->Sprite(field);
  if (!notFound_.empty()) Log(level_, Format(notFound_, id));
  return asset_.Has("default") ? asset_.Sprite("default") : Sprite();
}

}  // namespace zandrel
