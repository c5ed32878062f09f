/*
 * Shows draw lists in a window, either through SDL's accelerated renderer or by drawing on the
 * processor and copying to the window's surface. MakeWindowRenderer tries the card first and falls
 * back when it is absent, can't do the blending, or is itself a software rasteriser. Both ways
 * compare a list with the last one and present nothing if it is unchanged, until Expose forces a
 * whole redraw. Present answers true only after a vertically synchronised frame; the processor's
 * way answers false even when it has drawn.
 */
#include "engine/render/window_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/atlas.h"
#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace zandrel {
namespace {

using RendererPointer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;
using TexturePointer = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

constexpr int kPixelBytes = sizeof(Pixel);

// The colours are already multiplied by alpha, so the source factor is one; multiplying again
// would darken soft edges. A source of 128 with alpha 128 over 200 gives 128 + 200 * 127 / 255,
// about 228. With alpha 0 the background stays whole, which is how additive quads share this mode.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// A frame is drawn whole, on the card, or not at all.
class GpuRenderer final : public IWindowRenderer {
 public:
  GpuRenderer(RendererPointer renderer, bool isSynchronised)
      : renderer_(std::move(renderer)), isSynchronised_(isSynchronised) {}

  bool Present(const DrawList& list, int width, int height) override {
    // Only whether there are boxes matters here: SDL doesn't promise to keep the back buffer after
    // a present, so a changed frame is drawn in full.
    if (damage_.Compare(list, width, height).empty()) return false;
    // Must come before the batches, which look up their textures by page number.
    UploadAtlas_();
    SDL_SetRenderDrawColor(renderer_.get(), kClearColor.R, kClearColor.G, kClearColor.B, kClearColor.A);
    SDL_RenderClear(renderer_.get());
    for (const DrawList::Batch& batch : list.Batches()) {
      const Vertex& first = list.Vertices()[batch.First];
      const int vertexCount = static_cast<int>(batch.Count);
      // The vertices are interleaved, so position, colour and texture coordinates each start in
      // the first vertex and step by a whole one. Indices count from the batch's first vertex; 8
      // vertices take 8 / 4 * 6 = 12 of them.
      SDL_RenderGeometryRaw(renderer_.get(), textures_[batch.Page].get(), &first.Position.x, sizeof(Vertex),
                            reinterpret_cast<const SDL_Color*>(&first.Color), sizeof(Vertex), &first.Uv.x,
                            sizeof(Vertex), vertexCount, Indices_(vertexCount), vertexCount / 4 * 6, sizeof(int));
    }
    SDL_RenderPresent(renderer_.get());
    return isSynchronised_;
  }

  void Expose() override { damage_.Invalidate(); }
  bool DrawsOnProcessor() const override { return false; }

 private:
  void UploadAtlas_() {
    Atlas& atlas = Atlas::Shared();
    // A new generation drops all textures, and the loop below makes them again from the current
    // pages.
    if (std::exchange(atlasGeneration_, atlas.Generation()) != atlas.Generation()) textures_.clear();
    for (std::size_t i = 0; i < atlas.Pages().size(); ++i) {
      Atlas::Page& page = atlas.Pages()[i];
      if (i == textures_.size()) AddTexture_(page);
      // The end row is exclusive, so equal marks mean nothing to send; marks of 10 and 14 send
      // four rows.
      if (page.DirtyTop == page.DirtyBottom) continue;
      const SDL_Rect rows{0, page.DirtyTop, page.Image.Width, page.DirtyBottom - page.DirtyTop};
      SDL_UpdateTexture(textures_[i].get(), &rows, &page.Image.At(0, rows.y), rows.w * kPixelBytes);
      page.DirtyTop = page.DirtyBottom = 0;
    }
  }

  void AddTexture_(Atlas::Page& page) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             page.Image.Width, page.Image.Height);
    SDL_SetTextureBlendMode(texture, PremultipliedBlend());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures_.emplace_back(texture, SDL_DestroyTexture);
    // A new texture has no defined content, so the whole page is marked and UploadAtlas_ sends it
    // in the same pass.
    page.DirtyTop = 0;
    page.DirtyBottom = page.Image.Height;
  }

  // Two triangles for every quad; the same for all batches.
  const int* Indices_(int vertexCount) {
    // Six indices stand for four vertices, so the list resumes where it ended: 12 indices continue
    // at vertex 8. It never shrinks, and growing it may move it, so the pointer returned is good
    // only until the next call.
    for (int first = static_cast<int>(indices_.size()) / 6 * 4; first < vertexCount; first += 4) {
      indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return indices_.data();
  }

  // Declared before the textures so that it is destroyed after them: SDL_DestroyRenderer frees its
  // textures too, and their own deleters would then run on freed ones.
  RendererPointer renderer_;
  bool isSynchronised_;
  Damage damage_;
  std::vector<TexturePointer> textures_;
  std::vector<int> indices_;
  std::uint32_t atlasGeneration_ = 0;
};

