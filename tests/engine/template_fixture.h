// A headless app with a canvas, and a small theme and a few templates of the tests' own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/app.h"
#include "engine/assets/templates.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"

namespace zandrel {

// Gives each test a fresh app and canvas, while the template files are written once and shared by
// all tests of the program. Since the files are shared, a test should build variants from inline
// XML and leave the folder alone.
class TemplateTest : public ::testing::Test {
 protected:
  TemplateTest() {
    Folder_();
    canvas_.Add<Canvas>();
  }

  // Settles the layout before returning, so a test can read rects without stepping a frame. Roots
  // from earlier calls stay under the canvas, and a TemplateError passes through to the caller.
  Object& Build(std::string_view xml) {
    Object& root = InstantiateXml(xml, &canvas_);
    root.Rect().UpdateLayout();
    return root;
  }

  // Has to come before the canvas: members are set up in this order, and Object::Create is given
  // no world to work in.
  App app_;
  Object& canvas_ = Object::Create("canvas");

 private:
  // The library keeps what it has been shown, so the folder lasts as long as the program.
  struct Folder {
    Folder() {
      for (const auto& [name, xml] : kFiles) {
        std::filesystem::create_directories((Path / name).parent_path());
        // The stream is a temporary, closed at the end of this statement, so each file is complete
        // before the folder is added below.
        std::ofstream(Path / name) << xml;
      }
      AddTemplateFolder(Path.string());
    }
    ~Folder() { std::filesystem::remove_all(Path); }

    // The process id keeps test programs that run at the same time out of each other's folder.
    std::filesystem::path Path =
        std::filesystem::temp_directory_path() / ("zandrel-templates-" + std::to_string(getpid()));
  };

  // A static local is built by the first call alone and destroyed at program exit; later fixtures
  // pass straight through.
  static void Folder_() { static const Folder folder; }

  // Some entries are there to be refused: t-circle is its own base, t-egg and t-hen are each
  // other's, mirror uses itself, and broken has a bad attribute on its second line, a place that a
  // test expects to be told.
  static constexpr std::pair<const char*, const char*> kFiles[] = {
      {"theme/test.xml", R"(<Theme>
        <Color name="t-red" value="#ff0000"/>
        <Color name="t-alert" value="t-red"/>
        <Style name="t-button" size="200 80">
          <Param name="text"/> <Param name="icon"/> <Param name="face" default="white"/>
          <Box name="face" color="$face"/>
          <Image name="icon" if="$icon" sprite="$icon" size="40"/>
          <Text name="label" text="$text" fontSize="30"/>
        </Style>
        <Style name="t-danger" base="t-button" face="t-alert" label.fontSize="20"/>
        <Style name="t-cover" fill="10"/>
        <Style name="t-circle" base="t-circle"/>
        <Clip name="t-rise"> <Key t="1" y="100"/> </Clip>
        <Clip name="t-pulse" loop="true" restsAt="1"> <Key t="0" scale="1"/> <Key t="1" scale="2"/> <Key t="2" scale="1"/> </Clip>
        <Clip name="t-swell" base="t-pulse" ambient="true"/>
        <Clip name="t-egg" base="t-hen"/> <Clip name="t-hen" base="t-egg"/>
      </Theme>)"},
      {"templates/t/card.xml", R"(<Panel size="100">
        <Param name="title" default="Untitled"/>
        <Fields speed="1" turns="2"/>
        <Text name="title" text="$title"/>
        <Panel name="body"> <Panel name="first"/> <Slot/> <Panel name="last"/> </Panel>
        <Button name="ok" style="t-button" text="OK"/>
      </Panel>)"},
      {"templates/t/mirror.xml", R"(<Panel><Use template="t/mirror"/></Panel>)"},
      {"templates/t/broken.xml", "<Panel>\n<Text name='title' colour='white'/></Panel>"},
      {"data/t/ranks.xml", R"(<Data size="2"><List name="ranks">
        <Repeat each="t-red white"><Item id="$n" color="$item"/></Repeat></List></Data>)"},
  };
};

}  // namespace zandrel
