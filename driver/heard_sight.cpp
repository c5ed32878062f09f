#include "driver/heard_sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string_view>

#include "driver/extension.h"
#include "driver/screen.h"
#include "engine/audio/mixer.h"
#include "engine/base/paths.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

// The heroes that speak, in runs of ids in the order of the voice catalogue. Each says its lines in the timbre of its
// place there, the first in the first, counted round the four timbres.
struct Run {
  long long First;
  long long Last;
};
constexpr Run kSpeaking[] = {
    {10011, 10014}, {10021, 10024}, {10031, 10034}, {10041, 10044}, {20011, 20012}, {20021, 20022}, {20031, 20032},
    {20041, 20042}, {20051, 20052}, {20061, 20062}, {20071, 20072}, {20081, 20082}, {30011, 30012}, {30021, 30022},
    {30031, 30032}, {30041, 30042}, {30051, 30052}, {30061, 30062}, {41001, 41002}, {42001, 42002}, {43001, 43002},
    {44001, 44002}, {10051, 10052}, {20013, 20013}, {20023, 20023}, {20033, 20033}, {30013, 30013}, {30023, 30023},
    {30033, 30033}, {41003, 41003}, {42003, 42003}, {43003, 43003}, {44003, 44003}, {20043, 20043}, {10053, 10054},
    {30014, 30014}, {30024, 30024}, {30043, 30043}, {30053, 30053}, {30063, 30063}, {41004, 41004}, {42004, 42004},
    {43004, 43004}, {44004, 44004}, {90001, 90006}, {30034, 30034}, {30044, 30044}, {30054, 30054}, {30064, 30064},
    {10061, 10064}, {20053, 20053}, {20063, 20063}, {20073, 20073}, {20083, 20083}, {90007, 90016}, {91001, 91016},
    {41005, 41005}, {42005, 42005}, {43005, 43005}, {44005, 44005}, {41006, 41006}, {42006, 42006}, {43006, 43006},
    {44006, 44006}, {92001, 92016}, {30015, 30015}, {30025, 30025}, {30035, 30035}, {30045, 30045}, {30055, 30055},
    {30065, 30065}, {41007, 41007}, {42007, 42007}, {43007, 43007}, {44007, 44007}, {10071, 10074}, {10081, 10084},
    {20014, 20014}, {20024, 20024}, {20034, 20034}, {20044, 20044}, {20054, 20054}, {20064, 20064}, {20074, 20074},
    {20084, 20084}, {30071, 30074}, {30081, 30084}, {41008, 41008}, {42008, 42008}, {43008, 43008}, {44008, 44008},
    {80000, 80000}, {41009, 41009}, {42009, 42009}, {43009, 43009}, {44009, 44009}, {41010, 41010}, {42010, 42010},
    {43010, 43010}, {44010, 44010}, {41011, 41011}, {42011, 42011}, {43011, 43011}, {44011, 44011}, {41012, 41012},
    {42012, 42012}, {43012, 43012}, {44012, 44012}, {93001, 93016}, {30075, 30075}, {30085, 30085}, {41013, 41013},
    {42013, 42013}, {43013, 43013}, {44013, 44013}, {41014, 41014}, {42014, 42014}, {43014, 43014}, {44014, 44014},
    {41015, 41015}, {42015, 42015}, {43015, 43015}, {44015, 44015}, {94001, 94016}, {41016, 41016}, {42016, 42016},
    {43016, 43016}, {44016, 44016}};
constexpr int kTimbres = 4;

std::optional<int> TimbreOf(long long hero) {
  long long place = 0;
  for (const Run& run : kSpeaking) {
    if (hero >= run.First && hero <= run.Last) return static_cast<int>((place + hero - run.First) % kTimbres);
    place += run.Last - run.First + 1;
  }
  return std::nullopt;
}

// The lines that the heroes speak, as "Idle0": those recorded in every timbre, as the folder of voices holds them. The
// live stream's host, whose calls are one or two, speaks none of them.
const std::vector<std::string>& HeroLines() {
  static const std::vector<std::string> lines = [] {
    std::map<std::string, std::set<int>> timbres;
    std::error_code missing;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(ContentFolder()) / "sound" / "voices", missing)) {
      const std::string stem = file.path().stem().string();
      const std::size_t mark = stem.rfind('_');
      if (file.path().extension() != ".wav" || mark == std::string::npos || mark + 2 != stem.size()) continue;
      const int timbre = stem.back() - '0';
      if (timbre >= 0 && timbre < kTimbres) timbres[stem.substr(0, mark)].insert(timbre);
    }
    std::vector<std::string> found;
    for (const auto& [line, said] : timbres) {
      if (said.size() == kTimbres) found.push_back(line);
    }
    return found;
  }();
  return lines;
}

