/*
 * Checks that a table read from XML gives an enum value its sprite, or the default and a log line
 * when it has none.
 */
#include "framework/files/sprite_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/templates.h"
#include "framework/localization/language.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_folder.h"

namespace zandrel {
namespace {

TEST(SpriteTableTest, FindsAnEnumByNameOrNumberAndFallsBackToTheDefault) {
  const TempDataFolder folder;
  folder.Write("data/test/flags.xml", R"(
    <Data default="icon/help">
      <List name="sprites">
        <Item id="Thai" sprite="icon/crown" small="icon/two-coins"/> <Item id="7" sprite="icon/sun"/>
      </List>
    </Data>)");
  AddTemplateFolder(folder.PathOf(""));
  const LogCapture log;
  const SpriteTable table("test/flags", "No flag: {0}");
  EXPECT_EQ(table.Get(Language::Thai).Key(), "icon/crown");
  // The second argument names another attribute of the same item.
  EXPECT_EQ(table.Get(Language::Thai, "small").Key(), "icon/two-coins");
  // No item is called Japanese; it is found under id 7, its number.
  EXPECT_EQ(table.Get(Language::Japanese).Key(), "icon/sun");
  // English matches neither by name nor by number, so it alone is logged, with its name in place
  // of {0}.
  EXPECT_EQ(table.Get(Language::English).Key(), "icon/help");
  EXPECT_THAT(log.Lines(), testing::ElementsAre("No flag: English"));
}

}  // namespace
}  // namespace zandrel
