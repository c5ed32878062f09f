// What a tap made the player hear, read as a label is: a sound that belongs to an entry, as a hero's voice line, is
// that entry's own clip from its table, never silence, and the entry is the one that the tap shows, nearest first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace zandrel {

// What a tap shows, from the nearest (what it opened, the control's own row) out to the whole screen: the texts and
// the keys of the pictures of each.
struct ShownAround {
  std::vector<std::string> Texts;
  std::vector<std::string> Pictures;
};

// Why a sound that the tap asked for is not its entry's: another entry's clip, no clip, or an entry that the tap
// doesn't show, where the nearest of `around` that shows any entry of its kind shows others. Nothing for a sound of
// no entry, or one that is right.
std::optional<std::string> HeardAnother(const PlayedSound& played, const std::vector<ShownAround>& around);

// The clips that an entry's table gives it, every line of them, as "voices/Idle0_2"; empty where it has none.
std::vector<std::string> OwnClipsOf(const std::string& entry);

}  // namespace zandrel
