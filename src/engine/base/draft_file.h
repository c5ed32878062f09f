// Writing a file whole, so that a crash leaves its old content or its new, never a part: the bytes go to a draft beside
// it, which then takes the file's place. A draft is a new file of the game's own, made for one write under a name that
// no other writer shares, and never opened through a link; taking the file's place, it replaces a link that stood
// there rather than writing through it. Whatever another program left at any name beside the file blocks nothing. Under
// the data folder, the draft and the file are reached as PlaceOf says (data_folder.h).
#pragma once

#include <chrono>
#include <ctime>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

namespace zandrel {

struct WalkEntry;

// Whether the draft reaches the disk before it takes the file's place: a player's record does, a cache need not.
enum class Durability { Flushed, Cached };

// Writes `pieces`, one after the other, as the whole of the file at `path`, in a draft that only its owner may read.
// Answers the first fault met, after which the file is as it was and the draft is gone; none once the file stands
// whole in its place. The folder must exist.
std::error_code WriteThroughDraft(const std::string& path, std::initializer_list<std::string_view> pieces,
                                  Durability durability = Durability::Flushed);
// The same, with `path` taken from the folder open at `folder` (or, for AT_FDCWD, from the working folder),
// so that the file goes to that folder wherever it stands now, and no link on the way to it is followed again.
std::error_code WriteThroughDraftAt(int folder, const std::string& path, std::initializer_list<std::string_view> pieces,
                                    Durability durability = Durability::Flushed);

// The name of one draft beside `path`: its own followed by ".draft-" and 16 random hexadecimal digits.
std::string FreshDraftPath(const std::string& path);
bool IsDraftName(std::string_view fileName);

// A draft lives for as long as one write takes; one left for longer is of a game that was killed while it wrote.
inline constexpr std::chrono::minutes kLeftDraftAge{10};

// Removes the drafts that a killed game left in `folder`, written more than `kLeftDraftAge` ago: only plain files of
// this user under a draft's name. A link is never followed, nor is anything else removed. Answers how many went.
int RemoveLeftDrafts(const std::string& folder);
// The same, in the folder open at `folder`, wherever it stands now, so that a link put on the way to it meanwhile is
// not followed.
int RemoveLeftDraftsAt(int folder);

// The drafts left, as RemoveLeftDrafts removes them, among what a walk of its own meets (folder_walk.h), so that one
// walk of a folder may do more.
class LeftDrafts {
 public:
  LeftDrafts();

  // Whether what the walk meets stands under a draft's name: a draft left goes, and anything else there stays as it is.
  bool Meet(const WalkEntry& entry);
  // Those in the folder that the walk meets, named `nameBytes` long as PlaceOf names it, and in the folders below it as
  // deep as a file that the game names may stand (MayHoldNamedFiles, data_folder.h), in a walk of their own.
  void RemoveBelow(const WalkEntry& folder, std::size_t nameBytes);
  int Removed() const { return removed_; }

 private:
  std::time_t writtenBefore_;
  int removed_ = 0;
};

// For tests and the driver: each draft's write fails with this error from now on, as a disk that is full or that may
// only be read fails it; 0, as at the start, for none.
void FailDraftsWith(int error);

}  // namespace zandrel
