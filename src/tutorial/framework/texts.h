// The tutorials' own texts: conversations, choices, words and the labels of their pictures (content/tables/Tutorial/).
#pragma once

#include <string>

#include "framework/files/csv_table.h"
#include "framework/inject/inject.h"
#include "framework/records/record.h"

namespace zandrel {

class AccountInfo;
class Object;

// The keys of the label table. A template names one in its label field, so renaming an enumerator
// breaks the templates that use the old name.
enum class CharacterConversationType {
  HighCard,
  Pair,
  TwoPair,
  Trips,
  Straight,
  Flush,
  FullHouse,
  FourOfAKind,
  StraightFlush,
  PointForward,
  PointCenter,
  PointGuard,
  ThreePointPoker,
  CompareOrder,
  CompareOrderSub,
  FourColor,
  Heart,
  Diamond,
  Club,
  Spade,
  NumberMean,
  PokerPoint,
  BigASmall2,
  PokerFormatCompare,
  FiveColorNumber,
  FourSameNumber,
  ThreeSameNumber,
  SkillHint,
  SkillType,
  LightForward,
  LightCenter,
  LightGuard,
  Big,
  Small,
  WinRatePointsA,
  WinRatePointsB,
  WinRatePointsC,
  SkillCondition,
  SkillEffect,
  SkillConditionNone,
  SkillConditionWin,
  PatrolSkillName,
  PatrolSkillEffect,
  PriestSkillName,
  PriestSkillEffect,
  SwordsmanSkillName,
  SwordsmanSkillEffect
};
// Has to list the same names as the enum above: a new label needs an entry in both, or its text
// can't be parsed to its value.
ENUM_NAMES(CharacterConversationType, HighCard, Pair, TwoPair, Trips, Straight, Flush, FullHouse, FourOfAKind,
           StraightFlush, PointForward, PointCenter, PointGuard, ThreePointPoker, CompareOrder, CompareOrderSub,
           FourColor, Heart, Diamond, Club, Spade, NumberMean, PokerPoint, BigASmall2, PokerFormatCompare,
           FiveColorNumber, FourSameNumber, ThreeSameNumber, SkillHint, SkillType, LightForward, LightCenter,
           LightGuard, Big, Small, WinRatePointsA, WinRatePointsB, WinRatePointsC, SkillCondition, SkillEffect,
           SkillConditionNone, SkillConditionWin, PatrolSkillName, PatrolSkillEffect, PriestSkillName,
           PriestSkillEffect, SwordsmanSkillName, SwordsmanSkillEffect)

struct TutorialConversation {
  // The table's key. ParseConversation fills it from its argument, so a blank row still carries
  // the id asked for.
  int ConversationId = 0;
  std::string Title;
  std::string Content;
  RECORD(ConversationId, Title, Content)
};

// One question with its two answers. ParseChoose formats each of the six texts, so "{name}" may
// stand in any of them.
struct TutorialChoose {
  int ChooseId = 0;
  std::string Name;
  std::string Title;
  std::string ConfirmTitle;
  std::string ConfirmSub;
  std::string RejectTitle;
  std::string RejectSub;
  RECORD(ChooseId, Name, Title, ConfirmTitle, ConfirmSub, RejectTitle, RejectSub)
};

// ParseWord puts no player's name into this text.
struct TutorialSimpleWord {
  int WordId = 0;
  std::string Word;
  RECORD(WordId, Word)
};

struct TutorialLocalizationDefine {
  // The braces give HighCard, the first enumerator; there is no value that means "no label".
  CharacterConversationType ConversationType{};
  std::string Text;
  RECORD(ConversationType, Text)
};

// A missing row gives empty texts.
class TutorialParser {
 public:
  // The four tables of the current language.
  void LoadLocalization();

  // In these two, "{name}" becomes the player's name as it is now.
  TutorialConversation ParseConversation(int conversationId) const;
  // Gives a copy with its texts finished, so a later change of name doesn't reach a result already
  // handed out.
  TutorialChoose ParseChoose(int chooseId) const;
  std::string ParseWord(int wordId) const;
  std::string GetTutorialLocalizationText(CharacterConversationType type) const;

  // Fills each text slot at or below `root`: a <Text> with <Fields label="HighCard"/>.
  void FillTextSlots(const Object& root) const;

 private:
  // Takes the account's name, or TutorialName's while that is empty, and escapes it before putting
  // it in.
  std::string ReplaceTutorialFormat_(const std::string& text) const;

  // Read at each lookup, so a new name counts from the next one on.
  Inject<AccountInfo> account_;
  // In each table's type, the member pointer picks the field that rows are looked up by.
  DefineTable<TutorialConversation, &TutorialConversation::ConversationId> conversations_;
  DefineTable<TutorialChoose, &TutorialChoose::ChooseId> choices_;
  DefineTable<TutorialSimpleWord, &TutorialSimpleWord::WordId> words_;
  DefineTable<TutorialLocalizationDefine, &TutorialLocalizationDefine::ConversationType> labels_;
};

}  // namespace zandrel
