// Walking a folder and the folders below it, however deep they go: without calling itself, with a few folders open at
// most, and reaching each folder from the one that holds it, by its name, so that a nest deeper than a path can name
// is walked as any other. What each level still has to visit is kept on the heap. A link is never followed. The walk
// keeps open the few folders above it that it will come back to, and goes back to one past the folders below it that
// have nothing left to walk, so that a nest costs little more than going down it. It lists a folder of this user's
// without marking it read.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/base/data_folder.h"

namespace zandrel {

// What stands at a name, as its folder's listing tells, a link not followed. A kind that the listing doesn't tell is
// looked at; `Unknown` is what could not be looked at either.
enum class EntryKind { File, Folder, Link, Other, Unknown };

struct WalkEntry {
  int Folder = -1;        // The open folder that holds it, the walk's own, valid while the entry is met.
  std::string_view Name;  // Followed by a NUL, so that its data() names it to the system's calls.
  EntryKind Kind = EntryKind::Unknown;
  std::string_view Within;  // The path of its folder from the walk's top: "" at the top, else "Sub" or "Sub/Below".
};

enum class WalkStep { Enter, Pass, Stop };

struct FolderVisit {
  // Each entry of a folder but "." and "..", as the folder is listed. A folder that this answers Enter for is walked
  // once its own folder is listed whole; Stop ends the walk.
  std::function<WalkStep(const WalkEntry&)> Meet;
  // A folder that was walked, met again from the folder that holds it once everything below it was met, as where it
  // may be removed: Pass or Stop. None may be.
  std::function<WalkStep(const WalkEntry&)> Leave;
  // Each folder that was walked, open as `folder` and named by its path from the top, once it is listed whole and
  // before any folder below it is walked: Pass or Stop. None may be.
  std::function<WalkStep(int folder, std::string_view within)> Listed;
  // A folder that could not be opened, or whose listing failed midway, named by its path from the top (what was
  // listed of it was met): Pass walks on without the rest of it, Stop ends the walk with `error`. None passes.
  std::function<WalkStep(std::string_view place, const std::error_code& error)> Fail;
  // Of many folders to enter in one folder, those that hold nothing, looked for on several threads, are passed over,
  // neither listed nor left: for a visit that has nothing to do in an empty folder.
  bool PassesEmptyFolders = false;
};

// Walks the folder open as `top`, which stays open and the caller's, and the folders below it that `visit` enters.
// Answers what ended it early: the failure at which `visit.Fail` stopped, or `FolderMovedError` when, back in a folder
// to walk on in it or to leave the folder below, the folder that it went down into from there has moved meanwhile,
// since whatever stands where it stood is not what the walk was in. None when it ended as it was to, or at a Stop of
// `visit.Meet`. A folder already being walked, as a folder mounted again below itself, is
// passed over.
std::error_code WalkFolder(int top, const FolderVisit& visit);

// What is said of a folder that moved while it was walked.
std::error_code FolderMovedError();

// For tests: from now on, each listing by a walk of the folder that stands at `path` now, wherever it goes, is counted,
// in place of any other folder's; `ListingsCounted` answers how many there were.
void CountListingsOf(const std::string& path);
int ListingsCounted();

// Removes the folder at `path` with everything in it, or what stands there in its place, as the link that stands
// there rather than where it leads. Answers the first fault, after which what was reached before it is gone; none
// when nothing stands there. Where `links` are refused, a link at a folder on the way to it (from the data folder,
// for a path in it) removes nothing, and is answered as no folder (ENOTDIR).
std::error_code RemoveFolder(const std::string& path, Links links = Links::Followed);

}  // namespace zandrel
