#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"
#include "platform/render/SparsePicture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace brinehold {

using GpuTexture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

/// Keeps on the graphics card the pixels that draw commands need. Sprites are rasterised at about the size at which
/// they show and packed into shared pages, so that many of them go in one batch; one longer than half a page either way
/// gets a texture of its own size. Run-time textures, mostly lines of text, go on the same pages on shelves of their
/// own, whose room is used again once all that they held has gone, so that a label drawn between two sprites does not
/// split their batch: the software driver holds some 60 kB for each batch of a frame. A run-time texture that a frame
/// does not draw leaves beyond a small allowance, such as each step of a line that is spelled out letter by letter. A
/// texture of its own, and a run-time texture, leave the card once they have not been drawn for a while, such as the
/// loading screen's lines of text after the first level shows. Sprites of their own size that a frame will not draw go
/// before it draws beyond a small allowance, largest first, such as the loading screen's backdrop, so that the screen
/// that has gone does not stay on the card beside the one that has come. The pages start again when a zoom brings the
/// small pictures at a new size, so that what a frame draws lies together. A large picture that is mostly empty and
/// drawn as quads that keep their shape, such as a layer of the sea or the turning rays behind the loading screen's
/// sun, keeps only its cells that are not.
class TextureCache {
public:
    /// Where a picture lies in a texture, in fractions from the texture's upper left.
    struct Region {
        SDL_Texture* texture = nullptr;
        Rect area;
        /// Whether every pixel of the picture covers what lies behind it. Known for sprites only.
        bool opaque = false;
        /// Set when the texture holds only the picture's cells that are not empty: the command's quads are then cut
        /// with it, and the pieces cover the whole texture.
        const SparsePicture* sparse = nullptr;
    };

    explicit TextureCache(SDL_Renderer* renderer);

    /// Lets go of what is no longer drawn. Regions handed out earlier become invalid.
    void BeginFrame(Vector2 screenSize);
    /// Told what the frame will draw before it draws any of it, so that the large sprites that it will not draw leave
    /// before those that it draws for the first time are rasterised: the screen that goes and the one that comes are
    /// never on the card together. Regions handed out earlier may become invalid.
    void Foresee(std::span<const DrawCommand> commands);
    /// None when the picture is empty or cannot be rasterised; the latter is reported once.
    std::optional<Region> Find(const DrawCommand& command);
    std::size_t Bytes() const;

private:
    /// A row of a page that pictures of about one height fill from left to right.
    struct Shelf {
        SDL_Texture* page = nullptr;
        int top = 0;
        int height = 0;
        int used = 0;
        /// Holds run-time textures, which come and go, and no sprites: it starts again from its left once it is empty.
        bool reclaimable = false;
        /// The run-time textures on it.
        int held = 0;
    };

    struct PackedSprite {
        /// Keeps the address that serves as the key from being reused.
        Ref<Sprite> sprite;
        std::optional<Region> region;
        /// The texture of a sprite too large for a shelf.
        GpuTexture own{nullptr, nullptr};
        /// Where its cells lie in `own`, when only those that are not empty are kept.
        std::optional<SparsePicture> sparse;
        std::size_t ownPixels = 0;
        /// The room that it takes on its shelf.
        std::size_t shelfPixels = 0;
        int lastDrawn = 0;
    };

    struct UploadedTexture {
        std::weak_ptr<Texture> source;
        /// Set when it is too large for a shelf.
        GpuTexture texture{nullptr, nullptr};
        Region region;
        /// Of the shelf that holds it, or -1 when it has a texture of its own.
        int shelf = -1;
        /// Where it lies on its shelf, with its apron.
        int left = 0;
        std::size_t pixels = 0;
        int revision = 0;
        int lastDrawn = 0;
    };

    /// The sprite, its filter, the step of its size, and whether it is kept as its cells that are not empty.
    using SpriteKey = std::tuple<const Sprite*, PixelFilter, int, bool>;

    SpriteKey KeyOf(const DrawCommand& command) const;
    /// Pixels to the art pixel at which the sprite is rasterised at that step of its size.
    float RasterScale(const Sprite& sprite, int step) const;
    std::optional<Region> FindSprite(const DrawCommand& command);
    std::optional<Region> FindTexture(const DrawCommand& command);
    /// Puts the pixels on a shelf, or in a texture of their own when they are too large for one.
    void Upload(UploadedTexture& uploaded, const Bitmap& bitmap);
    /// Lets go of the run-time textures that this frame does not draw, beyond a small allowance.
    void DropUndrawnTextures();
    /// Gives the room of a run-time texture back to its shelf.
    void Release(const UploadedTexture& uploaded);
    /// Lets go of everything on the pages.
    void EmptyPages();
    void Pack(const Bitmap& bitmap, PackedSprite& packed, bool cuttable);
    void PackAlone(const Bitmap& bitmap, PackedSprite& packed);
    void PackSparse(const Bitmap& bitmap, SparsePicture sparse, PackedSprite& packed);
    /// Lets go of the textures that have not been drawn lately.
    void DropStale();
    /// Lets go of sprites of their own size that this frame does not draw, beyond a small allowance.
    void DropUndrawn();
    /// Empties the pages when the frame brings many new small pictures in place of the same at another size.
    void RepackPages(const std::set<SpriteKey>& arriving, std::size_t arrivingPixels);
    /// The room on a shelf that the sprite would take, or none when it would get a texture of its own.
    std::size_t ShelfPixelsFor(const DrawCommand& command, const SpriteKey& key) const;
    Shelf& ShelfFor(int width, int height, bool reclaimable = false);
    /// Pages, with the sprites that have textures of their own counted by their share of a page.
    std::size_t PagesWorth() const;
    GpuTexture CreateTexture(int width, int height) const;

    SDL_Renderer* renderer;
    float screenScale = 1;
    std::vector<GpuTexture> pages;
    std::vector<Shelf> shelves;
    /// Of the sprites too large for a shelf, each in a texture of its size.
    std::size_t alonePixels = 0;
    int frame = 0;
    std::size_t pageAllowance = 0;
    bool justEmptied = false;
    std::map<SpriteKey, PackedSprite> sprites;
    std::map<std::tuple<const Texture*, PixelFilter>, UploadedTexture> textures;
};

}  // namespace brinehold
