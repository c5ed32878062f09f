// The texts of the rule pages, which the battle's rules panel and the lobby's manual show.
#pragma once

#include <string>
#include <vector>

namespace zandrel {

enum class RulePageType { PokerRank, PokerCard, ChinesePoker };

// Line breaks are still written as backslash and n.
struct PokerRulesDefineData {
  std::vector<std::string> GamesRulesContent;
  std::vector<std::string> SkillRulesContent;
  std::vector<std::string> SkillRulesDetail;
  std::vector<std::string> PokerRulesContent;
  std::vector<std::string> ChinesePokerRulesContent;
  std::vector<std::string> PokerRankRulesContent;
};

class PokerRulesDefineTable {
 public:
  static constexpr bool kAutoBind = true;

  // In the current language.
  void Load();
  // Replaces the texts. A file that cannot be read throws, and leaves those after it unread.
  void LoadLocalization(const std::string& folderPath);
  const PokerRulesDefineData& GetAllRules() const { return data_; }

 private:
  PokerRulesDefineData data_;
};

}  // namespace zandrel
