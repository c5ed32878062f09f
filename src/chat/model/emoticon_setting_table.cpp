/*
 * Tells which template shows an emoticon in motion and how long it plays, from the same asset as
 * the preview pictures. Both lookups go through one step that logs an unknown id, while the list
 * of ids is read straight from the asset.
 */
#include "chat/model/emoticon_setting_table.h"

#include "engine/animation/animator.h"
#include "engine/assets/templates.h"
#include "engine/base/checked.h"
#include "engine/scene/object.h"

namespace zandrel {
namespace {

constexpr const char* kAsset = "social/emoticons";

std::vector<Fields> AllSettings() { return DataAsset(kAsset).List("sprites"); }

}  // namespace

EmoticonSettingTable::EmoticonSettingTable()
    : SpriteTable(kAsset, "Cannot find previewEmoticon by emoticonId, ID:{0}", LogLevelEnum::Fatal) {}

std::string EmoticonSettingTable::GetMotionEmoticonTemplate(int emoticonId) const {
  const Fields* setting = FindOrLog_(emoticonId);
  return setting ? setting->Template("template") : At(AllSettings(), 0).Template("template");
}

float EmoticonSettingTable::GetMotionEmoticonDuration(int emoticonId) const {
  const Fields* setting = FindOrLog_(emoticonId);
  if (!setting) return 0;
  // The length comes from the template's animator, so a copy is made, asked for its "Play" clip
  // and destroyed. Each call pays for that.
  Object& sample = Instantiate(setting->Template("template"));
  const float duration = sample.GetOrAdd<Animator>().ClipLength("Play");
  sample.Destroy();
  return duration;
}

std::vector<int> EmoticonSettingTable::GetAllIds() const {
  std::vector<int> ids;
  for (const Fields& setting : AllSettings()) ids.push_back(setting.Int("id"));
  return ids;
}

const Fields* EmoticonSettingTable::FindOrLog_(int emoticonId) const {
  const Fields* setting = Find(emoticonId);
  if (!setting) Log(LogLevelEnum::Fatal, Format("Cannot find displayTemplate by emoticonId, ID:{0}", emoticonId));
  // Null for an unknown id, so callers check before they read.
  return setting;
}

}  // namespace zandrel
