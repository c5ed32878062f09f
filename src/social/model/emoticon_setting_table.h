// The one table of the emoticons' pictures.
#pragma once

#include "framework/files/sprite_table.h"

namespace zandrel {

class EmoticonSettingTable : public SpriteTable {
 public:
  EmoticonSettingTable()
      : SpriteTable("social/emoticons", "Cannot find previewEmoticon by emoticonId, ID:{0}", LogLevelEnum::Fatal) {}

  Sprite GetPreviewEmoticon(int emoticonId) const { return Get(emoticonId); }
  // TODO(battle): the animated templates and their durations, with the battle chat
};

}  // namespace zandrel
