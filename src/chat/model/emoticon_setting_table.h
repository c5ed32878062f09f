// The one table of the emoticons' pictures.
#pragma once

#include "framework/files/sprite_table.h"

namespace zandrel {

class EmoticonSettingTable : public SpriteTable {
 public:
  EmoticonSettingTable();

  Sprite GetPreviewEmoticon(int emoticonId) const { return Get(emoticonId); }
  // An unknown id is logged. It gives the first emoticon's template, and no duration.
  std::string GetMotionEmoticonTemplate(int emoticonId) const;
  float GetMotionEmoticonDuration(int emoticonId) const;
  std::vector<int> GetAllIds() const;

 private:
  const Fields* FindOrLog_(int emoticonId) const;
};

}  // namespace zandrel
