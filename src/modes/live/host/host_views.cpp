/*
 * Plays the live's host. The template's fields fill maps of moods, mixes and voices once at
 * set-up, and the portrait then runs its body and face as separate tracks, each moved on by timed
 * calls in its own invoker. The character view builds a portrait per story, passes it delayed
 * moods and plays its own entrance and exit clips. The presenter ties this to the event info,
 * which decides whether the host starts in view or out of it.
 */
#include "modes/live/host/host_views.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/widgets/image.h"
#include "framework/audio/game_audio.h"
#include "framework/random/random.h"
#include "framework/text/format.h"
#include "modes/live/model/live_models.h"

namespace zandrel {

REGISTER_VIEW(SkeletalHeroPortraitView)
REGISTER_VIEW(CharacterView)

// The template's fields: `loopAnims`, `defaultMix`, lists `moods` (type, subAnims, secs, loops), `mixes` (from, to,
// sec) and `voices` (type, clips).
void SkeletalHeroPortraitView::SetUpHook_() {
  Object& root = GetObject();
  const Animator* clips = root.Get<Animator>();
  skeleton_ = Handle<SkeletonAnimation>(root.Add<SkeletonAnimation>(clips ? clips->States() : nullptr));
  const Fields fields = Fields::Of(root);
  for (const std::string& name : fields.Strings("loopAnims")) loopAnims_.push_back(ParseEnum<HeroPortraitAnim>(name));
  skeleton_->SetDefaultMix(fields.Float("defaultMix", 0));
  for (const Fields& mood : fields.List("moods")) {
    const std::vector<std::string> names = mood.Strings("subAnims");
    const std::vector<float> secs = mood.Floats("secs");
    const std::vector<std::string> loops = mood.Has("loops") ? mood.Strings("loops") : std::vector<std::string>();
    // Taking the reference creates the entry, so a mood listed without sub-animations still counts
    // as defined. PlayMood accepts it and goes straight on to the normal mood.
    std::vector<HeroPortraitSubAnim>& subAnims = moodMap_[ParseEnum<HeroPortraitMoodType>(mood.String("type"))];
    // The names set the length. With names Face_Blink and Face_Normal and loops of just "true",
    // the blink loops and the normal face doesn't.
    for (int i = 0; i < std::ssize(names); ++i) {
      subAnims.push_back({.Type = ParseEnum<HeroPortraitSubAnimType>(names[i]),
                          .Sec = At(secs, i),
                          .Loop = i < std::ssize(loops) && loops[i] == "true"});
    }
  }
  for (const Fields& mix : fields.List("mixes")) {
    skeleton_->SetMix(mix.String("from"), mix.String("to"), mix.Float("sec"));
  }
  for (const Fields& voice : fields.List("voices")) {
    voiceMap_[ParseEnum<VoiceType>(voice.String("type"))] = voice.Strings("clips");
  }
}

void SkeletalHeroPortraitView::PlayAnim(HeroPortraitAnim anim) {
  const std::string name = EnumName(anim);
  if (!skeleton_->SetAnimation(kBodyTrack, name, std::ranges::find(loopAnims_, anim) != loopAnims_.end())) {
    LogWarn("PlayAnim Failed, animName: " + name + " not exist");
  }
  if (anim != HeroPortraitAnim::Idle) {
    eventInvoker_.Invoke(this, &SkeletalHeroPortraitView::PlayIdle_, skeleton_->Duration(name));
  }
}

// Every mood ends in the normal one, whose cycle repeats for ever.
void SkeletalHeroPortraitView::PlayMood(HeroPortraitMoodType mood) {
  if (!moodMap_.contains(mood)) return LogWarn(Format("PlayMood failed, mood: {0} not defined", EnumName(mood)));
  currMood_ = mood;
  // One before the first, since PlayNextSubAnim_ raises the index before it reads.
  currMoodAnimIndex_ = -1;
  PlayNextSubAnim_();
}

// Steps through the current mood by each entry's Sec, not by the clip's length. With entries of
// 0.5 and 2 seconds, index 0 is held for 0.5, index 1 for 2, and index 2 is past the end, so the
// normal mood starts.
void SkeletalHeroPortraitView::PlayNextSubAnim_() {
  const std::vector<HeroPortraitSubAnim>& cycle = moodMap_.at(currMood_);
  if (++currMoodAnimIndex_ >= std::ssize(cycle)) {
    // An empty normal cycle stops here, as PlayMood would otherwise come straight back and recurse
    // without end.
    if (currMood_ == HeroPortraitMoodType::Normal && cycle.empty()) return;
    return PlayMood(HeroPortraitMoodType::Normal);
  }
  const HeroPortraitSubAnim& subAnim = cycle[currMoodAnimIndex_];
  const std::string name = EnumName(subAnim.Type);
  if (!skeleton_->SetAnimation(kFaceTrack, name, subAnim.Loop)) {
    LogWarn("PlayAnim Failed, animName: " + name + " not exist");
  }
  eventInvoker_.Invoke(this, &SkeletalHeroPortraitView::PlayNextSubAnim_, subAnim.Sec);
}

// Picks one of the type's clips at random; a type without clips, or a portrait without a player,
// stays silent.
void SkeletalHeroPortraitView::PlayVoice(VoiceType type) {
  const auto clips = voiceMap_.find(type);
  if (clips == voiceMap_.end() || clips->second.empty() || !gameSoundPlayer_) return;
  gameSoundPlayer_->Play(AudioClip(At(clips->second, Random::Range(0, std::ssize(clips->second)))));
}

void CharacterView::SetUpStory(int storyID) {
  const Fields story = At(Fields::Of(GetObject()).List("stories"), storyID);
  background_->SetSprite(story.Sprite("background"));
  SetHero_(story.Template("role"));
}

void CharacterView::SetHero_(const std::string& templateKey) {
  // The slot holds one portrait, so the former story's goes before the new one is built.
  slot_->DestroyChildren();
  hero_ = Handle<SkeletalHeroPortraitView>(BuildView<SkeletalHeroPortraitView>(templateKey, *slot_));
  // The player is handed over only at this point, so it must be set on the view before SetUpStory.
  if (gameSoundPlayer_) hero_->SetGameSoundPlayer(*gameSoundPlayer_);
  hero_->PlayAnim(HeroPortraitAnim::Idle);
  hero_->PlayMood(HeroPortraitMoodType::Normal);
}

void CharacterView::SetMood(HeroPortraitMoodType mood, float delaySec) {
  eventInvoker_.Invoke([this, mood] { ApplyMood_(mood); }, delaySec);
}

void CharacterView::ApplyMood_(HeroPortraitMoodType mood) {
  // A delayed mood can come due before a story has given the view its portrait.
  if (!hero_) return;
  using enum HeroPortraitMoodType;
  switch (mood) {
    case Normal:
      hero_->PlayVoice(VoiceType::Normal);
      break;
    case Confuse:
      hero_->PlayVoice(VoiceType::Confuse);
      break;
    case Shocked:
      hero_->PlayVoice(VoiceType::Shocked);
      break;
    case Happy:
      // Happy is the one mood that moves the body too; the others change just voice and face.
      hero_->PlayAnim(HeroPortraitAnim::Happy);
      hero_->PlayVoice(VoiceType::Happy);
      break;
    case Sad:
      hero_->PlayVoice(VoiceType::Sad);
      break;
    case Thanks:
      hero_->PlayVoice(VoiceType::Thanks);
      break;
  }
  hero_->PlayMood(mood);
}

void CharacterView::PlayAnim(CharacterViewAnimType anim, Callback<> onEndEvent) {
  Animator* animator = GetObject().Get<Animator>();
  const std::string name = EnumName(anim);
  if (!animator || !animator->HasState(name)) {
    LogWarn(Format("PlayAnim failed, anim: {0} not exists", name));
    // The end is reported at once when there is no clip, so that a caller who waits for it, such
    // as the facade's hello, still goes on.
    return onEndEvent();
  }
  animator->ResetAllTriggers();
  animator->SetTrigger(name);
  eventInvoker_.Invoke([onEndEvent] { onEndEvent(); }, animator->ClipLength(name));
}

void CharacterPresenter::OpenPanel(int storyID) {
  CharacterView& view = view_->View();
  view.SetGameSoundPlayer(*gameSoundPlayer_);
  view.Show();
  view.SetUpStory(storyID);
  // A live already running shows the host in place, without the entrance clip.
  view.PlayAnim(eventInfo_->IsStreaming() ? CharacterViewAnimType::ShowIdle : CharacterViewAnimType::HideIdle, {});
}

}  // namespace zandrel
