// What a new draw list changes on the screen, so that a window redraws only that.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace zandrel {

class DrawList;

// Whole pixels from the top left; `Right` and `Bottom` are past the last ones.
struct PixelBox {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  long Area() const { return IsEmpty() ? 0 : static_cast<long>(Right - Left) * (Bottom - Top); }
  bool Overlaps(const PixelBox& other) const {
    return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
  }
  PixelBox Union(const PixelBox& other) const;
  PixelBox Intersect(const PixelBox& other) const;
  bool operator==(const PixelBox&) const = default;
};

// Every pixel that a quad of `list` may touch, the first four of `corners` on: its corners' box, widened to whole
// pixels and cut to `bounds`.
PixelBox PixelsOf(std::span<const Vertex> corners, const PixelBox& bounds);

// Compares each draw list with the one before. A pixel's colour follows from the quads that cover it, in their order,
// so where the two lists share a sequence of quads, only the pixels of the others can differ: the quads drawn before
// and not now, and those drawn now and not before. Nor can those that a shared opaque quad drawn later covers in both
// lists, as a page over the lobby covers its turning rays.
class Damage {
 public:
  // The boxes of the target in which `list` draws something else than the last list did: none when it draws the same,
  // the whole target the first time, at a new size, after `Invalidate` or once the atlas has been emptied. They don't
  // overlap one another.
  // Only the first `quads` of each list are compared, in drawing order, where a picture holds the layers under the
  // rest.
  const std::vector<PixelBox>& Compare(const DrawList& list, int width, int height, std::size_t quads = kEveryQuad);
  // The pixels on the screen are lost: the next list is drawn whole.
  void Invalidate() { valid_ = false; }
  // The place, in drawing order, of the lowest quad of the last list compared that is drawn anew over a large part of
  // the target (a turning picture, a glow that breathes), or kEveryQuad when none is or the target was drawn whole.
  // What lies under it is the same as before wherever nothing smaller moved.
  std::size_t LowestLargeChange() const { return lowestLarge_; }

  // The place of the last quad before `end` of the list last compared that hides all of `box`, being opaque: drawn
  // from there, the box has the pixels that it has when drawn from the bottom.
  std::optional<std::size_t> HiddenUnder(const PixelBox& box, std::size_t end) const;

  static constexpr std::size_t kEveryQuad = std::numeric_limits<std::size_t>::max();

 private:
  // A quad as drawn.
  struct Drawn {
    std::array<Vertex, 4> Corners;
    int Page = 0;

    bool operator==(const Drawn& other) const;
  };
  // A quad of the last list (`IsNow` false) or of this one, at its place in drawing order.
  struct Changed {
    bool IsNow;
    std::size_t Place;
  };
  // A quad of both lists that hides whatever is drawn before it in `Box`, at its places in each.
  struct Cover {
    std::size_t LastPlace;
    std::size_t NowPlace;
    PixelBox Box;
  };

  void Take_(const DrawList& list, std::size_t quads);
  // Pairs the quads of the last list and this one in a shared sequence; the rest are damage.
  void Match_();
  // Takes the shared quad at these places as a cover if it is one.
  void Share_(std::size_t lastPlace, std::size_t nowPlace);
  // The pixels that `quad` hides whatever lies under, or none.
  PixelBox HiddenBy_(const Drawn& quad);
  // The boxes of a changed quad, but for what the covers in `over_` hide.
  void Add_(std::span<const Vertex> corners);
  void AddUncovered_(const PixelBox& box, std::size_t firstCover);
  void AddBox_(PixelBox box);

  std::vector<Drawn> last_;
  std::vector<Drawn> now_;
  // Hashes of the quads that Match_ pairs, with their places.
  std::vector<std::pair<std::uint64_t, std::size_t>> lastIndex_;
  std::vector<std::pair<std::uint64_t, std::size_t>> nowIndex_;
  std::vector<Changed> changed_;
  std::vector<Cover> covers_;
  // The quads of this list that hide what is under them, by place, with what they hide.
  std::vector<std::pair<std::size_t, PixelBox>> hiders_;
  std::vector<PixelBox> over_;
  // Whether some of the quad being added is not hidden.
  bool shows_ = false;
  // Whether each texel rectangle of a page that upright quads have drawn is opaque, for this atlas generation.
  std::map<std::array<int, 5>, bool> opaqueTexels_;
  std::vector<PixelBox> boxes_;
  PixelBox target_;
  std::uint32_t atlasGeneration_ = 0;
  std::size_t lowestLarge_ = kEveryQuad;
  bool valid_ = false;
};

}  // namespace zandrel