// What a clip tells of, or any of a few clips, space apart, of a kind of outcome, and how a screen shows that outcome:
// by a text's key, as "@KEY", or by a picture's key, space apart, unless one of `Unless` shows with it, as a row's
// verdict "Victory" beside "Enemy". An outcome that plays no clip, as a row lost, has none. A clip of a deed tells that
// it was done.
struct Told {
  std::string_view Clips;
  std::string_view Kind;
  std::string_view Signs;
  bool IsDeed = false;
  std::string_view Unless;
};
constexpr Told kTold[] = {
    {"effects/BattleWin", "battle outcome", "@BattleRecordsVictory", true},
    {"effects/BattleLose", "battle outcome", "@BattleRecordsDefeated", true},
    // A row's verdict: the player's "· Victory", the opponent's "· Enemy · Victory", a draw's "· Draw". Only a row won
    // chimes.
    {"effects/CompareWin", "row outcome", "@BattleRecordsVictory", false, "@RowWonByOpponent"},
    {"", "row outcome", "@RowWonByOpponent @BattleRecordsTie"},
    // What rose: the player's or a hero's level, with its fanfare, or a won card's experience, step by step.
    {"effects/LevelUp", "rise", "@MasterLevelUp @MasterLevelUpGetTalentPoint @DeckHeroLevelUp", true},
    {"effects/CardUp", "rise", "@ChestOpenCanBeUpgraded @ChestHeroExpFull @ChestHeroExpHighest @ChestHeroLvHighest",
     true},
    // A currency gained, by its icon or by its name, which the reward's tile shows under it: an event's coin is drawn
    // from the picture that the event sends, whose key tells nothing, so its name alone tells it from the coins and
    // diamonds of a store behind. A currency of no clip of its own, as evolution coins, gains the coins' clip.
    {"effects/GetCoin", "currency gained",
     "currency/credit currency/credit-stack currency/credit-pile currency/evo-coin currency/evo-coin-stack "
     "currency/evo-coin-pile currency/voucher @Credit @EvoCoin @Voucher"},
    {"effects/GetDiamond", "currency gained",
     "currency/diamond currency/diamond-stack currency/diamond-pile currency/paid-diamond @Diamond"},
    {"effects/GetEventCoin", "currency gained",
     "currency/event-coin currency/event-coin-2 currency/country-event-coin @EventCoin @EventCoin2 "
     "@CountryEventCoin"},
    {"effects/GetMateria", "currency gained", "currency/materia @Materia"},
    {"effects/GetSkinCoin", "currency gained", "currency/skin-coin @SkinCoin"},
    {"effects/GetHonorCoin", "currency gained", "currency/honor-coin @HonorCoin"},
    // The contest's season: its start's fanfare over the start, its end's over the season's result.
    {"effects/ContestBattleStart", "contest season", "@RankedMatchMatchBegins"},
    {"effects/ContestBattleEnd", "contest season", "@RankedMatchFinish @RankedMatchYourRanking"},
    // The store that opens or closes, each with its own pair of clips for either.
    {"effects/GuildShop_1 effects/GuildShop_2 effects/GuildShopBuy_1 effects/GuildShopBuy_2", "store",
     "@GuildStoreTitle"},
    {"effects/HonorShop_1 effects/HonorShop_2 effects/HonorShopBuy_1 effects/HonorShopBuy_2", "store",
     "@HonorStoreTitle"},
    {"effects/EventShop_1 effects/EventShop_2 effects/EventShopBuy_1 effects/EventShopBuy_2", "store",
     "@EventStoreTitle"},
    {"effects/CountryEventShop_1 effects/CountryEventShop_2 effects/CountryEventShopBuy_1 "
     "effects/CountryEventShopBuy_2",
     "store", "@CountryStoreTitle"},
    {"effects/MallChestCommon", "chest tier", "chests/Novice chests/Silver"},
    {"effects/MallChestMedium", "chest tier",
     "chests/Gold chests/Crown chests/Magic chests/Giant chests/Common chests/Rare chests/Epic chests/Legend "
     "chests/Special chests/Lightning chests/EpicPack"},
    {"effects/MallChestHigher", "chest tier",
     "chests/Mystery chests/Lucky chests/Super chests/Temple "
     "chests/ArcaneNormal chests/ArcaneSuper chests/ArcaneTemple "
     "chests/HonorT1 chests/HonorT2 chests/HonorT3 chests/HonorT4 chests/HonorT0 "
     "chests/ZeusHeroes chests/EastHeroes chests/ArthurHeroes chests/OdinHeroes"},
};

