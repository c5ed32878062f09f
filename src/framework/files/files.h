// Reading and writing files by their full path. Features mostly want TxtModel (txt_model.h) or DefineTable
// (csv_table.h), which are built on this.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/data_folder.h"
#include "engine/base/plain_file.h"

namespace zandrel {

class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& reason, std::error_code code = {}) : runtime_error(reason), code_(code) {}
  // The system's error, where it was one.
  const std::error_code& Code() const { return code_; }

 private:
  std::error_code code_;
};

// A fault that is of one place in the player's folder, which it names so that the player can be told where.
class FileErrorAt : public FileError {
 public:
  FileErrorAt(std::string place, const std::string& reason, std::error_code code = {})
      : FileError(reason, code), place_(std::move(place)) {}
  // The file, or the folder: what can't be read, or where the game could not save.
  const std::string& Place() const { return place_; }

 private:
  std::string place_;
};

// A file that stands there but can't be read now: no right to read it or its folder, a link that leads back to itself,
// a disk that fails. Unlike a damaged file it is neither set aside nor written over, since it may read again once its
// rights or its disk are mended.
// Each one thrown for a file of the player's is heard by every `ReadFailureListener`, so that the player is told.
class UnreadableFileError : public FileErrorAt {
 public:
  using FileErrorAt::FileErrorAt;
};

// What stopped a save, as the system's error names it: no space left, storage that may only be read, no right to write
// there, or another fault; or the data folder that the game holds was removed while it ran, which no save reaches again
// until the game starts anew; or a file or folder at one of the game's names is another user's, as after a start with
// other rights, which the game leaves whole.
enum class SaveFault { NoSpace, ReadOnly, NoRight, FolderRemoved, OthersFile, Other };

// A file that could not be saved, moved or removed: its folder can't be written, or the disk is full. Each one is
// heard by every `SaveFailureListener` as it is thrown, so that the player is told whoever catches it.
class SaveError : public FileErrorAt {
 public:
  using FileErrorAt::FileErrorAt;
  // Where the data folder that the game holds was removed: its place is that folder, by its name.
  static SaveError InRemovedFolder(std::string folder, const std::string& reason, std::error_code code);
  // What the game meant to do with another user's file or folder: take back, of purchase records set aside, is to read
  // them into the game's own file and remove the copy.
  enum class Change { Replace, Remove, TakeBack };
  // Where what stands at `path`, of the game's, is `owner`'s: its place is that file or folder itself.
  static SaveError OfAnotherUser(std::string path, uid_t owner, Change change);

  SaveFault Fault() const;
  // The system's own words for it, such as "No space left on device".
  std::string SystemWords() const;
  // Whose the file or folder is, by the user's name where the system knows one, else by number: only where it is
  // another user's.
  const std::string& Owner() const { return owner_; }
  // Whether the game meant to remove another user's file or folder, rather than replace it.
  bool IsRemoval() const { return change_ == Change::Remove; }
  Change WhatChange() const { return change_; }

 private:
  bool isInRemovedFolder_ = false;
  std::string owner_;
  Change change_ = Change::Replace;
};

// Hears of each failure of its kind, a SaveError or an UnreadableFileError, for as long as it lives.
template <class Failure>
class FailureListener {
 public:
  explicit FailureListener(Callback<const Failure&> onFailure);
  FailureListener(const FailureListener&) = delete;
  FailureListener& operator=(const FailureListener&) = delete;
  ~FailureListener();

  void Hear(const Failure& failure) const { onFailure_(failure); }

 private:
  Callback<const Failure&> onFailure_;
};
using SaveFailureListener = FailureListener<SaveError>;
using ReadFailureListener = FailureListener<UnreadableFileError>;

// Tells every listener of its kind.
void TellFailure(const SaveError& failure);
void TellFailure(const UnreadableFileError& failure);
// Throws the SaveError of `error`, which stopped a write at `path` (a file, or a folder made for one), told: as a save
// in the held folder that was removed, naming it, where the data folder or AccountData was removed while the game held
// it (data_folder.h); otherwise in the folder of `path`, by its cause. Every failed save is named so.
[[noreturn]] void FailToSave(const std::string& path, const FileError& error);
// Throws the SaveError of another user's file or folder at `path`, told.
[[noreturn]] void FailAsAnotherUsers(const std::string& path, uid_t owner, SaveError::Change change);
// Whether another user's file or folder stands at `path` now, a link not followed.
bool IsAnotherUsers(const std::string& path);
// Where another user's file or folder stands at `path`, a link not followed, throws its SaveError, told, before the
// game changes it as `change` says: it is left as it is, damaged or not, until it is the game's user's.
void KeepAnotherUsers(const std::string& path, SaveError::Change change);

