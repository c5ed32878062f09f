// Every template in content/, whether or not a journey ever shows it.
#include <gmock/gmock.h>

#include "engine/assets/templates.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/view/view.h"
#include "tests/support/lobby_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_templates.h"

namespace zandrel {
namespace {

// In the lobby, since a view may inject the main scene's tables.
using ShippedTemplates = LobbyTest;

// What a template's set-up throws or logs, and the pictures and texts that it names in vain.
std::vector<std::string> FaultsOf(const std::string& key, Object& canvas) {
  const LogCapture errors(LogLevelEnum::Error);
  Guarded([&] {
    Object& root = Instantiate(key, &canvas);
    for (SceneObjectViewBase* view : root.GetAllInChildren<SceneObjectViewBase>()) view->SetUp();
    for (const Image* image : root.GetAllInChildren<Image>()) {
      if (image->GetSprite().IsMissing()) LogError("There is no sprite " + image->GetSprite().Key());
    }
    for (const Text* label : root.GetAllInChildren<Text>()) label->VisibleText();  // Logs an unknown key.
  });
  canvas.DestroyChildren();
  return errors.Lines();
}

TEST_F(ShippedTemplates, AllBuildAndSetTheirViewsUp) {
  Object& canvas = Object::Create("templates");
  canvas.Add<Canvas>();
  const std::vector<std::string> keys = WholeTemplates();
  ASSERT_THAT(keys, testing::Contains("dialogs/simple"));
  for (const std::string& key : keys) EXPECT_THAT(FaultsOf(key, canvas), testing::IsEmpty()) << key;
}

}  // namespace
}  // namespace zandrel
