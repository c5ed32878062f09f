// A small skeletal player: named animations, each a clip over the object's child images (its bones), played on
// tracks that cross-fade from one animation to the next. A later track drives what it keys over the earlier ones.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace zandrel {

class SkeletonAnimation : public Component {
 public:
  static constexpr int kTrackCount = 2;

  explicit SkeletonAnimation(std::shared_ptr<const ClipList> animations);

  // In seconds; 0 for an animation that doesn't exist.
  float Duration(std::string_view name) const;

  // The cross-fade between any two animations, unless a pair has its own.
  void SetDefaultMix(float seconds) { defaultMix_ = seconds; }
  void SetMix(std::string_view from, std::string_view to, float seconds);
  float MixOf(std::string_view from, std::string_view to) const;

  // False, with nothing changed, for an animation that doesn't exist. A finished one that doesn't loop holds its last
  // pose.
  bool SetAnimation(int track, std::string_view name, bool loop);
  // Empty while the track plays nothing.
  const std::string& CurrentAnimation(int track) const;
  float TrackTime(int track) const;
  bool IsMixing(int track) const;

 private:
  struct Playing {
    const AnimationClip* Clip = nullptr;
    float Time = 0;
    bool Loops = false;
  };
  struct Track {
    Playing Current;
    Playing Previous;
    float MixTime = 0;
    float MixDuration = 0;
  };
  struct Bone {
    Handle<Object> Target;
    zandrel::Channel Channel;
    ChannelValue Rest;
  };

  void OnStart_() override;
  void OnUpdate_(float deltaTime) override;

  const AnimationClip* Find_(std::string_view name) const;
  Bone* BoneOf_(const ClipCurve& curve);
  void Apply_();

  std::shared_ptr<const ClipList> animations_;
  std::map<std::pair<std::string, std::string>, float, std::less<>> mixes_;
  float defaultMix_ = 0;
  Track tracks_[kTrackCount];
  std::vector<Bone> bones_;
};

}  // namespace zandrel
