// What a sound tells the player, held to what the screen shows as it plays: a hero's voice line is one of the lines of
// its hero's timbre, and that hero the one shown; a clip that tells an outcome, as a battle's jingle or a chest's tier,
// is the one of the outcome shown. What each clip tells is written here, apart from the game's own tables: which heroes
// speak and in which timbre, which outcome each jingle tells and how a screen shows it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace zandrel {

// What a screen shows, or a part of it: the texts and the keys of the pictures.
struct ShownAround {
  std::vector<std::string> Texts;
  std::vector<std::string> Pictures;
};

// Why a sound is not what the screen shows, looked for in `around` nearest first: a clip that its hero doesn't speak
// with, no clip, a hero that no part shows, or an entry or an outcome that the nearest part that shows any of its kind
// doesn't show. Nothing for a sound that tells nothing, or one that is right.
std::optional<std::string> HeardAnother(const PlayedSound& played, const std::vector<ShownAround>& around);

// Whether a sound tells that a deed was done, as a hero's line, a level up's fanfare or a battle's jingle: a deed that
// the server refused makes none heard.
bool TellsADeed(const PlayedSound& played);

// The lines that a hero speaks, every one, as "voices/Idle0_2"; none for a hero that doesn't speak.
std::vector<std::string> LinesOfHero(long long hero);

}  // namespace zandrel
