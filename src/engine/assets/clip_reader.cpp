/*
 * Reads animation clips from elements, both the theme's shared ones and a widget's own states.
 * ReadStates gathers a widget's clips, then checks their targets and successors against the
 * widget; FindSharedClip reads a shared clip on first demand and keeps it. Both rely on ReadClip,
 * which starts from a copy of a base if one is named and lays its own keys over it. ReadClip and
 * FindSharedClip call each other along the chain of bases, which is why circular chains are
 * refused before reading starts.
 */
#include "engine/assets/clip_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/element.h"
#include "engine/assets/expansion.h"
#include "engine/assets/library.h"
#include "engine/assets/widget_readers.h"
#include "engine/sprites/sprite.h"

namespace zandrel {
namespace {

// "Panel" and "Icon" give "Panel/Icon"; if either is empty, the other stands alone with no slash.
std::string JoinPath(const std::string& outer, const std::string& inner) {
  return outer.empty() || inner.empty() ? outer + inner : outer + "/" + inner;
}

Ease ReadEase(const Value& value) {
  const std::optional<Ease> ease = ParseEase(value.String());
  if (!ease) value.Fail("expected linear, spring, or a curve such as out-back or in-out-sine");
  return *ease;
}

float ReadSeconds(const Value& value) {
  if (value.Float() < 0) value.Fail("a time cannot be negative");
  return value.Float();
}

// One key element may set several channels at once; each value goes to the curve of its target and
// channel, made when missing.
void ReadKey(const Element& key, const std::string& outerTarget, AnimationClip& clip) {
  AttributeReader attributes(key);
  const float time = ReadSeconds(attributes.Required("t"));
  const Ease ease = attributes["ease"] ? ReadEase(*attributes["ease"]) : Ease::Linear;
  const std::string target = JoinPath(outerTarget, attributes["target"] ? key.Get("target") : "");
  clip.Length = std::max(clip.Length, time);

  const auto add = [&](Channel channel, ChannelValue value) {
    auto curve = std::ranges::find_if(clip.Curves,
                                      [&](const ClipCurve& c) { return c.Target == target && c.Channel == channel; });
    if (curve == clip.Curves.end()) curve = clip.Curves.insert(curve, {target, channel, {}});
    // upper_bound keeps the keys sorted by time and puts a new one after those of equal time, so a
    // clip's own key follows its base's.
    curve->Keys.insert(std::ranges::upper_bound(curve->Keys, time, {}, &Keyframe::Time),
                       {time, std::move(value), ease});
  };
  constexpr std::pair<std::string_view, Channel> kNumbers[] = {
      {"x", Channel::X},           {"y", Channel::Y},          {"rotation", Channel::Rotation},
      {"scale", Channel::ScaleX},  {"scale", Channel::ScaleY}, {"scaleX", Channel::ScaleX},
      {"scaleY", Channel::ScaleY}, {"alpha", Channel::Alpha},  {"amount", Channel::Amount}};
  for (const auto& [name, channel] : kNumbers) {
    if (const auto value = attributes[name]) add(channel, value->Float());
  }
  if (const auto value = attributes["color"]) add(Channel::Color, value->Color());
  if (const auto value = attributes["tint"]) add(Channel::Tint, value->Color());
  if (const auto value = attributes["sprite"]) add(Channel::Sprite, ReadSprite(*value).Key());
  if (const auto value = attributes["active"]) add(Channel::Active, value->Bool());
  attributes.RejectUnread();
}

void ReadKeys(const Element& parent, const std::string& target, AnimationClip& clip) {
  for (const Element& child : parent.Children) {
    if (child.Tag == "Key") {
      ReadKey(child, target, clip);
      continue;
    }
    if (child.Tag != "Track") child.Fail("a clip holds only <Key> and <Track>");
    AttributeReader attributes(child);
    // Targets nest: a key for "Glow" in track "Icon" in track "Panel" lands on "Panel/Icon/Glow".
    ReadKeys(child, JoinPath(target, attributes.Required("target").String()), clip);
    attributes.RejectUnread();
  }
}

AnimationClip CopyOfShared(const Value& where, std::string_view name) {
  const AnimationClip* shared = FindSharedClip(name);
  if (!shared) where.Fail(fmt::format("the theme has no clip '{}'", name));
  return *shared;
}

// From 2 s to 3 s, a key at 0.5 moves to 0.75. The old length is the divisor throughout, so it
// must be overwritten last; a clip of zero length gets its keys at 0.
void Stretch(AnimationClip& clip, float length) {
  for (ClipCurve& curve : clip.Curves) {
    for (Keyframe& key : curve.Keys) key.Time = clip.Length > 0 ? key.Time / clip.Length * length : 0;
  }
  if (clip.RestsAt) *clip.RestsAt = clip.Length > 0 ? *clip.RestsAt / clip.Length * length : 0;
  clip.Length = length;
}

AnimationClip ReadClip(const Element& element) {
  AttributeReader attributes(element);
  const std::string target = attributes["target"] ? element.Get("target") : "";
  const std::optional<Value> length = attributes["length"];
  AnimationClip clip;
  if (const auto base = attributes["base"]) {
    clip = CopyOfShared(*base, base->String());
    for (ClipCurve& curve : clip.Curves) curve.Target = JoinPath(target, curve.Target);
    // Only the base is stretched; the keys read next keep their times as written, measured in the
    // new length.
    if (length) Stretch(clip, ReadSeconds(*length));
  }
  ReadKeys(element, target, clip);
  if (length) {
    // The length may reach past the last key but not cut it off: with a last key at 1, 1.5 is
    // accepted and 0.8 fails.
    if (ReadSeconds(*length) < clip.Length) length->Fail("it has a later key");
    clip.Length = length->Float();
  }
  clip.Name = attributes.Required("name").String();
  // The trigger falls back to this clip's name and isn't taken from the base, unlike next, loop,
  // ambient and restsAt, which the copy keeps when they are left out.
  clip.Trigger = attributes["trigger"] ? element.Get("trigger") : clip.Name;
  if (const auto next = attributes["next"]) clip.Next = next->String();
  if (const auto loop = attributes["loop"]) clip.Loops = loop->Bool();
  // Either mark is the clip's own, over its base's: decoration rests at the resting pose, a cue where it says.
  if (const auto ambient = attributes["ambient"]) {
    clip.Ambient = ambient->Bool();
    clip.RestsAt.reset();
  }
  if (const auto restsAt = attributes["restsAt"]) {
    const float time = ReadSeconds(*restsAt);
    if (time < 0 || time > clip.Length) restsAt->Fail("it lies outside the clip");
    clip.Ambient = true;
    clip.RestsAt = time;
  }
  attributes.RejectUnread();
  return clip;
}

// Follows the base names from clip to clip: A based on B based on A meets A again and fails.
void RejectCircularBases(const Element& shared) {
  std::set<const Element*> seen;
  for (const Element* clip = &shared; clip; clip = Library::Get().FindClip(clip->Get("base"))) {
    if (!seen.insert(clip).second) clip->Fail("the clip is its own base");
  }
}

// Steps of the path may have other elements between them: "Panel/Icon" also matches an Icon two
// levels below Panel. A Panel that lacks the rest doesn't end the search, which goes on below it
// and among its siblings.
bool HasDescendant(const Element& element, std::string_view path) {
  const size_t slash = path.find('/');
  return std::ranges::any_of(element.Children, [&](const Element& child) {
    const bool isFirstStep = child.Get("name") == path.substr(0, slash);
    if (isFirstStep && (slash == std::string_view::npos || HasDescendant(child, path.substr(slash + 1)))) return true;
    return HasDescendant(child, path);
  });
}

// Needs the full list, so that a state may go on to one declared after it. An empty target needs
// no search.
void CheckReferences(const Element& widget, const ClipList& states) {
  for (const auto& clip : states) {
    for (const ClipCurve& curve : clip->Curves) {
      if (curve.Target.empty() || HasDescendant(widget, curve.Target)) continue;
      widget.Fail(fmt::format("clip '{}' targets '{}', which is no descendant", clip->Name, curve.Target));
    }
    const bool isNextOwn = std::ranges::any_of(states, [&](const auto& state) { return state->Name == clip->Next; });
    if (!clip->Next.empty() && !isNextOwn && !FindSharedClip(clip->Next)) {
      widget.Fail(fmt::format("clip '{}' goes on to '{}', which is no state", clip->Name, clip->Next));
    }
  }
}

}  // namespace

const AnimationClip* FindSharedClip(std::string_view name) {
  static std::map<std::string, AnimationClip, std::less<>> clips;
  if (const auto found = clips.find(name); found != clips.end()) return &found->second;
  const Element* element = Library::Get().FindClip(name);
  if (!element) return nullptr;
  RejectCircularBases(*element);
  return &clips.emplace(name, ReadClip(Expand(*element))).first->second;
}

ClipList ReadStates(AttributeReader& widget) {
  ClipList states;
  const auto add = [&states](AnimationClip clip) {
    // A later state replaces an earlier one of the same name, so a Clip child wins over an entry
    // of the clips attribute.
    std::erase_if(states, [&](const auto& other) { return other->Name == clip.Name; });
    states.push_back(std::make_shared<AnimationClip>(std::move(clip)));
  };
  if (const auto clips = widget["clips"]) {
    for (const Value& entry : clips->Words()) {
      const size_t equals = entry.String().find('=');
      if (equals == std::string::npos) entry.Fail("expected State=clip");
      AnimationClip clip = CopyOfShared(entry, entry.String().substr(equals + 1));
      clip.Name = clip.Trigger = entry.String().substr(0, equals);
      add(std::move(clip));
    }
  }
  for (const Element& child : widget.Source().Children) {
    if (child.Tag == "Clip") add(ReadClip(child));
  }
  CheckReferences(widget.Source(), states);
  return states;
}

}  // namespace zandrel
