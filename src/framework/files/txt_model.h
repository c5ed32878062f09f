// The small files under AccountData/ in which features keep their state. A model is a name and a type:
//
//   class MailTxtModel : public TxtModel<std::vector<int>> {
//    public:
//     MailTxtModel() : TxtModel("Mail.txt") {}
//   };
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/callback.h"
#include "framework/files/files.h"
#include "framework/records/json.h"

namespace zandrel {

// A file of text lines. Nothing is cached: every read goes to the disk. Whatever stands damaged in the file's place, a
// folder, a FIFO, a device or a socket, a file too long for its kind or one whose first line its reader can't take, is
// set aside for the player to hear of (SetAsideFiles), and the file is then missing, so that its defaults can be
// written. A file that stands there but can't be read now (UnreadableFileError) is left as it is: reading it or
// writing it throws, so that nothing takes its place while it may still read again. So is a damaged file that could
// not be set aside, as on a disk that fails the move: its defaults are read, but writing or removing it sets it aside
// first, and throws while it still can't be.
class LocalFile {
 public:
  // A file that holds more than `mostBytes` is damaged (files.h).
  explicit LocalFile(std::string name, std::size_t mostBytes = kMostRecordBytes)
      : name_(std::move(name)), mostBytes_(mostBytes) {}

  std::string GetFilePath() const;
  bool CheckFileIsExist() const;
  void DeleteFile() const;

  std::vector<std::string> ReadLines() const;  // None when the file is missing.
  void WriteLines(const std::vector<std::string>& lines) const;
  void AppendLine(std::string_view line) const;

  // Hands the first line to `parse`. False when the file is missing or, with the reason logged, unusable; an unusable
  // file is set aside unless it holds nothing.
  bool TryParseFirstLine(const Callback<const std::string&>& parse) const;
  // A file that reads, but fails its own check, is set aside as one that can't be read.
  void SetAside(std::string_view reason) const;
  // Sets aside each damaged file of the player's folder that could not be set aside as it was read and stands in its
  // place since, unchanged: false, the failure told as a save's, while one still can't be.
  static bool SetAsideThoseKeptInPlace();

 private:
  // The same, of this file alone: a SaveError, told, while it still can't be.
  void SetAsideIfKeptInPlace_() const;
  // False when there is no file, once whatever else stood in its place has been set aside.
  bool ClearPlace_() const;
  // The same, for a write, which must not replace a file that can't be read.
  void ClearPlaceToWrite_() const;
  std::optional<std::vector<std::string>> TryReadLines_() const;

  std::string name_;
  std::size_t mostBytes_;
};

// The names of the player's files that were set aside and that the player has not yet read of, each once, in the order
// found. They are kept in a file of their own as they are found, so that a start killed before it tells of them leaves
// them to the next, which names those whose copies are still kept; what the player has read of is named no more.
class SetAsideFiles {
 public:
  // Noted before whatever stood in the file's place is moved aside, so that nothing moved aside goes unnamed.
  static void Add(std::string_view name);
  // When moving it aside failed after all.
  static void Forget(std::string_view name);
  static const std::vector<std::string>& Untold();
  // The player has read of these.
  static void Told(const std::vector<std::string>& names);
  // Untold, and told now: for a caller that only needs them gone.
  static std::vector<std::string> TakeUntold();
  // The names that `isToldElsewhere` picks: a screen of their own tells the player of them.
  static void TellElsewhere(const std::function<bool(std::string_view)>& isToldElsewhere);
  // A start reads again what the last one left untold, since a kill may have ended it.
  static void Reload();
};

enum class FileForm {
  Items,           // {"Items":[...]} around the list, or around the one value.
  EncryptedItems,  // The same, enciphered.
  Bare,            // The value alone: JSON for a record or a list, plain text for a text, number or enum name.
};

namespace detail {
std::string EncodeLine(ValueRef value, FileForm form);
void DecodeLine(const std::string& line, ValueRef value, FileForm form);
}  // namespace detail

// A file whose one line holds a T.
template <class T>
class TxtModel : public LocalFile {
 public:
  // A file that keeps what a server sent is bound by `kMostKeptAnswerBytes` (files.h).
  explicit TxtModel(std::string name, FileForm form = FileForm::Items, T defaults = {},
                    std::size_t mostBytes = kMostBytes)
      : LocalFile(std::move(name), mostBytes), form_(form), defaults_(std::move(defaults)) {}

  // A missing or damaged file is replaced by the defaults. They are read all the same when they can't be saved, which
  // the player is told of (SaveFailureListener).
  T Load() const {
    if (std::optional<T> value = TryLoad()) return std::move(*value);
    try {
      Save(defaults_);
    } catch (const SaveError&) {
    }
    return defaults_;
  }

  // Leaves a missing file as it is; a damaged one is set aside.
  std::optional<T> TryLoad() const {
    T value = defaults_;
    if (!TryParseFirstLine([&](const std::string& line) { detail::DecodeLine(line, value, form_); }))
      return std::nullopt;
    return value;
  }

  void Save(const T& value) const { WriteLines({detail::EncodeLine(value, form_)}); }

  // Loads, lets `change` edit the value, and saves.
  template <class Change>
  void Update(Change change) const {
    T value = Load();
    change(value);
    Save(value);
  }

  void WriteDefaultData() const {
    if (!CheckFileIsExist()) Save(defaults_);
  }

 private:
  // A text, a number or a choice is a short line, even within {"Items":[...]}.
  static constexpr std::size_t kMostBytes =
      std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ? kMostLineBytes
                                                                                     : kMostRecordBytes;

  FileForm form_;
  T defaults_;
};

}  // namespace zandrel
