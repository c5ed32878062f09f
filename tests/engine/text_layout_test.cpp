#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/base/paths.h"
#include "engine/text/font_face.h"
#include "engine/text/text_editor.h"
#include "engine/text/text_language.h"
#include "engine/text/unicode.h"

namespace zandrel {
namespace {

constexpr float kSize = 30;
using Lines = std::vector<std::string>;

ShapedText Shaped(std::string_view text, Font font = Font::SansBold, HanStyle han = HanStyle::Japanese) {
  ShapedText shaped;
  shaped.Shape(ParseMarkup(text), font, han, kSize);
  return shaped;
}

float WidthOf(std::string_view text) { return Shaped(text).Measure(kUnbounded, 1).x; }

TextLayout Arranged(std::string_view text, const TextBox& box) {
  TextLayout layout;
  Shaped(text).Arrange(box, layout);
  return layout;
}

Lines LinesOf(std::string_view text, const TextBox& box) {
  Lines lines;
  for (const TextLayout::Line& line : Arranged(text, box).Lines) {
    lines.push_back(Substring(text, line.FirstCharacter, line.EndCharacter - line.FirstCharacter));
  }
  return lines;
}

TEST(Unicode, CountsAndCutsByCharacter) {
  const std::string text = "aé牌😀z";
  EXPECT_EQ(CharacterCount(text), 5);
  EXPECT_EQ(Utf16Length(text), 6);
  EXPECT_EQ(Substring(text, 1, 3), "é牌😀");
  EXPECT_EQ(Substring(text, 4), "z");
  EXPECT_EQ(Substring(text, 9, 2), "");
  EXPECT_EQ(Substring(text, -1, -1), "");
}

TEST(Unicode, BrokenBytesBecomeReplacementCharacters) {
  EXPECT_EQ(ToUtf32("a\xffz"), U"a\uFFFDz");
  EXPECT_EQ(ToUtf32("a\xe7\x89"), U"a\uFFFD");
  EXPECT_EQ(ToUtf32("\xc0\xbc"), U"\uFFFD\uFFFD");  // An overlong '<' opens no tag.
  EXPECT_EQ(ToUtf8(std::u32string{0xd800, 0x110000}), "\uFFFD\uFFFD");
}

TEST(Markup, TagsNestInAnyLetterCase) {
  const StyledText text = ParseMarkup("a<COLOR=#FF000080>b<Size=40><B><color=White>c</color></b></SIZE>d</Color>e");
  ASSERT_EQ(text.Characters, U"abcde");
  ASSERT_EQ(text.Spans.size(), 5u);
  EXPECT_EQ(text.Spans[1].Style.Tint, Color::Parse("#ff000080"));
  EXPECT_EQ(text.Spans[2].Style.Tint, Color{});
  EXPECT_EQ(text.Spans[2].Style.Size, 40);
  EXPECT_TRUE(text.Spans[2].Style.Bold);
  EXPECT_EQ(text.Spans[3].Style.Tint, text.Spans[1].Style.Tint);
  EXPECT_FALSE(text.Spans[3].Style.Bold || text.Spans[3].Style.Size || text.Spans[4].Style.Tint);
}

TEST(Markup, WhatIsNoTagStaysInTheText) {
  for (const char* text :
       {"1 < 2 > 0", "<color=#12>x", "<size=-4>x", "<size=99999999999>", "x</b>", "<i>x", "<b", "<>"}) {
    EXPECT_EQ(StripMarkup(text), text);
  }
  EXPECT_EQ(StripMarkup("<b>" + EscapeMarkup("</b><size=99>") + "</b>"), "</b><size=99>");
}

TEST(TextLayout, EveryFontCoversEveryLanguage) {
  for (Font font : {Font::Sans, Font::SansBold, Font::Serif, Font::SerifBold}) {
    EXPECT_FALSE(Shaped("Chiến thắng 戰鬥 战斗 たたかい ต่อสู้น้ำ ♠♥★×→∞…\n\t", font).MissingCharacter());
  }
  EXPECT_EQ(Shaped("a\U0010FFFD").MissingCharacter(), U'\U0010FFFD');
}

TEST(TextLayout, HanCharactersFollowTheLanguage) {
  const auto glyphOf = [](HanStyle han) {
    TextLayout layout;
    Shaped("骨", Font::Sans, han).Arrange({}, layout);
    return layout.Glyphs.at(0).Id;
  };
  EXPECT_NE(glyphOf(HanStyle::Japanese), glyphOf(HanStyle::SimplifiedChinese));
  EXPECT_NE(glyphOf(HanStyle::TraditionalChinese), glyphOf(HanStyle::SimplifiedChinese));
}

TEST(TextLayout, ShapesKerningAndMarks) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
  EXPECT_FLOAT_EQ(WidthOf("ที่"), WidthOf("ท"));
  EXPECT_FLOAT_EQ(WidthOf("e\u0302\u0301"), WidthOf("ế"));
}

TEST(TextLayout, BreaksLinesAsEachScriptDoes) {
  EXPECT_EQ(LinesOf("one two three", {.Width = WidthOf("one two")}), (Lines{"one two", "three"}));
  EXPECT_EQ(LinesOf("Heals 24 %", {.Width = WidthOf("Heals 24")}), (Lines{"Heals", "24 %"}));
  EXPECT_EQ(LinesOf("a\n\nb\n", {}), (Lines{"a", "", "b", ""}));
  EXPECT_EQ(LinesOf("戰鬥開始。好", {.Width = 4 * kSize}), (Lines{"戰鬥開", "始。好"}));
  EXPECT_EQ(LinesOf("ภาษาไทยง่าย", {.Width = WidthOf("ภาษาไท")}).front(), "ภาษา");
  EXPECT_EQ(LinesOf("mmmmm", {.Width = WidthOf("mm")}), (Lines{"mm", "mm", "m"}));
  EXPECT_EQ(LinesOf("ที่ที่", {.Width = 1}), (Lines{"ที่", "ที่"}));
}

// Japanese breaks between phrases: after a word's endings and particles, never inside a word or between a number and
// its counter, unless a phrase is wider than the line.
TEST(TextLayout, JapaneseBreaksBetweenPhrases) {
  const struct {
    std::string_view Text, WidthOf;
    Lines Expected;
  } cases[] = {
      {"結果を選んでください。", "結果を選んでくだ", {"結果を", "選んでください。"}},
      {"実際のサービスには接続せず", "実際のサービスには接", {"実際のサービスには", "接続せず"}},
      {"宝箱から英雄カードを10枚手に入れる", "宝箱から英雄カードを10", {"宝箱から英雄カードを", "10枚手に入れる"}},
      {"ゲームを閉じないでください。", "閉じないでください。", {"ゲームを", "閉じないでください。"}},
      // A word in kana, or a stem, holds on to the noun that it makes a compound with.
      {"パスのすべてに、モナークレベルとあふれコイン。",
       "パスのすべてに、モナークレベルとあふれ",
       {"パスのすべてに、", "モナークレベルとあふれコイン。"}},
      {"毎日の受け取り報酬です", "毎日の受け取り報酬で", {"毎日の", "受け取り報酬です"}},
      // A phrase wider than the line breaks where the script lets it.
      {"ありがとうございました", "ありがとう", {"ありがとう", "ござい", "ました"}},
  };
  for (const auto& [text, width, expected] : cases) {
    EXPECT_EQ(LinesOf(text, {.Width = WidthOf(width)}), expected) << text;
  }
  // Chinese, without kana, breaks between any two characters still.
  EXPECT_EQ(LinesOf("戰鬥開始了好嗎", {.Width = WidthOf("戰鬥開始")}), (Lines{"戰鬥開始", "了好嗎"}));
}

// Where the characters from `begin` to `end` are broken inside.
std::vector<size_t> BreaksInside(const std::vector<bool>& breaks, size_t begin, size_t end) {
  std::vector<size_t> inside;
  for (size_t i = begin + 1; i < end; ++i) {
    if (breaks[i]) inside.push_back(i);
  }
  return inside;
}

// The game's words kept whole where Thai's dictionary doesn't know them, as a loan word or a name; elsewhere, and
// where the word is only part of a letter or of a word that the dictionary knows, the dictionary's breaks hold.
TEST(TextLayout, ThaiKeepsTheGamesWordsWhole) {
  const WholeWords words({"อารีน่า", "กิลด์", "พร", "อันดับ"});
  const std::u32string rank = ToUtf32("ปลดล็อกที่อันดับอารีน่า 4");
  const size_t arena = rank.find(U"อารีน่า");
  EXPECT_FALSE(BreaksInside(FindLineBreaks(rank), arena, arena + 7).empty()) << "the dictionary splits it";
  const std::vector<bool> breaks = FindLineBreaks(rank, words);
  EXPECT_TRUE(BreaksInside(breaks, arena, arena + 7).empty());
  EXPECT_TRUE(breaks[arena]);
  // A word followed by a mark is a part of another: พร in พร้อม.
  for (const std::string_view text : {"สงครามกิลด์", "พร้อมแล้ว", "ข้อความภาษาไทย"}) {
    const std::u32string characters = ToUtf32(text);
    const std::vector<bool> found = FindLineBreaks(characters, words);
    const size_t guild = characters.find(U"กิลด์");
    if (guild != std::u32string::npos) {
      EXPECT_TRUE(BreaksInside(found, guild, guild + 5).empty()) << text;
      EXPECT_TRUE(found[guild]) << text;
    } else {
      EXPECT_EQ(found, FindLineBreaks(characters)) << text;
    }
  }

  // Laid out, the word goes whole to the next line; wider than the line, it breaks where the dictionary would.
  TextLanguage::SetWholeWords({"อารีน่า"});
  EXPECT_EQ(LinesOf("ปลดล็อกที่อันดับอารีน่า 4", {.Width = WidthOf("ปลดล็อกที่อันดับอารี")}), (Lines{"ปลดล็อกที่อันดับ", "อารีน่า 4"}));
  EXPECT_EQ(LinesOf("อารีน่า", {.Width = WidthOf("อารีน")}), (Lines{"อารี", "น่า"}));
  TextLanguage::SetWholeWords({});
}

// The text with a bar at every place inside it where a line may break.
std::string Parted(std::string_view text) {
  const std::u32string characters = ToUtf32(text);
  const std::vector<bool> breaks = FindLineBreaks(characters);
  std::u32string parted;
  for (size_t i = 0; i < characters.size(); ++i) parted += (i > 0 && breaks[i] ? U"|" : U"") + characters.substr(i, 1);
  return ToUtf8(parted);
}

// Thai parts where its own segmenter finds two words, which knows ว่างเปล่า where ICU's dictionary splits it, and
// never between a prefix that makes a noun and its word, between "some" or "per" and the word that it counts by, or
// between a state and the "still" that says it goes on.
TEST(TextLayout, ThaiBreaksBetweenTheWordsOfItsSegmenter) {
  struct Case {
    std::string_view Text, Parted;
  };
  const Case cases[] = {
      {"ความว่างเปล่า", "ความว่างเปล่า"},
      {"สงครามกิลด์", "สงคราม|กิลด์"},
      {"การเชื่อมต่อขาดหาย", "การเชื่อม|ต่อ|ขาด|หาย"},
      {"ใช้มนตราได้รอบละครั้งเท่านั้น", "ใช้|มน|ตรา|ได้|รอบละ|ครั้ง|เท่านั้น"},
      {"ระหว่างที่เกมปิดอยู่", "ระหว่าง|ที่|เกม|ปิดอยู่"},
      {"ซึ่งให้บางส่วนของสิ่งที่", "ซึ่ง|ให้|บางส่วน|ของ|สิ่ง|ที่"},
      {"ฮีโร่ 3 ตัว", "ฮีโร่ |3 |ตัว"},
  };
  for (const auto& [text, parted] : cases) EXPECT_EQ(Parted(text), parted);
  // A word of the game's kept whole after a prefix stays bound to it: การ / ชำระเงิน is no place to part either.
  const std::u32string payment = ToUtf32("การชำระเงิน");
  EXPECT_TRUE(BreaksInside(FindLineBreaks(payment, WholeWords({"ชำระเงิน"})), 0, payment.size()).empty());
}

// Vietnamese writes a word a syllable at a time: a line breaks at the space between two words, never at the one inside
// a word of the list, whatever its letters' case, and inside it only where the word alone is wider than the line.
TEST(TextLayout, VietnameseKeepsItsWordsOfSeveralSyllablesWhole) {
  TextLanguage::SetWholeWords({"sao chép", "bộ bài", "anh hùng", "trang phục"});
  struct Case {
    std::string_view Text, Width;
    Lines Expected;
  };
  const Case cases[] = {
      {"Sao chép bộ bài", "Sao chép bộ", {"Sao chép", "bộ bài"}},
      {"Trang Phục Anh Hùng", "Trang Phục Anh", {"Trang Phục", "Anh Hùng"}},
      {"Sao chép", "chép", {"Sao", "chép"}},
  };
  for (const auto& [text, width, expected] : cases) {
    EXPECT_EQ(LinesOf(text, {.Width = WidthOf(width)}), expected) << text;
  }
  // A word of the list is whole only where its letters stand alone: "anh hùng" is not in "thanh hùng".
  const std::u32string name = ToUtf32("thanh hùng");
  EXPECT_EQ(FindLineBreaks(name, WholeWords({"anh hùng"})), FindLineBreaks(name));
  TextLanguage::SetWholeWords({});
}

// Every Thai text of the game's tables, laid out with the words that it ships: a line may break before a word that the
// game's Thai uses and after it, never inside it.
TEST(TextLayout, NoLineBreaksInsideAWordOfTheGamesThai) {
  namespace fs = std::filesystem;
  const fs::path folder = ContentFolder() + "/LocalizationText/TH";
  std::vector<std::string> wordList;
  std::ifstream listed(folder / "Words.txt");
  for (std::string word; std::getline(listed, word);) wordList.push_back(word);
  ASSERT_FALSE(wordList.empty());
  const WholeWords words(wordList);
  std::vector<std::u32string> thaiWords;
  for (const std::string& word : wordList) {
    if (const std::u32string characters = ToUtf32(word);
        characters.front() >= U'\u0E00' && characters.front() < U'\u0E80')
      thaiWords.push_back(characters);
  }

  int texts = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".csv") continue;
    std::ifstream table(entry.path());
    for (std::string line; std::getline(table, line);) {
      const std::string key = line.substr(0, line.find(','));
      std::string text = line.substr(line.find(',') + 1);
      for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
      const std::u32string characters = ToUtf32(text);
      const std::vector<bool> breaks = FindLineBreaks(characters, words);
      ++texts;
      for (const std::u32string& word : thaiWords) {
        for (size_t at = characters.find(word); at != std::u32string::npos; at = characters.find(word, at + 1)) {
          // Not where the letters only spell it inside others: ข้าม in เข้ามา.
          const std::vector<size_t> ends = words.EndsOfWordsAt(characters, at);
          if (std::ranges::find(ends, at + word.size()) == ends.end()) continue;
          EXPECT_TRUE(BreaksInside(breaks, at, at + word.size()).empty())
              << entry.path().filename() << " " << key << ": " << ToUtf8(word) << " in " << text;
        }
      }
    }
  }
  EXPECT_GT(texts, 2000);
  // A verb and the loan word that it joins, which the segmenter finds as two words, read as one: the hero's
  // "Level-up reward" parts after its reward.
  TextLanguage::SetWholeWords(wordList);
  EXPECT_EQ(LinesOf("รางวัลเลื่อนเลเวล", {.Width = WidthOf("รางวัลเลื่อน")}), (Lines{"รางวัล", "เลื่อนเลเวล"}));
  EXPECT_EQ(LinesOf("อัปเลเวลได้แล้ว!", {.Width = WidthOf("อัปเลเวล")}), (Lines{"อัปเลเวล", "ได้แล้ว!"}));
  TextLanguage::SetWholeWords({});
}