// Saves a small file in `folder` as a record is saved, through a draft, and removes it: whether the game can save there
// now. A failure is told as any other.
bool CanSaveIn(const std::string& folder);
// The start's clean-up of the player's folder, and its search, in one walk of it: removes the drafts that a game killed
// as it saved left there, at the data folder's top and in the picture cache (see draft_file.h), and answers what
// FindUnreadable answers of the player's folder.
std::optional<std::string> RemoveLeftDraftsAndFindUnreadable();

// Holds AccountData as the data folder is held (data_folder.h), made now where it is missing: moved aside, its files
// are saved where it went; removed, each save is told as one in a removed folder, and it is not made again. At the
// start, once the data folder is held.
void HoldAccountDataFolder();
std::string AccountDataFolder();  // Where the player's own files are.

// A leading slash in the name makes no difference.
std::string AccountDataPath(std::string_view name);  // The player's own file, such as "GuildWar/State.txt".
std::string ShippedDataPath(
    std::string_view name);  // A file that ships with the game, such as "Hero/HeroExpDefine.csv".

// The most that the game ever writes in a file of each kind, with room to spare. A read counts the bytes as they come
// and stops past its kind's bound, as a damaged file: a file's size can't be trusted, since a link to an endless file
// reports none, and a damaged disk anything. The start reads some files more than once, so each bound is held near
// what its kind really holds: a folder whose every file stands just under its bound still reaches the lobby soon.
inline constexpr std::size_t kMostLineBytes = 4 << 10;  // One text, number or choice: an id, a token, a language.
// A feature's own record: a setting, what the player has seen, a battle to go back to. The largest that the game
// writes holds under 2 KB.
inline constexpr std::size_t kMostRecordBytes = 64 << 10;
// What a server or a store sent and a feature keeps: a define, a store's stock, the mails, the guild's chat, awards
// to claim, receipts not yet settled. The largest that the game writes, the heroes' achievements, holds 52 KB.
inline constexpr std::size_t kMostKeptAnswerBytes = 1 << 20;
// A file outside the player's folder: the shipped content, or what a tool reads.
inline constexpr std::size_t kMostOtherFileBytes = 48 << 20;
// The most that the game reads of any file in the player's folder, a downloaded picture's: no search for what can't be
// read goes further into a file, since any read of the game's past its kind's bound finds the file damaged.
inline constexpr std::size_t kMostPlayerFileBytes = 8 << 20;
// What one search for what can't be read reads in all, past the first block of each file: many times what the game's
// own records and kept answers hold, so that a folder of many large files that no game wrote costs the start little
// more than opening each. Past it a file is opened and its first block read, which tells a right that is missing.
inline constexpr std::size_t kMostSearchedBytes = 64 << 20;

bool FileExists(const std::string& path);
// A FileError past `mostBytes`, an UnreadableFileError where the file can't be read.
std::string ReadWholeFile(const std::string& path, std::size_t mostBytes = kMostOtherFileBytes);
// Creates missing folders, below the data folder only where the path lies under it (data_folder.h). A crash leaves the
// old content or the new, never a part; only the owner may read the file.
// Written through a draft of its own (draft_file.h): a link at the file's name is replaced, never written through.
// A SaveError when it can't.
void WriteWholeFile(const std::string& path, std::string_view bytes);
// Removes a file of the game's as EmptyOwnFolder does (FileInPlace, plain_file.h): a plain file of this user, or a link
// itself, never what it leads to. A folder is no file, and stays. A SaveError, told, when the file stays, naming it
// where it is another user's or no plain file.
void DeleteFileIfExist(const std::string& path);
// The same four, of `name` in the open folder `folder`, reached from it wherever it stands now, so that no link on the
// way to it is followed again; `path` names it to the player and the log. Whether a plain file stands there follows a
// link at `name` itself only where `links` say so.
bool FileExistsAt(int folder, const std::string& name, Links links);
std::string ReadWholeFileAt(int folder, const std::string& name, const std::string& path,
                            std::size_t mostBytes = kMostOtherFileBytes);