const Told* ToldBy(const std::string& clip) {
  if (clip.empty()) return nullptr;
  const auto told = std::ranges::find_if(kTold, [&](const Told& each) {
    const std::vector<std::string> clips = SplitNonEmpty(std::string(each.Clips), ' ');
    return std::ranges::find(clips, clip) != clips.end();
  });
  return told == std::end(kTold) ? nullptr : &*told;
}

bool ShowsSign(const ShownAround& shown, std::string_view sign) {
  if (sign.starts_with('@')) {
    const std::string pattern = PatternOfKey(sign.substr(1));
    return std::ranges::any_of(shown.Texts, [&](const std::string& text) { return MatchesPattern(text, pattern); });
  }
  return std::ranges::any_of(shown.Pictures, [&](const std::string& picture) {
    return picture == sign || (picture.starts_with(sign) && picture[sign.size()] == ':');
  });
}

bool ShowsAnySign(const ShownAround& shown, std::string_view signs) {
  return std::ranges::any_of(SplitNonEmpty(std::string(signs), ' '),
                             [&](const std::string& sign) { return ShowsSign(shown, sign); });
}

bool ShowsOutcome(const ShownAround& shown, const Told& told) {
  return ShowsAnySign(shown, told.Signs) && !ShowsAnySign(shown, told.Unless);
}

std::optional<std::string> HeardAnotherOutcome(const std::string& clip, const Told& told,
                                               const std::vector<ShownAround>& around) {
  for (const ShownAround& shown : around) {
    std::vector<std::string_view> others;
    for (const Told& other : kTold) {
      if (other.Kind != told.Kind) continue;
      if (&other == &told && ShowsOutcome(shown, other)) return std::nullopt;
      if (&other != &told && ShowsOutcome(shown, other))
        others.push_back(other.Clips.empty() ? "silence" : other.Clips);
    }
    if (!others.empty())
      return fmt::format("it played {}, where the screen shows the {} of {}: a sound tells the outcome shown", clip,
                         told.Kind, fmt::join(others, ", "));
  }
  // Where no outcome of its kind shows, as the rank that rises after the tutorial's won battle, it tells nothing
  // against the screen.
  return std::nullopt;
}

struct EntryName {
  std::string Kind;
  long long Id = 0;
};

