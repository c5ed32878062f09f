// Defines: answers that rarely change, kept in files under AccountData/Protocol/ and requested only when the file is of
// no use. Like steps, they need no binding.
//
//   class GetCurrencyDefineQueueCommand : public StoreDefine<GetCurrencyDefineCommand, CurrencyDefineProtocolModel> {};
#pragma once

#include <deque>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/files/txt_model.h"
#include "net/command.h"
#include "net/steps.h"

namespace zandrel {

struct DefineFile {
  std::string Name;  // Empty: the call's name and ".txt".
  FileForm Form = FileForm::Items;
  std::string LanguageFolder;  // If set, the file lies in <LanguageFolder>/<language abbreviation>/.
};

class BasePersistentQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  virtual ~BasePersistentQueueCommand() = default;

  // Fills the model from the file if it can. Never sends.
  void Load() { isValid_ |= TryLoad_(); }
  bool IsLoadValid() const { return isValid_; }
  // Requests the define, writes the file, fills the model and ends.
  virtual void Execute() = 0;
  // Ends at once if the file serves.
  void ExecuteWithTryLoadFileFirst();
  // Deletes the file, in every language: only what the game wrote (EmptyOwnFolder). A SaveError, told, where it stays.
  void ForceUpdate();
  void RegisterOnEndOfExecuted(Callback<> onEnd) { onEnd_ = std::move(onEnd); }

 protected:
  BasePersistentQueueCommand(DefineFile file, std::string_view callPath);

  // Override it to ask the model first, and call the base to go on to the file.
  virtual bool TryLoad_() = 0;
  // False if the file is missing or unreadable.
  bool ReadFile_(ValueRef items) const;
  // A refusal is not worth keeping: it deletes the file instead.
  void WriteFile_(ValueRef items, bool isRefusal) const;
  static std::string Language_();

  Callback<> onEnd_;

 private:
  LocalFile File_() const;

  DefineFile file_;
  bool isValid_ = false;
};

// What the three shapes below share: the request, and a file that holds a list of `Item`.
template <class CommandType, class Item>
class DefineOfItems : public BasePersistentQueueCommand {
 public:
  using Request = typename CommandType::Request;
  using Result = typename CommandType::Result;

  explicit DefineOfItems(DefineFile file = {}) : BasePersistentQueueCommand(std::move(file), CommandType::kPath) {}

  void Execute() override {
    command_->Send(BuildRequest_(), [this](const Result& result) {
      const std::vector<Item> items = ItemsOf_(result);
      bool isRefusal = false;
      if constexpr (requires { result.Result; }) isRefusal = !KeepsRefusals_() && IsRefusal_(result.Result);
      WriteFile_(items, isRefusal);
      StoreItems_(items);
      onEnd_();
    });
  }

 protected:
  // Override it if the request holds more than `PlayerID` and `Lang`.
  virtual Request BuildRequest_() { return {}; }
  // Override it to turn down a file that has expired. `items` is never empty.
  virtual bool IsUsable_(const std::vector<Item>& /*items*/) { return true; }
  // Override it where a refusal is itself the answer to keep (a "no" that holds as long as the file does).
  virtual bool KeepsRefusals_() const { return false; }

  bool TryLoad_() override {
    std::vector<Item> items;
    if (!ReadFile_(items) || items.empty() || !IsUsable_(items)) return false;
    StoreItems_(items);
    return true;
  }

 private:
  virtual std::vector<Item> ItemsOf_(const Result& result) = 0;
  virtual void StoreItems_(const std::vector<Item>& items) = 0;

  static bool IsRefusal_(bool succeeded) { return !succeeded; }
  static bool IsRefusal_(auto code) { return code != decltype(code){}; }

  Inject<CommandType> command_;
};

// Keeps the whole answer.
template <class CommandType, class Answer = typename CommandType::Result>
class CachedDefine : public DefineOfItems<CommandType, Answer> {
 public:
  using DefineOfItems<CommandType, Answer>::DefineOfItems;

 protected:
  virtual void Store_(const Answer& result) = 0;

 private:
  std::vector<Answer> ItemsOf_(const Answer& result) override { return {result}; }
  void StoreItems_(const std::vector<Answer>& items) override { Store_(items.front()); }
};

// A cached answer that goes to `Model::SetPackage`.
template <class CommandType, class Model>
class StoreDefine : public CachedDefine<CommandType> {
 public:
  using CachedDefine<CommandType>::CachedDefine;

 protected:
  void Store_(const typename CommandType::Result& result) override { model_->SetPackage(result); }

  Inject<Model> model_;
};

// The element type of the list that a path of members leads to.
template <class CommandType, auto... Members>
using ListedDefine =
    typename std::decay_t<decltype((std::declval<typename CommandType::Result>().*....*Members))>::value_type;

// Keeps one list of the answer: `CachedDefineList<GetArcaneEffectDefineCommand, &Answer::Defines>`.
template <class CommandType, auto... Members>
class CachedDefineList : public DefineOfItems<CommandType, ListedDefine<CommandType, Members...>> {
 public:
  using Defines = std::vector<ListedDefine<CommandType, Members...>>;
  using DefineOfItems<CommandType, typename Defines::value_type>::DefineOfItems;

 protected:
  virtual void Store_(const Defines& defines) = 0;

 private:
  Defines ItemsOf_(const typename CommandType::Result& result) override { return (result.*....*Members); }
  void StoreItems_(const Defines& items) override { Store_(items); }
};

template <class Define>
struct TaggedDefine {
  std::string Language;
  Define MsgDefine;
  RECORD(Language, MsgDefine)
};

// The same for a list of texts, whose file counts only in the language in which it was written.
template <class CommandType, auto Member, class Define = ListedDefine<CommandType, Member>>
class CachedTaggedDefineList : public DefineOfItems<CommandType, TaggedDefine<Define>> {
 public:
  using Defines = std::vector<Define>;
  using DefineOfItems<CommandType, TaggedDefine<Define>>::DefineOfItems;

 protected:
  virtual void Store_(const Defines& defines) = 0;

 private:
  using Items = std::vector<TaggedDefine<Define>>;

  bool IsUsable_(const Items& items) override { return items.front().Language == this->Language_(); }

  Items ItemsOf_(const typename CommandType::Result& result) override {
    Items items;
    for (const Define& define : result.*Member) items.push_back({this->Language_(), define});
    return items;
  }

  void StoreItems_(const Items& items) override {
    Defines defines;
    for (const auto& item : items) defines.push_back(item.MsgDefine);
    Store_(defines);
  }
};

// A define as a step of a chain of requests: `&Get<DefineStep<GetSeasonPassDefineQueueCommand>>()`. The file
// serves if it can.
template <class Define>
class DefineStep : public BaseContinuouslySendQueuedCommand {
 public:
  void Execute() override {
    define_->RegisterOnEndOfExecuted(onEnd_);
    define_->ExecuteWithTryLoadFileFirst();
  }

 private:
  Inject<Define> define_;
};

// Requests defines one after another. Each owner keeps its own, as a plain field.
class QueuePersistentCommandSequenceTrigger {
 public:
  void SetCommands(const std::vector<BasePersistentQueueCommand*>& defines) {
    queue_.assign(defines.begin(), defines.end());
  }
  void RegisterOnEndEvent(Callback<> onEnd) { onEnd_ = std::move(onEnd); }
  // An empty list ends at once.
  void Execute();

 private:
  void OnDefineEnded_();

  std::deque<BasePersistentQueueCommand*> queue_;
  Callback<> onEnd_;
};

}  // namespace zandrel