TEST(TextLayout, ALastLineTakesAlongWhatWouldLeaveItALoneFragment) {
  const float width = WidthOf("知っています");
  EXPECT_EQ(LinesOf("知っていますか？", {.Width = width}), (Lines{"知っていま", "すか？"}));
  // A sentence that fits on the last line whole goes there whole.
  EXPECT_EQ(LinesOf("残っています。出撃しますか？", {.Width = WidthOf("残っています。出撃します")}),
            (Lines{"残っています。", "出撃しますか？"}));
  EXPECT_EQ(LinesOf("We go on to the end of it", {.Width = WidthOf("We go on to the end of")}),
            (Lines{"We go on to the end", "of it"}));
  // A line that the text itself ends before, and a fragment that fits nowhere else, stay as they are.
  EXPECT_EQ(LinesOf("知っています\nか？", {.Width = width}), (Lines{"知っています", "か？"}));
  EXPECT_EQ(LinesOf("ab cd", {.Width = WidthOf("ab")}), (Lines{"ab", "cd"}));
}

TEST(TextLayout, ABoxOfThePreferredSizeHoldsTheText) {
  const std::string text = "Win <size=50>three</size> rows to take the round";
  const Vec2 size = Shaped(text).Measure(200, 1.3f);
  const TextLayout layout = Arranged(text, {.Width = size.x, .Height = size.y, .LineSpacing = 1.3f, .MinScale = 0.5f});
  EXPECT_FALSE(layout.Overflows);
  EXPECT_EQ(layout.Scale, 1);
  EXPECT_NEAR(layout.Height, size.y, 0.01f);
}

