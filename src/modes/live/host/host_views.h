// The live's host: an animated portrait whose body and face follow the story's moods, with short voice calls, on its
// story's background, entering when a live starts and leaving when it ends.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "framework/audio/game_audio.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view.h"
#include "framework/view/view_factory.h"
#include "modes/live/model/live_models.h"
#include "net/protocols/modes/live_event.h"

namespace zandrel {

class Animator;
class SkeletonAnimation;

enum class HeroPortraitAnim { Idle = 0, Happy = 1 };
ENUM_NAMES(HeroPortraitAnim, Idle, Happy)
enum class HeroPortraitSubAnimType { Face_Normal = 0, Face_Blink = 1, Face_Sad = 2, Face_Happy = 3 };
ENUM_NAMES(HeroPortraitSubAnimType, Face_Normal, Face_Blink, Face_Sad, Face_Happy)
enum class VoiceType { Normal = 0, Confuse = 1, Happy = 2, Reject = 3, Sad = 4, Thanks = 5, Shocked = 6 };
ENUM_NAMES(VoiceType, Normal, Confuse, Happy, Reject, Sad, Thanks, Shocked)

struct HeroPortraitSubAnim {
  HeroPortraitSubAnimType Type = HeroPortraitSubAnimType::Face_Normal;
  float Sec = 0;  // Held this long before the next.
  bool Loop = false;
};

// Template live/host_portrait: body on track 0, face on track 1. Its animations, loops, moods, cross-fades and voices
// are the template's fields.
class SkeletalHeroPortraitView : public UIViewBase {
 public:
  static constexpr int kBodyTrack = 0;
  static constexpr int kFaceTrack = 1;

  void SetGameSoundPlayer(GameSoundPlayer& player) { gameSoundPlayer_ = Handle<GameSoundPlayer>(player); }
  void PlayAnim(HeroPortraitAnim anim);
  void PlayMood(HeroPortraitMoodType mood);
  void PlayVoice(VoiceType type);

 private:
  void SetUpHook_() override;
  void OnEnable_() override { SetUpdating_(true); }
  void OnUpdate_(float deltaTime) override { eventInvoker_.OnUpdate(deltaTime); }
  void OnDisable_() override { eventInvoker_.CancelAllInvoke(); }
  void PlayIdle_() { PlayAnim(HeroPortraitAnim::Idle); }
  void PlayNextSubAnim_();

  Handle<SkeletonAnimation> skeleton_;
  std::vector<HeroPortraitAnim> loopAnims_;
  std::map<HeroPortraitMoodType, std::vector<HeroPortraitSubAnim>> moodMap_;
  std::map<VoiceType, std::vector<std::string>> voiceMap_;
  Handle<GameSoundPlayer> gameSoundPlayer_;
  EventInvoker eventInvoker_;
  HeroPortraitMoodType currMood_ = HeroPortraitMoodType::Normal;
  int currMoodAnimIndex_ = -1;
};

enum class CharacterViewAnimType { Show = 0, Hide = 1, ShowIdle = 2, HideIdle = 3 };
ENUM_NAMES(CharacterViewAnimType, Show, Hide, ShowIdle, HideIdle)

// Template live/character: the story's background and the host's portrait, with the clips Show, Hide, ShowIdle and
// HideIdle. The story sets are the template's list `stories` of background sprites and portrait templates.
class CharacterView : public UIViewBase {
 public:
  void SetGameSoundPlayer(GameSoundPlayer& player) { gameSoundPlayer_ = Handle<GameSoundPlayer>(player); }
  void SetUpStory(int storyID);
  // After `delaySec`: the portrait's mood, voice and, for a happy one, its jump.
  void SetMood(HeroPortraitMoodType mood, float delaySec);
  // `onEndEvent` runs when the clip ends, unless the view is hidden first.
  void PlayAnim(CharacterViewAnimType anim, Callback<> onEndEvent);

  SkeletalHeroPortraitView* Hero() const { return hero_ ? &*hero_ : nullptr; }

 private:
  void SetUpHook_() override { Hide(); }
  void OnEnable_() override { SetUpdating_(true); }
  void OnUpdate_(float deltaTime) override { eventInvoker_.OnUpdate(deltaTime); }
  void OnDisable_() override { eventInvoker_.CancelAllInvoke(); }
  void SetHero_(const std::string& templateKey);
  void ApplyMood_(HeroPortraitMoodType mood);

  Child<Object> slot_{this, "slot"};
  Child<Image> background_{this, "background"};
  Handle<SkeletalHeroPortraitView> hero_;
  Handle<GameSoundPlayer> gameSoundPlayer_;
  EventInvoker eventInvoker_;
};

class CharacterPresenter {
 public:
  void OpenPanel(int storyID);
  void PlayAnim(CharacterViewAnimType anim, Callback<> onEndEvent) {
    view_->View().PlayAnim(anim, std::move(onEndEvent));
  }
  void ClosePanel() { view_->View().Hide(); }

 private:
  Inject<IAssetKeyViewFactory<CharacterView>> view_;
  Inject<GameSoundPlayer> gameSoundPlayer_;
  Inject<GetEventInfoProtocolModel> eventInfo_;
};

}  // namespace zandrel