// The processor draws the boxes that changed, and only they are copied to the window.
class SurfaceRenderer final : public IWindowRenderer {
 public:
  // The surface is the window's own memory, as SDL would otherwise put it in a texture of the graphics driver's.
  explicit SurfaceRenderer(SDL_Window& window) : window_(window) {
    // Set before the first SDL_GetWindowSurface, which is when SDL decides how to back the
    // surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }

  bool Present(const DrawList& list, int width, int height) override {
    SDL_Surface* surface = SDL_GetWindowSurface(&window_);
    // While the surface doesn't have the list's size the frame is skipped, and the next one that
    // fits is drawn whole.
    if (!surface || surface->w != width || surface->h != height) {
      software_.Invalidate();
      return false;
    }
    // Another surface holds none of the boxes copied earlier, so everything has to be drawn and
    // copied again.
    if (std::exchange(surface_, surface) != surface) software_.Invalidate();
    const std::vector<PixelBox>& boxes = software_.Update(list, width, height);
    if (boxes.empty()) return false;
    const Bitmap& picture = software_.Picture();
    rects_.clear();
    const int bytes = surface->format->BytesPerPixel;
    for (const PixelBox& box : boxes) {
      // The pitch is in bytes and may include padding. With a pitch of 2560 and 4 bytes a pixel, a
      // box at left 10, top 2 starts at 2 * 2560 + 40 = 5160.
      auto* into = static_cast<std::uint8_t*>(surface->pixels) + box.Top * surface->pitch + box.Left * bytes;
      SDL_ConvertPixels(box.Right - box.Left, box.Bottom - box.Top, SDL_PIXELFORMAT_RGBA32,
                        &picture.At(box.Left, box.Top), width * kPixelBytes, surface->format->format, into,
                        surface->pitch);
      rects_.push_back({box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top});
    }
    SDL_UpdateWindowSurfaceRects(&window_, rects_.data(), static_cast<int>(rects_.size()));
    return false;
  }

  void Expose() override { software_.Invalidate(); }
  bool DrawsOnProcessor() const override { return true; }

 private:
  SDL_Window& window_;
  SDL_Surface* surface_ = nullptr;
  SoftwareRenderer software_;
  std::vector<SDL_Rect> rects_;
};

// The name of the software rasteriser that `renderer` draws with, or empty if it draws on a graphics card.
std::string SoftwareRasteriser(SDL_Renderer& renderer) {
  SDL_RendererInfo info;
  // A failed query answers a name that isn't empty, so the caller counts it as drawing on the
  // processor.
  if (SDL_GetRendererInfo(&renderer, &info) != 0) return "unknown";
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return info.name;
  // glGetString needs a current context. Without one, or with a driver other than OpenGL, the
  // renderer counts as a card.
  if (!std::string_view(info.name).starts_with("opengl") || !SDL_GL_GetCurrentContext()) return "";
  constexpr unsigned kGlRenderer = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return "";
  std::string lower(name);
  // Lowered only for the search, so that case doesn't matter; the name is returned as the driver
  // spells it.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  constexpr std::array<std::string_view, 3> kRasterisers{"llvmpipe", "softpipe", "swrast"};
  const bool onProcessor =
      std::ranges::any_of(kRasterisers, [&](std::string_view word) { return lower.find(word) != std::string::npos; });
  return onProcessor ? name : "";
}

}  // namespace

std::unique_ptr<IWindowRenderer> MakeWindowRenderer(SDL_Window& window) {
  RendererPointer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                           SDL_DestroyRenderer);
  if (!renderer) {
    LogInfo(std::string("Drawing on the processor: no graphics card renderer (") + SDL_GetError() + ")");
    return std::make_unique<SurfaceRenderer>(window);
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer.get(), &info);
  // Tried once up front, because AddTexture_ gives every texture this same mode.
  if (SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) {
    LogInfo(std::string("Drawing on the processor: ") + info.name + " can't blend premultiplied colours");
    return std::make_unique<SurfaceRenderer>(window);
  }
  // A named driver is taken as it is, to compare the two.
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (const std::string rasteriser = SoftwareRasteriser(*renderer); !rasteriser.empty() && !(named && *named)) {
    LogInfo("Drawing on the processor: " + std::string(info.name) + " would draw there too, with " + rasteriser);
    renderer.reset();
    return std::make_unique<SurfaceRenderer>(window);
  }
  LogInfo(std::string("Drawing with ") + info.name);
  // The flag is read back from the renderer, as asking for vertical sync doesn't guarantee it.
  return std::make_unique<GpuRenderer>(std::move(renderer), (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);
}

}  // namespace zandrel