TEST(TextLayout, ShrinksBeforeItSplitsAWordOrOverflows) {
  const float width = WidthOf("Tournament") * 0.81f;
  const TextLayout shrunk = Arranged("Tournament", {.Width = width, .Height = 200, .MinScale = 0.6f});
  EXPECT_EQ(shrunk.Lines.size(), 1u);
  EXPECT_FLOAT_EQ(shrunk.Scale, 0.8f);
  EXPECT_FALSE(shrunk.Overflows);

  const TextLayout tooSmall = Arranged("Tournament", {.Width = width, .Height = kSize, .MinScale = 0.9f});
  EXPECT_FLOAT_EQ(tooSmall.Scale, 0.9f);
  EXPECT_TRUE(tooSmall.Overflows);
}

// A short label, a button's or a title's, keeps to one line while its type need not shrink past its smallest size, as
// "Perlawanan Persahabatan" on a button; past it, in a text of more words, in a sentence or in a box that holds two
// lines with room to spare, as a tile's, the lines wrap at the full size.
TEST(TextLayout, AShortLabelShrinksToOneLineBeforeItWraps) {
  constexpr float kButton = 2.3f * kSize;  // Two lines fill it from rim to rim.
  for (const std::string_view label : {"Perlawanan Persahabatan", "Perang Wilayah: Menang Semua Baris"}) {
    const TextLayout shrunk = Arranged(label, {.Width = WidthOf(label) * 0.8f, .Height = kButton, .MinScale = 0.7f});
    EXPECT_EQ(shrunk.Lines.size(), 1u) << label;
    EXPECT_LE(shrunk.Scale, 0.8f) << label;
    EXPECT_GE(shrunk.Scale, 0.7f) << label;
  }
  struct Case {
    std::string_view Text;
    float Width;
    Lines Expected;
    float Height = kButton;
  };
  const Case wrapped[] = {
      {"Perlawanan Persahabatan", 0.6f, {"Perlawanan", "Persahabatan"}},  // Past the floor.
      {"Main sebagai tetamu di sini hari ini", 0.8f, {"Main sebagai tetamu di sini", "hari ini"}},
      {"Main sebagai tetamu.", 0.8f, {"Main sebagai", "tetamu."}},              // A sentence.
      {"Sambungan lemah. Cuba lagi", 0.8f, {"Sambungan lemah.", "Cuba lagi"}},  // Two.
      {"Perlawanan\nPersahabatan", 1, {"Perlawanan", "Persahabatan"}},          // Two lines by the text's choice.
      {"Sembang Persatuan", 0.8f, {"Sembang", "Persatuan"}, 3.7f * kSize},      // A tile, as its neighbours' two lines.
  };
  for (const auto& [text, share, expected, height] : wrapped) {
    const TextBox narrow{.Width = WidthOf(text) * share, .Height = height, .MinScale = 0.7f};
    EXPECT_EQ(LinesOf(text, narrow), expected) << text;
    EXPECT_EQ(Arranged(text, narrow).Scale, 1) << text;
  }
}

