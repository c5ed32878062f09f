/*
 * Picks a font face for a character, turns runs of characters into positioned glyphs with
 * HarfBuzz, and turns glyphs into coverage bitmaps with FreeType. The choice walks a chain of
 * files and opens them through a cache shared by all chains. Shape and Rasterize must be called on
 * the same face, since a glyph id means nothing in another font. Both libraries read one copy of
 * the file's bytes, which the face holds until it is destroyed.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

namespace zandrel {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/";

struct FaceFile {
  const char* Path;
  bool HasHanStyles = false;
};

using FontChain = std::array<FaceFile, 6>;

// The order is the priority: a character that several files have is drawn from the earliest. Only
// the CJK entry is marked as having faces by HanStyle.
constexpr FontChain ChainOf(const char* latin, const char* thai, const char* cjk) {
  return {{{latin},
           {thai},
           {cjk, true},
           {"truetype/noto/NotoSansSymbols-Bold.ttf"},
           {"truetype/noto/NotoSansSymbols2-Regular.ttf"},
           {"truetype/noto/NotoSansMath-Regular.ttf"}}};
}

// In the order of Font.
constexpr std::array kChains = {
    ChainOf("truetype/noto/NotoSans-Regular.ttf", "truetype/noto/NotoSansThai-Regular.ttf",
            "opentype/noto/NotoSansCJK-Regular.ttc"),
    ChainOf("truetype/noto/NotoSans-Bold.ttf", "truetype/noto/NotoSansThai-Bold.ttf",
            "opentype/noto/NotoSansCJK-Bold.ttc"),
    ChainOf("truetype/noto/NotoSerif-Regular.ttf", "truetype/noto/NotoSerifThai-Regular.ttf",
            "opentype/noto/NotoSerifCJK-Regular.ttc"),
    ChainOf("truetype/noto/NotoSerif-Bold.ttf", "truetype/noto/NotoSerifThai-Bold.ttf",
            "opentype/noto/NotoSerifCJK-Bold.ttc"),
};

// Where the CJK collections keep the face of each HanStyle.
constexpr std::array kHanFaceIndices = {3, 2, 0};

// The key compares the path's text, so the symbol files, named in every chain, are opened once for
// all fonts. The style counts only for a CJK collection: SimplifiedChinese is 1 and gives face 2,
// while other files use face 0. If the constructor throws, the empty entry stays and the next call
// tries again.
FontFace& Open(const FaceFile& file, HanStyle han) {
  static std::map<std::pair<std::string_view, int>, std::unique_ptr<FontFace>> faces;
  const int index = file.HasHanStyles ? kHanFaceIndices.at(static_cast<size_t>(han)) : 0;
  auto& face = faces[{file.Path, index}];
  if (!face) face = std::make_unique<FontFace>(std::string(kFontFolder) + file.Path, index);
  return *face;
}

// FreeType measures in 26.6 fixed point: 12.25 pixels become 784, and a third of a pixel becomes
// 21.
FT_Pos ToSixtyFourths(float pixels) { return std::lround(pixels * 64); }

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top, {}};
  bitmap.Coverage.reserve(size_t{source.width} * source.rows);
  for (int row = 0; row < bitmap.Height; ++row) {
    // The pitch is the distance between rows in the buffer and may exceed the width, so rows are
    // copied one by one to leave the padding out.
    std::copy_n(source.buffer + row * source.pitch, source.width, std::back_inserter(bitmap.Coverage));
  }
  return bitmap;
}

}  // namespace

struct FontFace::Libraries {
  // The order matters: the stroker belongs to the FreeType library, and the FreeType face reads
  // the blob's memory, so the blob goes last. This also runs when FontFace's constructor throws,
  // with the members not yet reached still null.
  ~Libraries() {
    FT_Stroker_Done(Stroker);
    FT_Done_FreeType(FreeType);  // And the face with it.
    hb_buffer_destroy(Buffer);
    hb_font_destroy(Shaper);
    hb_blob_destroy(File);
  }

  hb_blob_t* File = nullptr;
  hb_font_t* Shaper = nullptr;
  hb_buffer_t* Buffer = nullptr;
  FT_Library FreeType = nullptr;
  FT_Face Face = nullptr;
  FT_Stroker Stroker = nullptr;
};

FontFace& FontFace::For(char32_t character, Font font, HanStyle han) {
  const FontChain& chain = kChains.at(static_cast<size_t>(font));
  for (const FaceFile& file : chain) {
    // Asking Has opens the file, so the search stops at the first match and later files stay
    // unopened.
    if (FontFace& face = Open(file, han); face.Has(character)) return face;
  }
  return Open(chain.front(), han);
}

FontFace::FontFace(const std::string& path, int indexInFile) : libraries_(std::make_unique<Libraries>()) {
  Libraries& own = *libraries_;
  own.File = hb_blob_create_from_file(path.c_str());
  unsigned size = 0;
  // FreeType doesn't copy these bytes, so the blob has to outlive the face. A file that can't be
  // read gives an empty blob, caught by the size check.
  const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(own.File, &size));
  if (size == 0 || FT_Init_FreeType(&own.FreeType) != 0 || FT_Stroker_New(own.FreeType, &own.Stroker) != 0 ||
      FT_New_Memory_Face(own.FreeType, bytes, size, indexInFile, &own.Face) != 0) {
    throw std::runtime_error("Can't open the font " + path);
  }
  hb_face_t* face = hb_face_create(own.File, static_cast<unsigned>(indexInFile));
  own.Shaper = hb_font_create(face);
  // The font keeps its own reference to the face, so this one can go.
  hb_face_destroy(face);
  own.Buffer = hb_buffer_create();
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(libraries_->Shaper, character, &glyph);
}

void FontFace::Shape(std::u32string_view characters, size_t begin, size_t end, std::vector<FaceGlyph>& glyphs) {
  // Without ligatures the caret can stand between any two letters.
  static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                             HB_FEATURE_GLOBAL_END};
  hb_buffer_t* buffer = libraries_->Buffer;
  // Clearing also drops the direction, language and script, which is why they are set again for
  // each run.
  hb_buffer_clear_contents(buffer);
  // The whole text is passed with the run marked inside it, so clusters count from the start of
  // the text: with `begin` at 5, the first character has cluster 5, not 0.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(characters.data()), static_cast<int>(characters.size()),
                      static_cast<unsigned>(begin), static_cast<int>(end - begin));
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));  // Or it would follow the C locale.
  // Fills in only what is still unset, here the script, so it must follow the two calls above.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(libraries_->Shaper, buffer, &kNoLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  // The font's scale was left at its default, the units of the em, so an advance of 600 in a face
  // of 1000 units is 0.6 em.
  const auto ems = [this](hb_position_t units) { return static_cast<float>(units) / libraries_->Face->units_per_EM; };
  for (unsigned i = 0; i < count; ++i) {
    const hb_glyph_position_t& at = positions[i];
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, ems(at.x_advance), {ems(at.x_offset), ems(at.y_offset)}});
  }
}

GlyphBitmap FontFace::Rasterize(uint32_t glyph, float size, float growth, float shift) {
  FT_Face face = libraries_->Face;
  FT_Glyph image = nullptr;
  // A zero width follows the height, and zero resolutions mean 72 dpi, where a point is a pixel.
  // Hinting is off so that outlines keep the proportions that Shape measured, and embedded bitmaps
  // are refused because the stroker needs an outline.
  if (FT_Set_Char_Size(face, 0, ToSixtyFourths(size), 0, 0) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &image) != 0) {
    return {};
  }
  if (growth > 0) {
    FT_Stroker_Set(libraries_->Stroker, ToSixtyFourths(growth), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its outer border alone, which renders as a filled, fatter shape and
    // not as a ring.
    FT_Glyph_StrokeBorder(&image, libraries_->Stroker, /*inside=*/false, /*destroy=*/true);
  }
  FT_Vector origin{ToSixtyFourths(shift), 0};
  const bool drawn = FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true) == 0;
  // Takes ownership only now, because the calls above free the old glyph and change the pointer.
  // If rendering failed, it still holds the outline and frees that.
  const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(image, &FT_Done_Glyph);
  return drawn ? CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(image)) : GlyphBitmap{};
}

}  // namespace zandrel
