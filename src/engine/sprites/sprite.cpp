/*
 * Resolves a sprite's key, or a picture's bytes, to a record of picture and paint that copies of
 * the sprite share. The constructor passes a key to Find_, which keeps one record per key until
 * the program ends and calls Load_ the first time. Load_ follows an alias or splits off a colour,
 * going back through Find_ for the rest, or reads the content folder. Find_ takes no lock, so
 * sprites must not be made by key on two threads at once.
 */
#include "engine/sprites/sprite.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/assets/element.h"
#include "engine/assets/library.h"
#include "engine/base/paths.h"
#include "engine/sprites/picture.h"

namespace zandrel {

struct Sprite::Data {
  std::string Key;
  std::shared_ptr<const zandrel::Picture> Picture;
  std::optional<zandrel::Paint> Paint;
};

namespace {

using Aliases = std::map<std::string, std::string, std::less<>>;

// A file that can't be opened reads as empty, which is how LoadPicture passes from a missing SVG
// to the PNG.
std::string ReadBytes(const std::string& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

Aliases ReadAliases() {
  Aliases aliases;
  std::error_code noFolder;
  for (const auto& file : std::filesystem::recursive_directory_iterator(ContentFolder() + "/art", noFolder)) {
    if (file.path().extension() != ".xml") continue;
    const Element list = ParseXml(ReadBytes(file.path()), file.path().lexically_relative(ContentFolder()).string());
    for (const Element& alias : list.Children) {
      AttributeReader attributes(alias);
      // One map serves all the files, so a name must be unique across them.
      const bool isNew =
          aliases.emplace(attributes.Required("name").String(), attributes.Required("source").String()).second;
      if (!isNew) alias.Fail("this sprite is already defined");
      attributes.RejectUnread();
    }
  }
  return aliases;
}

std::shared_ptr<const Picture> LoadPicture(const std::string& key) {
  // Keys may be built from what a server sent, and must not lead out of the content folder.
  if (key.find("..") != std::string::npos) return nullptr;
  // "icon/crown" is looked for in icon/ and "ui/ring" in art/ui/, both under the content folder.
  const std::string stem = ContentFolder() + (key.starts_with("icon/") ? "/" : "/art/") + key;
  auto picture = Picture::Decode(ReadBytes(stem + ".svg"));
  return picture ? picture : Picture::Decode(ReadBytes(stem + ".png"));
}

std::optional<Paint> FindPaint(const std::string& name) {
  const std::optional<Color> top = Library::Get().FindColor(name);
  if (!top) return std::nullopt;
  // Without a "-dark" partner the paint is one flat colour.
  return Paint{*top, Library::Get().FindColor(name + "-dark").value_or(*top)};
}

}  // namespace

Sprite::Sprite(std::string_view key) : data_(key.empty() ? nullptr : Find_(key)) {}

Sprite Sprite::FromBytes(std::string_view bytes) {
  Sprite sprite;
  // Sprites compare by record, so two made from the same bytes are unequal, though both have the
  // key "download".
  if (auto picture = Picture::Decode(bytes)) sprite.data_ = std::make_shared<Data>(Data{"download", picture});
  return sprite;
}

Sprite Sprite::FromOutside(std::string_view bytes) {
  Sprite sprite;
  if (auto picture = Picture::DecodeFromOutside(bytes))
    sprite.data_ = std::make_shared<Data>(Data{"download", picture});
  return sprite;
}

const std::string& Sprite::Key() const {
  static const std::string kNone;
  return data_ ? data_->Key : kNone;
}

bool Sprite::IsMissing() const { return data_ && !data_->Picture; }
Vec2 Sprite::Size() const { return GetPicture() ? GetPicture()->Size() : Vec2{}; }
const Picture* Sprite::GetPicture() const { return data_ ? data_->Picture.get() : nullptr; }
const Paint* Sprite::GetPaint() const { return data_ && data_->Paint ? &*data_->Paint : nullptr; }

std::shared_ptr<const Sprite::Data> Sprite::Find_(std::string_view key) {
  static std::map<std::string, std::shared_ptr<Data>, std::less<>> known;
  if (const auto found = known.find(key); found != known.end()) return found->second;
  // Entered as missing first, so that a ring of aliases ends.
  const auto data = known[std::string(key)] = std::make_shared<Data>(Data{std::string(key)});
  const Data loaded = Load_(key);
  // The key isn't copied: for an alias, the loaded one is its source's.
  data->Picture = loaded.Picture;
  data->Paint = loaded.Paint;
  return data;
}

Sprite::Data Sprite::Load_(std::string_view key) {
  static const Aliases kAliases = ReadAliases();
  if (const auto alias = kAliases.find(key); alias != kAliases.end()) return *Find_(alias->second);

  const std::size_t colon = key.rfind(':');
  if (colon == std::string_view::npos) return {.Picture = LoadPicture(std::string(key))};
  // "icon/crown:gold" takes the picture of "icon/crown" and the paint "gold". An unknown colour
  // leaves the picture null, so the sprite counts as missing even where the glyph exists.
  const std::optional<Paint> paint = FindPaint(std::string(key.substr(colon + 1)));
  return {.Picture = paint ? Find_(key.substr(0, colon))->Picture : nullptr, .Paint = paint};
}

}  // namespace zandrel