void WriteWholeFileAt(int folder, const std::string& name, const std::string& path, std::string_view bytes);
void DeleteFileIfExistAt(int folder, const std::string& name, const std::string& path);

// What the game makes its own in a folder, by the path within it ("" at its top, "EN" in its folder EN) and the name:
// the folders that it makes there, and the files that it writes there. Neither is a link, nor what was set aside.
struct OwnContent {
  std::function<bool(std::string_view within, std::string_view name)> IsFolder = [](auto, auto) { return false; };
  std::function<bool(std::string_view within, std::string_view name)> IsFile;
  // Where its files' names are any that a server gives: whether another user's file of this name is one that the game
  // never wrote, as at a name that no server gave, which is passed over. Unset, every file of its own names is the
  // game's, and another user's is told.
  std::function<bool(std::string_view within, std::string_view name)> IsOthersFileForeign;
};
// Removes what the game wrote in the folder at `path`, as a cache that starts anew: each of its own files, or a draft
// of one, that is a plain file of this user, then each of its own folders and the folder itself once nothing else is
// left in them. A link at one of its own names, or at the folder's, is removed itself, never followed: what it leads to
// stays whole. Whatever stands at other names is left, with the folders that hold it: a file of another name, a folder
// that the game never makes, what was set aside for the player. Nothing is removed where the folder is no folder, nor
// through a link on the way to it (from the data folder). Where it can't be emptied, a removal having failed, what is
// no plain file standing at a file's name of its own, or a link on the way to it, a SaveError names the folder that
// keeps what is left, or what stopped it; where the folder or one of its own folders or files is another user's, it
// names that one and whose it is. Either is told as a failed save is: nothing is left at one of its own names to be
// read as new. Every name is looked at before any is removed, so that another user's, or what is no plain file, stops
// it before it has removed anything.
void EmptyOwnFolder(const std::string& path, const OwnContent& own);

// Whatever stands damaged where a file should be, such as a folder, is moved aside to the first free
// "<path>.unreadable-N", and kept there for the player. Answers that name. Another user's file or folder stays where
// it is, as a save leaves it: a SaveError names it and whose it is.
std::string SetAsideAsUnreadable(const std::string& path);
// For tests and the driver: each move of SetAsideAsUnreadable fails with this error from now on, as on a disk that
// answers it EIO or ESTALE; 0, as at the start, for none.
void FailMovesAsideWith(int error);
std::string FreeUnreadablePath(const std::string& path);
// What was set aside from `path`, in the order it was set aside.
std::vector<std::string> UnreadableCopiesOf(const std::string& path);
// Those of `paths` from which something was set aside and is kept: each folder is listed once, however many of them
// it holds.
std::set<std::string> SetAsideAmong(const std::vector<std::string>& paths);
// The first place at `path`, or anywhere in it when it is a folder, that stands there but can't be read (as
// UnreadableFileError says); none when there is nothing there, and none for what was set aside, a draft (draft_file.h,
// or an earlier build's NAME.tmp) or the probe of CanSaveIn, which are never read. A file is read no further than
// `kMostPlayerFileBytes`, and the files together no further than `kMostSearchedBytes`.
std::optional<std::string> FindUnreadable(const std::string& path);

struct FileLoader {
  // The lines of a UTF-8 file. Shipped data loses its tabs, keeps an empty line after a final line feed, and reads as
  // one empty line when it is missing; any other missing file is a FileError, and so is one past `mostBytes`.
  static std::vector<std::string> LoadFile(const std::string& path, std::size_t mostBytes = kMostOtherFileBytes);
  static bool IsShippedData(const std::string& path);
};

struct LocalDataLoader : FileLoader {
  static std::string LoadFirstLine(const std::string& path);  // A FileError when there is none.
};

// Writes one file line by line.
class LocalDataSaver {
 public:
  void SetFilePath(const std::string& filePath);
  // The next write replaces the file instead of adding to it. Until then the old content stays.
  void CreateFile(const std::string& filePath);
  void AppendLine(std::string_view text);
  void WriteTotalBlank() { Write_({}); }
  void DeleteFileIfExist();

 private:
  void Write_(std::string_view bytes);
  void CheckFilePath_() const;

  std::string filePath_;
  bool replacesFile_ = false;
};

}  // namespace zandrel
