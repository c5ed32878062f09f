// A section is a script of step records, read from content/data/tutorial/sections/ (docs/tutorial.md).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/sprites/sprite.h"

namespace zandrel {

struct ConversationData {
  bool IsShow = false;
  bool IsHideNextHint = false;
  std::string ConversationTemplate;
  Sprite BackgroundIcon;
  Color BackgroundColor{1, 1, 1, 1};
  int ConversationId = 0;
  // How far the speech box is raised from the foot of the screen, to keep clear of what it talks about.
  float Lift = 0;
};

struct ChooseData {
  bool IsShow = false;
  std::string ChooseTemplate;
  int ChooseId = 0;
  int SkipSteps = 0;
  Callback<> OnClickSkipButton;
  Callback<> OnClickRejectButton;
};

struct SimpleWordData {
  bool IsShow = false;
  Sprite BgIcon;
  int WordId = 0;
};

struct StepData {
  std::string StepName;
  bool IsEnableSkip = false;
  AudioClip BgmClip;
  AudioClip SoundClip;
  // At most one of the three is shown.
  zandrel::ConversationData ConversationData;
  zandrel::ChooseData ChooseData;
  zandrel::SimpleWordData SimpleWordData;
};

using TutorialStepPackage = std::vector<StepData>;

// The packages' records, one after another.
class TutorialSectionContainer {
 public:
  TutorialSectionContainer() = default;
  explicit TutorialSectionContainer(const std::vector<TutorialStepPackage>& packages);
  static TutorialSectionContainer Load(std::string_view name);

  // Past the end it gives the first record. A negative index, or an empty section, throws.
  const StepData& Get(int index) const;
  int GetTotalLength() const { return static_cast<int>(steps_.size()); }

 private:
  std::vector<StepData> steps_;
};

// For `Inject<TutorialSectionContainer, Tag>`.
struct CardTutorialTag;
struct CardStopTutorialTag;
struct BattleTutorialTag;
struct WinBattleTutorialTag;
struct NamingTutorialTag;
struct AddNewHeroTutorialTag;

}  // namespace zandrel
