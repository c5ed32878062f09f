/*
 * Checks that records declared with the RECORD macros turn into JSON and back, and that enum names
 * convert in both directions. Purse gathers the supported kinds of field in one type, so most
 * tests feed it a text and look at a few members or at the text written back. Errors are expected
 * as JsonError, whose message gives the path to the bad member.
 */
#include "framework/records/json.h"

#include <gtest/gtest.h>

#include <map>

namespace zandrel {
namespace {

// The gap after Tin leaves values such as 9 without a name, and 200 needs the full unsigned range
// of the byte.
enum class Metal : uint8_t { Tin, Gold = 200 };
ENUM_NAMES(Metal, Tin, Gold)

struct Coin {
  int Worth = 7;
  // The type is qualified because the field of the same name hides it inside the struct.
  zandrel::Metal Metal{};
  RECORD(Worth, Metal)
};

struct Nothing {
  RECORD()
};

struct Purse : Coin {
  std::string Owner = "nobody";
  std::vector<zandrel::Metal> Allowed;
  int64_t Debt = 0;
  uint64_t Serial = 0;
  float Rate = 0;
  std::vector<bool> Flags;
  std::vector<std::vector<int>> Rows;
  std::optional<Coin> Lucky;
  // Keeps the order of insertion, so key 9 stays ahead of key 2 in the round trip.
  OrderedMap<int, Coin> Slots;
  std::map<std::string, int> Counts;
  std::vector<Purse> Inner;
  // The base's fields are written first. JsonName changes a member's key, and AsName writes enums
  // by name where Metal is otherwise a number.
  RECORD_EXTENDS(Coin, JsonName(Owner, "owner"), AsName(Allowed), Debt, Serial, Rate, Flags, Rows, Lucky, Slots, Counts,
                 Inner)
};

TEST(JsonTest, EveryKindOfFieldSurvivesARoundTrip) {
  // The text compared at the end must match to the letter, so it is in the writer's own form:
  // declared order, no spaces, 0.1 for the float, and "9" for an enum value without a name.
  const std::string json =
      R"({"Worth":-1,"Metal":200,"owner":"a\"\n雪","Allowed":["Gold","9"],"Debt":-9223372036854775807,)"
      R"("Serial":18446744073709551615,"Rate":0.1,"Flags":[true,false],"Rows":[[1,2],[]],"Lucky":null,)"
      R"("Slots":{"9":{"Worth":1,"Metal":0},"2":{"Worth":2,"Metal":3}},"Counts":{"a":1},"Inner":[]})";
  const Purse purse = FromJson<Purse>(json);
  EXPECT_EQ(purse.Metal, Metal::Gold);
  EXPECT_EQ(purse.Rate, 0.1f);
  EXPECT_EQ(purse.Slots.at(2).Worth, 2);
  EXPECT_EQ(ToJson(purse), json);
  EXPECT_EQ(ToJson(Nothing{}), "{}");
}

TEST(JsonTest, MissingAndNullMembersKeepTheirPresets) {
  // Unknown members are skipped with all they contain. An object that names only Metal gets the
  // preset Worth of 7, and 3.0 counts as an integer because it has no fraction.
  const Purse purse = FromJson<Purse>(R"({"owner":null,"New":[{}],"Lucky":{"Metal":"Gold"},"Inner":[{"Debt":3.0}]})");
  EXPECT_EQ(purse.Owner, "nobody");
  EXPECT_EQ(ToJson(purse.Lucky), R"({"Worth":7,"Metal":200})");
  EXPECT_EQ(purse.Inner.at(0).Debt, 3);
}

TEST(JsonTest, BadTextIsAnError) {
  // Besides broken syntax this covers wrong types and values just out of range, such as 256 for a
  // byte. The last text nests 100000 lists inside an unknown member, which must end in an error
  // and not in an exhausted stack.
  const std::vector<std::string> texts = {"",
                                          "null",
                                          "[]",
                                          R"({"Worth":1)",
                                          "{} x",
                                          R"({"Worth":"1"})",
                                          R"({"Worth":1.5})",
                                          R"({"Worth":2147483648})",
                                          R"({"Metal":256})",
                                          R"({"Metal":"Lead"})",
                                          R"({"Serial":-1})",
                                          R"({"Rate":1e60})",
                                          R"({"owner":5})",
                                          R"({"Rows":[1]})",
                                          R"({"Slots":{"x":{}}})",
                                          "{\"x\":" + std::string(100000, '[')};
  for (const std::string& text : texts) EXPECT_THROW(FromJson<Purse>(text), JsonError) << text.substr(0, 40);
}

TEST(JsonTest, AnErrorNamesTheMember) {
  try {
    FromJson<Purse>(R"({"Inner":[{"Lucky":{"Worth":true}}]})");
    FAIL();
  } catch (const JsonError& error) {
    // The path names members only; the position in the Inner list isn't part of it.
    EXPECT_STREQ(error.what(), "JSON: expected an integer in range at $.Inner.Lucky.Worth");
  }
}

TEST(JsonTest, HelperWrapsListsInItems) {
  EXPECT_EQ(JsonHelper::ToJson<int>({1, 2, 3}), R"({"Items":[1,2,3]})");
  EXPECT_EQ(JsonHelper::ToJson<int>({1}, true), "{\n    \"Items\": [\n        1\n    ]\n}");
  EXPECT_TRUE(JsonHelper::FromJson<Coin>(R"({"Items":[]})").empty());
}

TEST(EnumNamesTest, NamesAndNumbersConvertBothWays) {
  EXPECT_EQ(EnumName(Metal::Gold), "Gold");
  EXPECT_EQ(EnumName(Metal{9}), "9");
  EXPECT_EQ(ParseEnum<Metal>(" Gold"), Metal::Gold);
  // A number without a name is accepted if the enum's underlying type can hold it: 9 fits a byte,
  // 300 doesn't. Names are trimmed but must match in case.
  EXPECT_EQ(TryParseEnum<Metal>("9"), Metal{9});
  EXPECT_FALSE(TryParseEnum<Metal>("300"));
  EXPECT_THROW(ParseEnum<Metal>("gold"), std::invalid_argument);
  EXPECT_FALSE(IsDefined(Metal{9}));
  EXPECT_EQ(EnumValues<Metal>(), (std::vector{Metal::Tin, Metal::Gold}));
}

}  // namespace
}  // namespace zandrel