// A number parted from the word that it counts reads as a line of its own: the text shrinks to keep them together
// where it may, as "Mở khóa ở / hạng đấu trường 6" on a locked chest's card, and a number on a line that the text
// begins itself stays there.
TEST(TextLayout, ShrinksBeforeItLeavesANumberAlone) {
  TextLanguage::SetWholeWords({"hạng đấu trường"});
  const TextBox box{.Width = WidthOf("hạng đấu trường") * 1.02f, .Height = 3 * kSize * 1.4f, .MinScale = 0.6f};
  EXPECT_EQ(LinesOf("Mở khóa ở hạng đấu trường 6", {.Width = box.Width}), (Lines{"Mở khóa ở", "hạng đấu trường", "6"}));
  EXPECT_EQ(LinesOf("Mở khóa ở hạng đấu trường 6", box), (Lines{"Mở khóa ở", "hạng đấu trường 6"}));
  EXPECT_EQ(LinesOf("Mở khóa ở hạng đấu trường\n6", box), (Lines{"Mở khóa ở", "hạng đấu trường", "6"}));
  TextLanguage::SetWholeWords({});
}

TEST(TextLayout, AnEllipsisKeepsTheTextInItsBox) {
  for (bool wrap : {false, true}) {
    const TextLayout layout =
        Arranged("a very long name of a guild of heroes", {.Width = 150, .Height = 80, .Wrap = wrap, .Ellipsis = true});
    EXPECT_EQ(layout.Lines.size(), wrap ? 2u : 1u);
    EXPECT_LE(layout.Width, 150);
    EXPECT_FALSE(layout.Overflows);
    EXPECT_EQ(layout.Glyphs.back().Id, Arranged("…", {}).Glyphs.at(0).Id);
  }
}

