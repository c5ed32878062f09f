/*
 * Puts a file's new bytes into an exclusively created draft, then flushes, closes and renames it,
 * in that order, with draft and file both named from one folder descriptor. The other half clears
 * out old drafts: a folder walk hands its entries to LeftDrafts, which picks them by name, then by
 * type, owner and age. Both halves rest on one name pattern, so FreshDraftPath and IsDraftName
 * must change together. The error set by FailDraftsWith is shared by the writers of all threads.
 */
#include "engine/base/draft_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>

#include "engine/base/data_folder.h"
#include "engine/base/folder_walk.h"

namespace zandrel {
namespace {

constexpr std::string_view kDraftMark = ".draft-";
// A 64-bit number takes at most 16 hexadecimal digits, and FreshDraftPath pads shorter ones with
// zeros, so the length is fixed.
constexpr std::size_t kDraftDigits = 16;
// A name already taken is drawn again; so many taken in a row is no chance.
constexpr int kMostDraws = 8;

std::atomic<int> failingError{0};

std::error_code WriteAll(int descriptor, std::string_view bytes) {
  // Tested before the loop, so that even an empty piece fails.
  if (const int error = failingError.load()) return {error, std::generic_category()};
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastSystemError();
    // A write may take only part: of 10 bytes with 4 taken, the next turn offers the other 6. An
    // interrupted write is tried again with the same bytes.
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

// Made exclusively: whatever stands at the name, a link, a folder, a FIFO or a file, leaves it to another name.
int CreateDraft(int folder, const std::string& path, std::string& draft, std::error_code& error) {
  for (int draw = 0; draw < kMostDraws; ++draw) {
    draft = FreshDraftPath(path);
    const int descriptor =
        openat(folder, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    // Only a taken name is worth another draw; any other failure, such as a missing folder, would
    // meet each name alike.
    if (descriptor >= 0 || errno != EEXIST) {
      error = descriptor < 0 ? LastSystemError() : std::error_code();
      return descriptor;
    }
  }
  error = std::make_error_code(std::errc::file_exists);
  return -1;
}

}  // namespace

std::error_code WriteThroughDraft(const std::string& path, std::initializer_list<std::string_view> pieces,
                                  Durability durability) {
  const FolderPlace place = PlaceOf(path);
  return WriteThroughDraftAt(place.Folder, place.Name, pieces, durability);
}

std::error_code WriteThroughDraftAt(int folder, const std::string& path, std::initializer_list<std::string_view> pieces,
                                    Durability durability) {
  std::string draft;
  std::error_code error;
  const int descriptor = CreateDraft(folder, path, draft, error);
  // Returns before the unlink below, since the last name drawn may be another's file.
  if (descriptor < 0) return error;
  for (const std::string_view piece : pieces) {
    if (!error) error = WriteAll(descriptor, piece);
  }
  // Flushed before the rename, or a crash could leave the file's name on bytes that never reached
  // the disk.
  if (!error && durability == Durability::Flushed && fsync(descriptor) != 0) error = LastSystemError();
  // Closed even after a fault, to free the descriptor, but the first fault is the one kept. A
  // failed close counts, as some file systems report a failed write only there.
  if (close(descriptor) != 0 && !error) error = LastSystemError();
  // A link at the file's name is replaced, not followed.
  if (!error && renameat(folder, draft.c_str(), folder, path.c_str()) != 0) error = LastSystemError();
  if (error) unlinkat(folder, draft.c_str(), 0);
  return error;
}

std::string FreshDraftPath(const std::string& path) {
  // One generator for each thread, so that drawing needs no lock.
  thread_local std::mt19937_64 random{(std::uint64_t{std::random_device()()} << 32) | std::random_device()()};
  return fmt::format("{}{}{:0{}x}", path, kDraftMark, random(), kDraftDigits);
}

bool IsDraftName(std::string_view fileName) {
  // The last mark counts, so a draft of a file itself named like a draft is still known. A name
  // that starts with its only mark has no file before it and is refused.
  const std::size_t mark = fileName.rfind(kDraftMark);
  if (mark == std::string_view::npos || mark == 0) return false;
  const std::string_view digits = fileName.substr(mark + kDraftMark.size());
  return digits.size() == kDraftDigits && digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

int RemoveLeftDrafts(const std::string& folder) {
  std::error_code error;
  const Descriptor top = OpenFolder(folder, Missing::Fails, Links::Followed, error);
  return top ? RemoveLeftDraftsAt(top.Get()) : 0;
}

int RemoveLeftDraftsAt(int folder) {
  LeftDrafts drafts;
  WalkFolder(folder, {.Meet = [&](const WalkEntry& entry) {
               drafts.Meet(entry);
               return WalkStep::Pass;
             }});
  return drafts.Removed();
}

// The limit is fixed once, here: made at second 10000, it takes drafts last written before 9400,
// however long the walk lasts.
LeftDrafts::LeftDrafts()
    : writtenBefore_(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) -
                     std::chrono::duration_cast<std::chrono::seconds>(kLeftDraftAge).count()) {}

bool LeftDrafts::Meet(const WalkEntry& entry) {
  if (!IsDraftName(entry.Name)) return false;
  struct stat found {};
  // The unlink stands last, so it is reached only once every test has passed.
  if (fstatat(entry.Folder, entry.Name.data(), &found, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(found.st_mode) &&
      found.st_uid == geteuid() && found.st_mtime < writtenBefore_ && unlinkat(entry.Folder, entry.Name.data(), 0) == 0)
    ++removed_;
  return true;
}

void LeftDrafts::RemoveBelow(const WalkEntry& folder, std::size_t nameBytes) {
  const Descriptor below(openat(folder.Folder, folder.Name.data(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!below) return;
  // Only a draft's name is looked at on its own; of the rest, the listing tells which are folders, so that a folder of
  // many files costs little more than its listing.
  WalkFolder(below.Get(), {.Meet =
                               [&](const WalkEntry& entry) {
                                 // Anything under a draft's name is passed over, so a folder named
                                 // like one is not entered.
                                 if (Meet(entry)) return WalkStep::Pass;
                                 // With nameBytes 10, an entry "ab" within "Sub" gives 10 + 1 + 3
                                 // + 1 + 2 = 17; at the top, with no second slash, 13.
                                 const std::size_t bytes = nameBytes + 1 + entry.Within.size() +
                                                           (entry.Within.empty() ? 0 : 1) + entry.Name.size();
                                 return entry.Kind == EntryKind::Folder && MayHoldNamedFiles(bytes) ? WalkStep::Enter
                                                                                                    : WalkStep::Pass;
                               },
                           .PassesEmptyFolders = true});
}

void FailDraftsWith(int error) { failingError = error; }

}  // namespace zandrel