std::optional<EntryName> ParseEntry(const std::string& entry) {
  const std::size_t space = entry.find(' ');
  if (space == std::string::npos) return std::nullopt;
  try {
    return EntryName{entry.substr(0, space), std::stoll(entry.substr(space + 1))};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// How the game names each hero, by id, in every language.
const std::map<long long, std::set<std::string>>& HeroNames() {
  static const std::map<long long, std::set<std::string>> names = [] {
    std::map<long long, std::set<std::string>> found;
    std::error_code missing;
    for (const auto& language :
         std::filesystem::directory_iterator(std::filesystem::path(ContentFolder()) / "LocalizationText", missing)) {
      std::ifstream in(language.path() / "Hero" / "LocalizationHeroDefinition.csv");
      std::string line;
      std::getline(in, line);  // Its header.
      while (std::getline(in, line)) {
        const std::vector<std::string> cells = Split(line, ',');
        if (cells.size() < 2 || cells[1].size() < 3) continue;
        try {
          found[std::stoll(cells[0])].insert(cells[1]);
        } catch (const std::exception&) {
          // A row of no hero's id.
        }
      }
    }
    return found;
  }();
  return names;
}

// A hero shows by its name, or by a picture of its, whose key names its avatar as "heroes/head/10011_0", a skin's
// "heroes/head/10011_2".
bool ShowsHero(const ShownAround& shown, long long id, const std::set<std::string>& names) {
  for (const std::string& text : shown.Texts) {
    if (std::ranges::any_of(names, [&](const std::string& name) { return text.find(name) != text.npos; })) return true;
  }
  const std::string avatar = std::to_string(id);
  return std::ranges::any_of(shown.Pictures, [&](const std::string& picture) {
    const std::string drawn = picture.substr(picture.rfind('/') + 1);
    return picture.starts_with("heroes/") && (drawn == avatar || drawn.starts_with(avatar + "_"));
  });
}

std::string HeroNamed(long long id) {
  const auto names = HeroNames().find(id);
  return names == HeroNames().end() || names->second.empty() ? fmt::format("hero {}", id)
                                                             : fmt::format("{} (hero {})", *names->second.begin(), id);
}

std::optional<std::string> HeardAnotherHero(const PlayedSound& played, const std::vector<ShownAround>& around) {
  const std::optional<EntryName> entry = ParseEntry(played.Entry);
  if (!entry || entry->Kind != "hero")
    return fmt::format("it played a sound of {}, an entry of no known kind", played.Entry);
  const std::string whose = HeroNamed(entry->Id);
  const std::vector<std::string> own = LinesOfHero(entry->Id);
  if (played.Clip.empty())
    return fmt::format("it asked for a voice line of {} and played no clip{}", whose,
                       own.empty() ? ", a hero that speaks none" : "");
  if (std::ranges::find(own, played.Clip) == own.end()) {
    if (own.empty())
      return fmt::format("it played {} as a voice line of {}, a hero that speaks none", played.Clip, whose);
    return fmt::format("it played {} as a voice line of {}, whose lines are said in timbre _{}", played.Clip, whose,
                       own.front().back());
  }
  for (const ShownAround& shown : around) {
    std::vector<std::string> others;
    for (const auto& [id, names] : HeroNames()) {
      if (id == entry->Id && ShowsHero(shown, id, names)) return std::nullopt;
      if (id != entry->Id && ShowsHero(shown, id, names)) others.push_back(HeroNamed(id));
    }
    if (!others.empty())
      return fmt::format(
          "it played {}, a voice line of {}, where its tap shows {}: a sound of an entry is the entry's "
          "that it shows",
          played.Clip, whose, fmt::join(others, ", "));
  }
  return fmt::format("it played {}, a voice line of {}, where its tap shows no hero", played.Clip, whose);
}

ShownAround WholeScreen() {
  ShownAround shown;
  for (const Object* object : ActiveObjects()) {
    if (const Text* label = object->Get<Text>(); label && label->IsRunning())
      shown.Texts.push_back(Replace(label->VisibleText(), "\u00A0", " "));
    if (const Image* image = object->Get<Image>(); image && !image->GetSprite().Key().empty())
      shown.Pictures.push_back(image->GetSprite().Key());
  }
  return shown;
}

// Each frame, a clip that tells an outcome, heard in it, is held to what the whole screen shows; a hero's voice is
// held where a tap asked for it, nearest first, by the sweep of every control.
class HeardOutcomes : public DriverService {
 public:
  void BeforeStart() override { heard_ = 0; }
  void AfterFrame() override {
    const Mixer& mixer = World::Current().Service<Mixer>();
    const std::deque<PlayedSound>& played = mixer.Played();
    if (mixer.RecordedCount() < heard_) heard_ = 0;
    const std::size_t fresh = std::min(mixer.RecordedCount() - heard_, played.size());
    heard_ = mixer.RecordedCount();
    for (auto sound = played.end() - static_cast<std::ptrdiff_t>(fresh); sound != played.end(); ++sound) {
      const Told* told = sound->Entry.empty() ? ToldBy(sound->Clip) : nullptr;
      if (!told) continue;
      if (const std::optional<std::string> why = HeardAnotherOutcome(sound->Clip, *told, {WholeScreen()}))
        throw DriverError("as the game played a sound, " + *why);
    }
  }

 private:
  std::size_t heard_ = 0;
};

[[maybe_unused]] const bool kRegistered =
    RegisterDriverService([](Driver&) -> std::unique_ptr<DriverService> { return std::make_unique<HeardOutcomes>(); });

}  // namespace

std::vector<std::string> LinesOfHero(long long hero) {
  const std::optional<int> timbre = TimbreOf(hero);
  if (!timbre) return {};
  std::vector<std::string> lines;
  for (const std::string& line : HeroLines()) lines.push_back(fmt::format("voices/{}_{}", line, *timbre));
  return lines;
}

std::optional<std::string> HeardAnother(const PlayedSound& played, const std::vector<ShownAround>& around) {
  if (!played.Entry.empty()) return HeardAnotherHero(played, around);
  const Told* told = ToldBy(played.Clip);
  return told ? HeardAnotherOutcome(played.Clip, *told, around) : std::nullopt;
}

bool TellsADeed(const PlayedSound& played) {
  const Told* told = ToldBy(played.Clip);
  return !played.Entry.empty() || (told && told->IsDeed);
}

}  // namespace zandrel