TEST(TextLayout, CaretPlacesLeadBackToTheirCharacters) {
  const std::string text = "office hours\n\n戰鬥 ";
  const TextLayout layout = Arranged(text, {.Width = 120, .Alignment = 0.5f});
  for (size_t character = 0; character <= ToUtf32(text).size(); ++character) {
    const TextLayout::Line& line = layout.LineOf(character);
    EXPECT_EQ(layout.CharacterAt({layout.CaretX(line, character), line.Top + 1}), character);
  }
}

TEST(TextLayout, SurvivesRandomInput) {
  const std::vector<std::string> pieces = {"<b>", "</b>", "<size=90>", "</size>",  "<color=", ">", "\n",
                                           " ",   "\r",   "\xff",      "\xe0\xb8", "ำ",       "้",  "\u200d",
                                           "😀",   "word", "。",        "م",        {'\0'}};
  std::mt19937 random(1);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    for (int count = random() % 12; count > 0; --count) text += pieces[random() % pieces.size()];
    const TextLayout layout =
        Arranged(text, {.Width = 1.f + random() % 99, .Height = 50, .MinScale = 0.8f, .Ellipsis = round % 2 == 0});
    ASSERT_FALSE(layout.Lines.empty());
    EXPECT_EQ(layout.Lines.back().EndGlyph, layout.Glyphs.size());
  }
}

