#include "engine/render/window_renderer.h"

#include <SDL.h>

#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

namespace zandrel {
namespace {

using RendererPointer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;
using TexturePointer = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

constexpr int kPixelBytes = sizeof(Pixel);

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class GpuRenderer final : public IRenderer {
 public:
  explicit GpuRenderer(RendererPointer renderer) : renderer_(std::move(renderer)) {}

  void Render(const DrawList& list, int, int) override {
    UploadAtlas_();
    SDL_SetRenderDrawColor(renderer_.get(), kClearColor.R, kClearColor.G, kClearColor.B, kClearColor.A);
    SDL_RenderClear(renderer_.get());
    for (const DrawList::Batch& batch : list.Batches()) {
      const Vertex& first = list.Vertices()[batch.First];
      const int vertexCount = static_cast<int>(batch.Count);
      SDL_RenderGeometryRaw(renderer_.get(), textures_[batch.Page].get(), &first.Position.x, sizeof(Vertex),
                            reinterpret_cast<const SDL_Color*>(&first.Color), sizeof(Vertex), &first.Uv.x,
                            sizeof(Vertex), vertexCount, Indices_(vertexCount), vertexCount / 4 * 6, sizeof(int));
    }
    SDL_RenderPresent(renderer_.get());
  }

 private:
  void UploadAtlas_() {
    Atlas& atlas = Atlas::Shared();
    if (std::exchange(atlasGeneration_, atlas.Generation()) != atlas.Generation()) textures_.clear();
    for (std::size_t i = 0; i < atlas.Pages().size(); ++i) {
      Atlas::Page& page = atlas.Pages()[i];
      if (i == textures_.size()) AddTexture_(page);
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
    page.DirtyTop = 0;
    page.DirtyBottom = page.Image.Height;
  }

  // Two triangles for every quad; the same for all batches.
  const int* Indices_(int vertexCount) {
    for (int first = static_cast<int>(indices_.size()) / 6 * 4; first < vertexCount; first += 4) {
      indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return indices_.data();
  }

  RendererPointer renderer_;
  std::vector<TexturePointer> textures_;
  std::vector<int> indices_;
  std::uint32_t atlasGeneration_ = 0;
};

class SurfaceRenderer final : public IRenderer {
 public:
  explicit SurfaceRenderer(SDL_Window& window) : window_(window) {}

  void Render(const DrawList& list, int width, int height) override {
    SDL_Surface* surface = SDL_GetWindowSurface(&window_);
    if (!surface || surface->w != width || surface->h != height) return;
    software_.Render(list, width, height);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, software_.Picture().Pixels.data(), width * kPixelBytes,
                      surface->format->format, surface->pixels, surface->pitch);
    SDL_UpdateWindowSurface(&window_);
  }

 private:
  SDL_Window& window_;
  SoftwareRenderer software_;
};

}  // namespace

std::unique_ptr<IRenderer> MakeWindowRenderer(SDL_Window& window) {
  RendererPointer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                           SDL_DestroyRenderer);
  if (renderer && SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) == 0) {
    return std::make_unique<GpuRenderer>(std::move(renderer));
  }
  return std::make_unique<SurfaceRenderer>(window);
}

}  // namespace zandrel
