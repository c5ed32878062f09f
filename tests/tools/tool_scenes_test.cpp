// The developer's tools: the frame-rate readout's interval and colours, and the server's erasing of an account.
#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/scene/object.h"
#include "engine/widgets/text.h"
#include "tests/support/server_test.h"
#include "tools/delete_account_helper.h"
#include "tools/fps_displayer.h"

namespace zandrel {
namespace {

// Feeds the readout frames of a fixed length and checks both that it holds still before its
// interval is over and what it shows after.
TEST(FPSDisplayerTest, TheReadoutChangesOnlyAfterItsIntervalAndIsColouredByItsTens) {
  App app;
  FPSDisplayer& readout = FPSDisplayer::Create(Object::Create("canvas"));
  const Text& label = *readout.GetObject().Find("label")->Get<Text>();
  const Color red{1, 0, 0, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, green{0, 1, 0, 1};
  // Frames of these lengths until 0.4 s have passed, then the colour that the rate gives.
  const std::tuple<float, int, Color> cases[] = {{0.125f, 4, red}, {1 / 16.f, 7, yellow}, {1 / 32.f, 13, green}};
  for (const auto& [frame, frames, color] : cases) {
    const float before = readout.Fps();
    // Stops one frame short of the interval. At 1/8 s, three frames make 0.375 s and the fourth
    // passes 0.4; at 1/16 s the seventh does, at 0.4375, and at 1/32 s the thirteenth, at 0.40625.
    // The rates of 8, 16 and 32 have the tens 0, 1 and 3, for red, yellow and green.
    for (int i = 1; i < frames; ++i) readout.Count(frame);
    EXPECT_EQ(readout.Fps(), before);
    readout.Count(frame);
    EXPECT_NEAR(readout.Fps(), 1 / frame, 0.01);
    EXPECT_EQ(label.GetColor(), color) << frame;
  }
  EXPECT_EQ(label.GetText(), "32.00");
}

class DeleteAccountTest : public ServerTest {};

TEST_F(DeleteAccountTest, TheAccountIsErasedOnceAndThenUnknown) {
  kernel_->Bind<DeleteAccountHelper>();
  DeleteAccountHelper& helper = kernel_->Get<DeleteAccountHelper>();
  std::vector<std::string> heard;
  // Both handlers write to one list, so the comparison at the end also proves the order of the
  // answers.
  helper.RegisterOnServerRespondEvent([&](const std::string& text) { heard.push_back(text); });
  helper.RegisterOnReceivedErrorEvent([&](const std::exception&) { heard.push_back("error"); });
  // A copy, as it is needed again after the account is gone.
  const std::string id = player_.Id();
  helper.SendDeleteAccountProtocol(id);
  server_.Settle();
  EXPECT_EQ(server_.GetRealm().FindAccount(id), nullptr);
  helper.SendDeleteAccountProtocol(id);
  server_.Settle();
  EXPECT_EQ(heard, (std::vector<std::string>{R"({"Result":0})", "error"}));
}

}  // namespace
}  // namespace zandrel
