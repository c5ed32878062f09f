/*
 * Checks when definitions kept on disk are used and when they are requested again: at a scene's
 * start, after a bad file, a new build or a refusal, and on a change of language. The route for
 * GetRules answers with the language of the request, so a file or a stored value shows which
 * language it was made for. StartScene joins the checker, which picks the outdated commands, to a
 * runner that executes them, and returns the paths requested. The starts within a test share one
 * folder and one server, so later expectations build on earlier starts.
 */
#include <gmock/gmock.h>

#include "framework/files/files.h"
#include "framework/localization/language.h"
#include "framework/text/strings.h"
#include "net/define_checker.h"
#include "net/protocol_model.h"
#include "net/protocols/account/profile.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using testing::ElementsAre;

struct Rules {
  int Result = 0;
  std::vector<std::string> Lines;
  // The order here is the order in the JSON, and the file texts expected below depend on it.
  RECORD(Result, Lines)
};
using GetRulesCommand = Command<"GetRules", Server::App, LocalizedRequest, Rules>;

struct RulesModel : ProtocolModel<Rules> {};
// Stores the whole answer, Result included, which is how a refusal's code can be read from the
// model.
struct WholeRules : StoreDefine<GetRulesCommand, RulesModel> {};

// Catches the definitions at the point of storing, so a test sees what was delivered whether it
// came from a file or from the server.
template <class Base>
struct Keeping : Base {
  using Base::Base;
  void Store_(const typename Base::Defines& defines) override { Kept = defines; }
  typename Base::Defines Kept;
};
// Keeps one file for all languages, with the language written inside the item.
struct TaggedRules : Keeping<CachedTaggedDefineList<GetRulesCommand, &Rules::Lines>> {
  TaggedRules() : Keeping({.Name = "Tagged.txt"}) {}
};
// Keeps a bare list in a folder per language, so that several languages can lie side by side.
struct RulesByLanguage : Keeping<CachedDefineList<GetRulesCommand, &Rules::Lines>> {
  RulesByLanguage() : Keeping({.Form = FileForm::Bare, .LanguageFolder = "Rules"}) {}
};
// Only DiamondCost of each definition is kept, so the file is a plain list of four numbers.
struct RenamePrices
    : Keeping<CachedDefineList<GetModifierNameDefineCommand, &GetModifierNameDefineResultPackage::Defines,
                               &ModifierNameDefine::DiamondCost>> {};

class CachedDefineTest : public ServerTest {
 protected:
  CachedDefineTest()
      : ServerTest([](devserver::Routes& routes) {
          routes.On<GetRulesCommand>(
              [](devserver::Account&, const LocalizedRequest& request) { return Rules{.Lines = {request.Lang}}; });
        }) {
    LanguageSetting::SetLanguage(Language::English);
  }
  // The language is set by static calls and not through the kernel, and one test ends in Japanese;
  // without this, later tests would start in it.
  ~CachedDefineTest() override { LanguageSetting::SetLanguage(Language::English); }

  // Runs a new scene's start, and returns the calls that it made after asking for the state.
  std::string StartScene(int build) {
    // The hooks below belong to the new scene's kernel, so they are set after this.
    NewScene();
    kernel_->Get<ProtocolHooks>().BuildNumber = [build] { return build; };
    kernel_->Get<ProtocolHooks>().NeedForceUpdate = [this] { ++forcedUpdates_; };
    const NeedUpdatePersistentDataChecker::Defines all = {&kernel_->Get<WholeRules>(), &kernel_->Get<RenamePrices>()};
    NeedUpdatePersistentDataChecker checker;
    QueuePersistentCommandSequenceTrigger runner;
    bool isDone = false;
    // An outdated state fetches everything; otherwise only the commands whose files cannot be used
    // are run.
    checker.RegisterOnForceUpdateStateChecked([&](bool isOutdated) {
      runner.SetCommands(isOutdated ? all : checker.GetNeedUpdateCommands(all));
      runner.Execute();
    });
    runner.RegisterOnEndEvent([&] { checker.EndCheck(); });
    checker.RegisterOnForceUpdateStateUpdated([&] { isDone = true; });
    const auto earlier = std::ssize(server_.RequestedPaths());
    checker.StartCheckFlow();
    server_.Settle();
    EXPECT_TRUE(isDone);
    // Holds for every start, even one that requests nothing: the values must then have come from
    // the files.
    EXPECT_THAT(kernel_->Get<RulesModel>().GetPackage().Lines, ElementsAre("EN"));
    EXPECT_EQ(kernel_->Get<RenamePrices>().Kept.size(), 4u);
    // The list covers the server's whole life, so the slice starts one past this start's first
    // call, the state query. An empty text means that nothing else was requested.
    return Join(std::vector(server_.RequestedPaths().begin() + earlier + 1, server_.RequestedPaths().end()), " ");
  }