TEST(FontFace, AnOutlineGrowsTheGlyphOnEverySide) {
  const TextLayout::Glyph glyph = Arranged("H", {}).Glyphs.at(0);
  const GlyphBitmap plain = glyph.Face->Rasterize(glyph.Id, 40, 0, 0);
  const GlyphBitmap grown = glyph.Face->Rasterize(glyph.Id, 40, 3, 0);
  EXPECT_EQ(grown.Width, plain.Width + 6);
  EXPECT_EQ(grown.Top, plain.Top + 3);
  EXPECT_THROW(FontFace("/no/such/font.ttf", 0), std::runtime_error);
}

TEST(TextEditor, StepsOverWholeLettersButErasesOneMark) {
  TextEditor editor;
  editor.Assign(U"aที่b");
  editor.Step(TextEditor::Direction::Backward, false);
  editor.Step(TextEditor::Direction::Backward, true);
  EXPECT_TRUE(editor.Selection() == U"ที่");
  editor.Step(TextEditor::Direction::Forward, false);
  editor.Erase(TextEditor::Direction::Backward);
  EXPECT_EQ(ToUtf8(editor.Characters()), "aทีb");
  editor.MoveTo(1, false);
  editor.Erase(TextEditor::Direction::Forward);
  editor.Insert(U"12345", 4);
  EXPECT_EQ(ToUtf8(editor.Characters()), "a12b");
}

}  // namespace
}  // namespace zandrel
