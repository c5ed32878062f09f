/*
 * Builds a clip path from a spoken line and a timbre. The line comes from the voice type, and for
 * two of the types it alternates between numbered variants; the timbre comes from the hero's
 * position in a fixed table.
 */
#include "framework/audio/hero_voices.h"

#include <algorithm>

#include "engine/base/log.h"

namespace zandrel {
namespace {

// The heroes that speak. Each takes its timbre from its place here.
constexpr int kHeroVoice[] = {
    10011, 10012, 10013, 10014, 10021, 10022, 10023, 10024, 10031, 10032, 10033, 10034, 10041, 10042, 10043, 10044,
    20011, 20012, 20021, 20022, 20031, 20032, 20041, 20042, 20051, 20052, 20061, 20062, 20071, 20072, 20081, 20082,
    30011, 30012, 30021, 30022, 30031, 30032, 30041, 30042, 30051, 30052, 30061, 30062, 41001, 41002, 42001, 42002,
    43001, 43002, 44001, 44002, 10051, 10052, 20013, 20023, 20033, 30013, 30023, 30033, 41003, 42003, 43003, 44003,
    20043, 10053, 10054, 30014, 30024, 30043, 30053, 30063, 41004, 42004, 43004, 44004, 90001, 90002, 90003, 90004,
    90005, 90006, 30034, 30044, 30054, 30064, 10061, 10062, 10063, 10064, 20053, 20063, 20073, 20083, 90007, 90008,
    90009, 90010, 90011, 90012, 90013, 90014, 90015, 90016, 91001, 91002, 91003, 91004, 91005, 91006, 91007, 91008,
    91009, 91010, 91011, 91012, 91013, 91014, 91015, 91016, 41005, 42005, 43005, 44005, 41006, 42006, 43006, 44006,
    92001, 92002, 92003, 92004, 92005, 92006, 92007, 92008, 92009, 92010, 92011, 92012, 92013, 92014, 92015, 92016,
    30015, 30025, 30035, 30045, 30055, 30065, 41007, 42007, 43007, 44007, 10071, 10072, 10073, 10074, 10081, 10082,
    10083, 10084, 20014, 20024, 20034, 20044, 20054, 20064, 20074, 20084, 30071, 30072, 30073, 30074, 30081, 30082,
    30083, 30084, 41008, 42008, 43008, 44008, 80000, 41009, 42009, 43009, 44009, 41010, 42010, 43010, 44010, 41011,
    42011, 43011, 44011, 41012, 42012, 43012, 44012, 93001, 93002, 93003, 93004, 93005, 93006, 93007, 93008, 93009,
    93010, 93011, 93012, 93013, 93014, 93015, 93016, 30075, 30085, 41013, 42013, 43013, 44013, 41014, 42014, 43014,
    44014, 41015, 42015, 43015, 44015, 94001, 94002, 94003, 94004, 94005, 94006, 94007, 94008, 94009, 94010, 94011,
    94012, 94013, 94014, 94015, 94016, 41016, 42016, 43016, 44016};
// Position modulo this gives the timbre: 10014 at position 3 has timbre 3, and 10021 at position 4
// has timbre 0 again. Inserting or removing a hero in the middle therefore shifts the voices of
// all that follow; new ones belong at the end.
constexpr int kTimbres = 4;
constexpr int kRotatingLines = 2;

std::string NextLine(HeroVoiceType type, int& index) {
  index = (index + 1) % kRotatingLines;
  return EnumName(type) + std::to_string(index);
}

}  // namespace

AudioClip VoiceLanguageSwitcher::GetHeroVoiceClip(int heroID, HeroVoiceType voiceType) {
  if (heroID == 0) return {};
  // Chosen before the hero is looked up, so a hero without a voice moves the shared rotation on
  // too; hero 0 does not.
  const std::string line = Line_(voiceType);
  const std::string entry = "hero " + std::to_string(heroID);
  const int* voice = std::ranges::find(kHeroVoice, heroID);
  if (voice != std::end(kHeroVoice)) {
    // For hero 10024 at position 7, the first Idle request gives voices/Idle1_3.
    return AudioClip("voices/" + line + "_" + std::to_string((voice - kHeroVoice) % kTimbres), entry);
  }
  LogWarn("Hero ID " + std::to_string(heroID) + " Is Not Defined In HeroVoice");
  return AudioClip("", entry);
}

std::string VoiceLanguageSwitcher::Line_(HeroVoiceType voiceType) {
  if (voiceType == HeroVoiceType::Injuried) return NextLine(voiceType, injuriedVoiceIndex_);
  if (voiceType == HeroVoiceType::Idle) return NextLine(voiceType, idleVoiceIndex_);
  // Other types have a single line without a number, and a value outside the enum speaks the
  // ActiveSkill line.
  return EnumName(IsDefined(voiceType) ? voiceType : HeroVoiceType::ActiveSkill);
}

}  // namespace zandrel