  std::string File(const std::string& name) { return Trim(folder_.Read("AccountData/Protocol/" + name)); }

  int forcedUpdates_ = 0;
};

TEST_F(CachedDefineTest, DefinesAreRequestedOnlyWhenOutdatedOrUnusable) {
  EXPECT_EQ(StartScene(7), "GetRules GetModifierNameDefine SetClientDefineState");
  EXPECT_EQ(File("GetRules.txt"), R"({"Items":[{"Result":0,"Lines":["EN"]}]})");
  EXPECT_EQ(File("GetModifierNameDefine.txt"), R"({"Items":[0,100,200,500]})");
  EXPECT_EQ(StartScene(7), "");

  // An empty list can be read but not used: it is requested again without an error, unlike the
  // cut-off text below.
  folder_.Write("AccountData/Protocol/GetRules.txt", R"({"Items":[]})");
  EXPECT_EQ(StartScene(7), "GetRules");
  EXPECT_TRUE(errors_.Lines().empty());
  folder_.Write("AccountData/Protocol/GetRules.txt", R"({"Items":[{"Res)");
  EXPECT_EQ(StartScene(7), "GetRules");
  EXPECT_EQ(errors_.Lines().at(0), "Cannot analyze Protocol/GetRules.txt file.");
  // Only the first start fetched everything; replacing a single file does not count as a forced
  // update.
  EXPECT_EQ(forcedUpdates_, 1);

  // A new build number fetches everything but sends no SetClientDefineState; an outdated state on
  // the server, as set next, does both.
  EXPECT_EQ(StartScene(8), "GetRules GetModifierNameDefine");
  server_.ApplyAccountState("old-defines");
  EXPECT_EQ(StartScene(8), "GetRules GetModifierNameDefine SetClientDefineState");
  EXPECT_EQ(forcedUpdates_, 3);
}

TEST_F(CachedDefineTest, FilesThatCannotBeWrittenDoNotStopTheStart) {
  folder_.Write("AccountData", "A file in the folder's place");
  EXPECT_EQ(StartScene(7), "GetRules GetModifierNameDefine SetClientDefineState");
  // No file could be kept, so both are requested again, but the server already has the state from
  // the first start.
  EXPECT_EQ(StartScene(7), "GetRules GetModifierNameDefine");
}

TEST_F(CachedDefineTest, ARefusalIsStoredButDeletesTheFile) {
  // Writes the file first, so that its absence at the end means it was deleted and not merely
  // never written.
  ASSERT_TRUE(RunStep<WholeRules>());
  server_.SetFault("GetRules", {devserver::Fault::Kind::Refuse, 4});
  EXPECT_TRUE(RunStep<WholeRules>());
  EXPECT_EQ(kernel_->Get<RulesModel>().GetPackage().Result, 4);
  EXPECT_FALSE(FileExists(AccountDataPath("Protocol/GetRules.txt")));
}

TEST_F(CachedDefineTest, FilesOfAnotherLanguageDoNotCount) {
  auto& tagged = kernel_->Get<TaggedRules>();
  auto& byLanguage = kernel_->Get<RulesByLanguage>();
  const auto requestsAfterLoading = [&](Language language) {
    LanguageSetting::SetLanguage(language);
    tagged.ExecuteWithTryLoadFileFirst();
    byLanguage.ExecuteWithTryLoadFileFirst();
    server_.Settle();
    EXPECT_THAT(tagged.Kept, ElementsAre(LanguageSetting::GetLanguageAbbreviation()));
    EXPECT_EQ(byLanguage.Kept, tagged.Kept);
    return CountRequests("GetRules");
  };
  // One call for each of the two lists. The same language again adds none, and Japanese adds two.
  EXPECT_EQ(requestsAfterLoading(Language::English), 2);
  EXPECT_EQ(File("Tagged.txt"), R"({"Items":[{"Language":"EN","MsgDefine":"EN"}]})");
  EXPECT_EQ(File("Rules/EN/GetRules.txt"), R"(["EN"])");
  EXPECT_EQ(requestsAfterLoading(Language::English), 2);
  EXPECT_EQ(requestsAfterLoading(Language::Japanese), 4);
  // Only the tagged list asks again: Japanese has replaced its single file, while the other still
  // has its English folder.
  EXPECT_EQ(requestsAfterLoading(Language::English), 5);
  byLanguage.ForceUpdate();
  // Two more calls: one by the tagged list, whose file is English again, and one by the folder
  // list, which without ForceUpdate would have used its Japanese file.
  EXPECT_EQ(requestsAfterLoading(Language::Japanese), 7);
}

}  // namespace
}  // namespace zandrel
