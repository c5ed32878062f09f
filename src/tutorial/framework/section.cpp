/*
 * Reads a section from its data asset and flattens its packages into one list of step records.
 * Which keys a record has decides what it shows: "talk", "choose" or "word" each switch on one
 * dialog. Music carries over from record to record, so Load must read them in playing order.
 */
#include "tutorial/framework/section.h"

#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/base/checked.h"
#include "framework/audio/game_audio.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

// Empty if the record names none, which tells the guide's dialog to keep its picture.
std::string TemplateOf(const Fields& record) { return record.Has("template") ? record.Template("template") : ""; }

Sprite BackgroundOf(const Fields& record) { return record.Has("background") ? record.Sprite("background") : Sprite(); }

// Without the key the fallback goes on; "none" gives an empty clip, which then carries over like
// any other.
AudioClip MusicOf(const Fields& fields, const AudioClip& fallback) {
  if (!fields.Has("music")) return fallback;
  const std::string name = fields.String("music");
  return name == "none" ? AudioClip() : ClipOf(ParseEnum<BGMClip>(name));
}

ConversationData ReadConversation(const Fields& record) {
  if (!record.Has("talk")) return {};
  return {.IsShow = true,
          .IsHideNextHint = !record.Bool("hint", true),
          .ConversationTemplate = TemplateOf(record),
          .BackgroundIcon = BackgroundOf(record),
          .BackgroundColor = record.Has("backgroundColor") ? record.Color("backgroundColor") : Color{1, 1, 1, 1},
          .ConversationId = record.Int("talk"),
          .Lift = record.Float("lift", 0)};
}

ChooseData ReadChoice(const Fields& record) {
  if (!record.Has("choose")) return {};
  return {.IsShow = true,
          .ChooseTemplate = record.Template("template"),
          .ChooseId = record.Int("choose"),
          .SkipSteps = record.Int("skipSteps")};
}

SimpleWordData ReadWord(const Fields& record) {
  if (!record.Has("word")) return {};
  return {.IsShow = true, .BgIcon = BackgroundOf(record), .WordId = record.Int("word")};
}

// Doesn't check that the record has at most one dialog; DisplayByData does that when it is shown.
StepData ReadStep(const Fields& record, const AudioClip& music) {
  return {.StepName = record.Has("step") ? record.String("step") : "",
          .IsEnableSkip = record.Bool("skippable", false),
          .BgmClip = MusicOf(record, music),
          .SoundClip = record.Has("sound") ? ClipOf(ParseEnum<SoundClip>(record.String("sound"))) : AudioClip(),
          .ConversationData = ReadConversation(record),
          .ChooseData = ReadChoice(record),
          .SimpleWordData = ReadWord(record)};
}

}  // namespace

// Joins the packages in the given order, so indices run on across them: after a package of 3, the
// next begins at 3.
TutorialSectionContainer::TutorialSectionContainer(const std::vector<TutorialStepPackage>& packages) {
  for (const TutorialStepPackage& package : packages) steps_.insert(steps_.end(), package.begin(), package.end());
}

TutorialSectionContainer TutorialSectionContainer::Load(std::string_view name) {
  const Fields section = DataAsset("tutorial/sections/" + std::string(name));
  // The section's own music, which holds until a record names another.
  AudioClip music = MusicOf(section, {});
  std::vector<TutorialStepPackage> packages;
  for (const std::string& packageName : section.Strings("packages")) {
    TutorialStepPackage& package = packages.emplace_back();
    // Each record's clip becomes the fallback for the next, across packages too. With A, nothing,
    // B, nothing, the four records get A, A, B, B.
    for (const Fields& record : section.List(packageName))
      music = package.emplace_back(ReadStep(record, music)).BgmClip;
  }
  return TutorialSectionContainer(packages);
}

const StepData& TutorialSectionContainer::Get(int index) const {
  // An empty section throws for every index, as there is no first record to fall back on.
  if (index < 0 || steps_.empty())
    throw std::out_of_range(Format("out of range, index: {0} length: {1}", index, GetTotalLength()));
  // An index past the end gives the first record: with 5 records, Get(5) is record 0. Callers that
  // want to stop there must compare with GetTotalLength themselves.
  return At(steps_, index < GetTotalLength() ? index : 0);
}

}  // namespace zandrel
