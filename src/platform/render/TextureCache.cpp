#include "platform/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/core/Reports.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace brinehold {

namespace {

/// Small pages, since what a screen shows fills only part of a large one and the rest would be memory for nothing:
/// the small sprites of a level and its interface fill one or two.
constexpr int PageSide = 512;
/// No sprite is rasterised longer than this either way: every driver takes textures of this size.
constexpr int LongestSide = 2048;
/// A sprite longer than this either way gets a texture of its own: a shelf of its height would stay mostly empty, and
/// a tall backdrop would hold most of a page for itself.
constexpr int LongestPacked = PageSide / 2;
/// Pages' worth of pictures that may pile up before the cache starts again from nothing: 32 MB.
constexpr std::size_t LeastPageAllowance = 32;
/// A sprite of its own size that no frame has drawn for this long leaves the card: about two seconds at the game's
/// frame rate. Drawing it again costs a new rasterisation of a large picture, so what comes and goes often stays
/// meanwhile.
constexpr int StaleSpriteFrames = 60;
/// Pixels of sprites of their own size that a frame does not draw but that stay on the card for now: 2 MB.
/// Beyond that, the longest undrawn go at once, so that a screen that is gone (the loading screen's backdrop, or the
/// pictures of a zoom's coarser step) does not stay beside the one that has come, while a small picture that blinks
/// stays.
constexpr std::size_t UndrawnAlonePixels = 512 * 1024;
/// A run-time texture goes sooner: it is mostly text, which is quick to draw again, and the loading screen makes a new
/// line of it at almost every frame.
constexpr int StaleTextureFrames = 30;
/// Pixels of run-time textures that a frame does not draw but that stay for now: 256 kB, a few lines of text that
/// blink. A line spelled out letter by letter leaves a new picture of itself at each frame, which would otherwise fill
/// shelf after shelf.
constexpr std::size_t UndrawnTexturePixels = 64 * 1024;
constexpr int ShelfRounding = 16;
constexpr std::size_t PagePixels = static_cast<std::size_t>(PageSide) * PageSide;
/// The pages start again when a frame brings at least a quarter of a page of new small pictures and the pictures that
/// they replace at another size, which it no longer draws, take at least half a page.
constexpr std::size_t ArrivingShare = 4;
constexpr std::size_t ReplacedShare = 2;
/// Sprites are rasterised at the interface's scale times a power of the square root of two; this is the least power.
constexpr int SmallestStep = -6;

float ScaleAt(int step, float screenScale) {
    return screenScale * std::exp2(static_cast<float>(step) / 2);
}

/// The most pixels to the art pixel at which the sprite stays within the longest side, with its apron.
float FinestScale(const Sprite& sprite) {
    return (LongestSide - 2) / std::max(sprite.size.x, sprite.size.y);
}

/// The first step that is at least as fine as `scale`, give or take a tenth, so that a pulse needs no second picture.
int StepFor(float scale, float screenScale) {
    const float exact = 2 * std::log2(scale / screenScale) - 0.3f;
    return exact > SmallestStep ? static_cast<int>(std::ceil(std::min(exact, 16.0f))) : SmallestStep;
}

/// The pixels that the sprite takes at that scale, with its apron.
std::pair<int, int> PaddedPixels(const Sprite& sprite, float scale) {
    return {Sprite::PixelsAlong(sprite.size.x, scale) + 2, Sprite::PixelsAlong(sprite.size.y, scale) + 2};
}

bool FitsShelf(int paddedWidth, int paddedHeight) {
    return paddedWidth <= LongestPacked && paddedHeight <= LongestPacked;
}

/// Where a picture put on a page at (left, top), with its apron, lies within the page.
Rect PageArea(int left, int top, const Bitmap& bitmap) {
    const auto fraction = [](int pixels) { return static_cast<float>(pixels) / PageSide; };
    return {fraction(left + 1), fraction(top + 1), fraction(bitmap.width), fraction(bitmap.height)};
}

Bitmap Filtered(Bitmap bitmap, PixelFilter filter) {
    if (filter == PixelFilter::None) {
        return bitmap;
    }
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        const std::uint32_t luma = (77 * (pixel >> 16 & 0xFF) + 150 * (pixel >> 8 & 0xFF) + 29 * (pixel & 0xFF)) >> 8;
        pixel = alpha << 24 | (filter == PixelFilter::Grey ? luma : alpha) * 0x010101;
    }
    return bitmap;
}

void Upload(SDL_Texture* texture, int x, int y, int width, int height, const std::uint32_t* pixels, int pitch) {
    const SDL_Rect area{x, y, width, height};
    SDL_UpdateTexture(texture, &area, pixels, pitch * 4);
}

void UploadWhole(SDL_Texture* texture, const Bitmap& bitmap) {
    Upload(texture, 0, 0, bitmap.width, bitmap.height, bitmap.pixels.data(), bitmap.width);
}

/// Puts the picture at (x + 1, y + 1) and repeats its outermost pixels once more round it, so that smoothing never
/// reaches a neighbour and tiles meet without a seam. The repeats go up on their own, so that no padded copy of a
/// large picture is ever made.
void UploadWithApron(SDL_Texture* texture, int x, int y, const Bitmap& bitmap) {
    const int width = bitmap.width;
    const int height = bitmap.height;
    Upload(texture, x + 1, y + 1, width, height, bitmap.pixels.data(), width);
    // A picture one pixel wide or high has the same pixels on both sides, but still two sides to repeat them on.
    std::vector<std::uint32_t> edge(static_cast<std::size_t>(std::max(width, height) + 2));
    for (const auto& [row, apronY] : {std::pair(0, y), std::pair(height - 1, y + height + 1)}) {
        edge.front() = bitmap.At(0, row);
        std::copy_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row) * width, width, edge.begin() + 1);
        edge.at(static_cast<std::size_t>(width) + 1) = bitmap.At(width - 1, row);
        Upload(texture, x, apronY, width + 2, 1, edge.data(), width + 2);
    }
    for (const auto& [column, apronX] : {std::pair(0, x), std::pair(width - 1, x + width + 1)}) {
        for (int row = 0; row < height; ++row) {
            edge.at(static_cast<std::size_t>(row)) = bitmap.At(column, row);
        }
        Upload(texture, apronX, y + 1, 1, height, edge.data(), 1);
    }
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer(renderer), pageAllowance(LeastPageAllowance) {}

std::size_t TextureCache::Bytes() const {
    constexpr std::size_t BytesPerPixel = 4;
    std::size_t pixels = pages.size() * PageSide * PageSide + alonePixels;
    for (const auto& [key, uploaded] : textures) {
        if (uploaded.texture) {
            pixels += uploaded.pixels;
        }
    }
    return pixels * BytesPerPixel;
}

void TextureCache::BeginFrame(Vector2 screenSize) {
    ++frame;
    DropStale();
    if (justEmptied) {
        // What one frame needs must fit with room to spare, or every frame would start again from nothing.
        pageAllowance = std::max(LeastPageAllowance, PagesWorth() * 2);
    }
    const float scale = std::min(screenSize.x / 1920, screenSize.y / 1080);
    justEmptied = PagesWorth() > pageAllowance || std::abs(scale / screenScale - 1) > 0.02f;
    if (justEmptied) {
        screenScale = scale;
        sprites.clear();
        EmptyPages();
        alonePixels = 0;
    }
}

void TextureCache::DropStale() {
    std::erase_if(textures, [this](const auto& entry) {
        if (!entry.second.source.expired() && frame - entry.second.lastDrawn <= StaleTextureFrames) {
            return false;
        }
        Release(entry.second);
        return true;
    });
    std::erase_if(sprites, [this](const auto& entry) {
        const PackedSprite& packed = entry.second;
        if (!packed.own || frame - packed.lastDrawn <= StaleSpriteFrames) {
            return false;
        }
        alonePixels -= packed.ownPixels;
        return true;
    });
}

void TextureCache::Foresee(std::span<const DrawCommand> commands) {
    std::set<SpriteKey> arriving;
    std::size_t arrivingPixels = 0;
    for (const DrawCommand& command : commands) {
        if (command.texture) {
            if (const auto found = textures.find({&*command.texture, command.filter}); found != textures.end()) {
                found->second.lastDrawn = frame;
            }
        }
        if (!command.sprite) {
            continue;
        }
        const SpriteKey key = KeyOf(command);
        if (const auto found = sprites.find(key); found != sprites.end()) {
            found->second.lastDrawn = frame;
        } else if (arriving.insert(key).second) {
            arrivingPixels += ShelfPixelsFor(command, key);
        }
    }
    RepackPages(arriving, arrivingPixels);
    DropUndrawn();
    DropUndrawnTextures();
}

void TextureCache::RepackPages(const std::set<SpriteKey>& arriving, std::size_t arrivingPixels) {
    // Shelves never give back the room of a picture that is no longer drawn, so the pictures of a zoom's new step land
    // on pages of their own while those of the step before stay. The frame then switches from page to page all the
    // time, and the driver keeps state for each switch. Starting again puts what the frame draws together, at the
    // price of rasterising again the few small pictures that it kept, in a frame that rasterises many anyway. A screen
    // that covers another does not start them again: what it hides comes back as it was.
    if (arrivingPixels * ArrivingShare < PagePixels) {
        return;
    }
    std::set<const Sprite*> replaced;
    for (const SpriteKey& key : arriving) {
        replaced.insert(std::get<0>(key));
    }
    std::size_t replacedPixels = 0;
    for (const auto& [key, packed] : sprites) {
        if (packed.lastDrawn < frame && replaced.contains(std::get<0>(key))) {
            replacedPixels += packed.shelfPixels;
        }
    }
    if (replacedPixels * ReplacedShare < PagePixels) {
        return;
    }
    std::erase_if(sprites, [](const auto& entry) { return entry.second.shelfPixels > 0; });
    EmptyPages();
}

void TextureCache::EmptyPages() {
    std::erase_if(textures, [](const auto& entry) { return entry.second.shelf >= 0; });
    shelves.clear();
    pages.clear();
}

std::size_t TextureCache::ShelfPixelsFor(const DrawCommand& command, const SpriteKey& key) const {
    const Sprite& sprite = *command.sprite;
    if (sprite.texture) {
        return 0;
    }
    const auto [width, height] = PaddedPixels(sprite, RasterScale(sprite, std::get<2>(key)));
    return FitsShelf(width, height) ? static_cast<std::size_t>(width) * height : 0;
}

void TextureCache::DropUndrawn() {
    // The longest undrawn go first, and of those drawn last together, the largest.
    std::vector<decltype(sprites)::iterator> undrawn;
    std::size_t undrawnPixels = 0;
    for (auto entry = sprites.begin(); entry != sprites.end(); ++entry) {
        if (entry->second.own && entry->second.lastDrawn < frame) {
            undrawn.push_back(entry);
            undrawnPixels += entry->second.ownPixels;
        }
    }
    std::sort(undrawn.begin(), undrawn.end(), [](const auto& one, const auto& other) {
        return std::pair(one->second.lastDrawn, other->second.ownPixels) <
               std::pair(other->second.lastDrawn, one->second.ownPixels);
    });
    for (auto next = undrawn.begin(); undrawnPixels > UndrawnAlonePixels && next != undrawn.end(); ++next) {
        undrawnPixels -= (*next)->second.ownPixels;
        alonePixels -= (*next)->second.ownPixels;
        sprites.erase(*next);
    }
}

void TextureCache::DropUndrawnTextures() {
    std::vector<decltype(textures)::iterator> undrawn;
    std::size_t undrawnPixels = 0;
    for (auto entry = textures.begin(); entry != textures.end(); ++entry) {
        if (entry->second.lastDrawn < frame) {
            undrawn.push_back(entry);
            undrawnPixels += entry->second.pixels;
        }
    }
    std::sort(undrawn.begin(), undrawn.end(),
              [](const auto& one, const auto& other) { return one->second.lastDrawn < other->second.lastDrawn; });
    for (auto next = undrawn.begin(); undrawnPixels > UndrawnTexturePixels && next != undrawn.end(); ++next) {
        undrawnPixels -= (*next)->second.pixels;
        Release((*next)->second);
        textures.erase(*next);
    }
}

void TextureCache::Release(const UploadedTexture& uploaded) {
    if (uploaded.shelf < 0) {
        return;
    }
    Shelf& shelf = shelves.at(static_cast<std::size_t>(uploaded.shelf));
    if (--shelf.held == 0) {
        shelf.used = 0;
    }
}

std::optional<TextureCache::Region> TextureCache::Find(const DrawCommand& command) {
    return command.sprite ? FindSprite(command) : FindTexture(command);
}

TextureCache::SpriteKey TextureCache::KeyOf(const DrawCommand& command) const {
    const Sprite& sprite = *command.sprite;
    const int step = StepFor(std::min(command.scale, FinestScale(sprite)), screenScale);
    // Only a sprite of its own size may be kept as its cells; a small one drawn both ways keeps one place on a shelf.
    const auto [width, height] = PaddedPixels(sprite, RasterScale(sprite, step));
    return {&sprite, command.filter, step, command.cuttable && !sprite.texture && !FitsShelf(width, height)};
}

float TextureCache::RasterScale(const Sprite& sprite, int step) const {
    return std::min(ScaleAt(step, screenScale), FinestScale(sprite));
}

std::optional<TextureCache::Region> TextureCache::FindSprite(const DrawCommand& command) {
    const Sprite& sprite = *command.sprite;
    const SpriteKey key = KeyOf(command);
    const auto [entry, isNew] = sprites.try_emplace(key, PackedSprite{command.sprite, {}});
    PackedSprite& packed = entry->second;
    if (isNew) {
        Guarded([&] {
            Pack(Filtered(sprite.Rasterize(RasterScale(sprite, std::get<2>(key))), command.filter), packed,
                 std::get<3>(key));
        });
    }
    packed.lastDrawn = frame;
    return packed.region;
}

std::optional<TextureCache::Region> TextureCache::FindTexture(const DrawCommand& command) {
    const Texture& source = *command.texture;
    if (source.Width() <= 0 || source.Height() <= 0) {
        return std::nullopt;
    }
    UploadedTexture& uploaded = textures[{&source, command.filter}];
    if (!uploaded.region.texture || uploaded.revision != source.Revision()) {
        if (command.filter == PixelFilter::None) {
            Upload(uploaded, source.Pixels());
        } else {
            Upload(uploaded, Filtered(source.Pixels(), command.filter));
        }
        uploaded.source = command.texture.Shared();
        uploaded.revision = source.Revision();
        source.ReleasePixels();
    }
    uploaded.lastDrawn = frame;
    return uploaded.region;
}

void TextureCache::Upload(UploadedTexture& uploaded, const Bitmap& bitmap) {
    // A texture keeps its size, so that a new revision goes where the last one lay.
    if (uploaded.region.texture) {
        if (uploaded.shelf < 0) {
            UploadWhole(uploaded.texture.get(), bitmap);
        } else {
            UploadWithApron(uploaded.region.texture, uploaded.left,
                            shelves.at(static_cast<std::size_t>(uploaded.shelf)).top, bitmap);
        }
        return;
    }
    const int paddedWidth = bitmap.width + 2;
    const int paddedHeight = bitmap.height + 2;
    uploaded.pixels = static_cast<std::size_t>(bitmap.width) * bitmap.height;
    if (paddedWidth > PageSide || paddedHeight > LongestPacked) {
        uploaded.texture = CreateTexture(bitmap.width, bitmap.height);
        UploadWhole(uploaded.texture.get(), bitmap);
        uploaded.region = Region{uploaded.texture.get(), DrawList::Whole};
        return;
    }
    Shelf& shelf = ShelfFor(paddedWidth, paddedHeight, /*reclaimable=*/true);
    UploadWithApron(shelf.page, shelf.used, shelf.top, bitmap);
    uploaded.shelf = static_cast<int>(&shelf - shelves.data());
    uploaded.left = shelf.used;
    uploaded.region = Region{shelf.page, PageArea(shelf.used, shelf.top, bitmap)};
    shelf.used += paddedWidth;
    ++shelf.held;
}

void TextureCache::Pack(const Bitmap& bitmap, PackedSprite& packed, bool cuttable) {
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        return;
    }
    const bool opaque = std::all_of(bitmap.pixels.begin(), bitmap.pixels.end(),
                                    [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
    const int paddedWidth = bitmap.width + 2;
    const int paddedHeight = bitmap.height + 2;
    if (!FitsShelf(paddedWidth, paddedHeight)) {
        if (std::optional<SparsePicture> sparse = cuttable ? SparsePicture::From(bitmap) : std::nullopt) {
            PackSparse(bitmap, std::move(*sparse), packed);
            return;
        }
        PackAlone(bitmap, packed);
        packed.region->opaque = opaque;
        return;
    }
    Shelf& shelf = ShelfFor(paddedWidth, paddedHeight);
    UploadWithApron(shelf.page, shelf.used, shelf.top, bitmap);
    packed.shelfPixels = static_cast<std::size_t>(paddedWidth) * shelf.height;
    packed.region = Region{shelf.page, PageArea(shelf.used, shelf.top, bitmap), opaque};
    shelf.used += paddedWidth;
}

void TextureCache::PackAlone(const Bitmap& bitmap, PackedSprite& packed) {
    const int paddedWidth = bitmap.width + 2;
    const int paddedHeight = bitmap.height + 2;
    packed.own = CreateTexture(paddedWidth, paddedHeight);
    packed.ownPixels = static_cast<std::size_t>(paddedWidth) * paddedHeight;
    alonePixels += packed.ownPixels;
    UploadWithApron(packed.own.get(), 0, 0, bitmap);
    const float width = static_cast<float>(paddedWidth);
    const float height = static_cast<float>(paddedHeight);
    packed.region = Region{packed.own.get(), Rect{1 / width, 1 / height, (width - 2) / width, (height - 2) / height}};
}

void TextureCache::PackSparse(const Bitmap& bitmap, SparsePicture sparse, PackedSprite& packed) {
    packed.own = CreateTexture(sparse.StoredWidth(), sparse.StoredHeight());
    packed.ownPixels = static_cast<std::size_t>(sparse.StoredWidth()) * sparse.StoredHeight();
    alonePixels += packed.ownPixels;
    UploadWhole(packed.own.get(), sparse.Store(bitmap));
    packed.sparse = std::move(sparse);
    packed.region = Region{packed.own.get(), DrawList::Whole, false, &*packed.sparse};
}

std::size_t TextureCache::PagesWorth() const {
    return pages.size() + (alonePixels + PagePixels - 1) / PagePixels;
}

TextureCache::Shelf& TextureCache::ShelfFor(int width, int height, bool reclaimable) {
    const int shelfHeight = (height + ShelfRounding - 1) / ShelfRounding * ShelfRounding;
    for (Shelf& shelf : shelves) {
        if (shelf.reclaimable == reclaimable && shelf.height >= height && shelf.height <= shelfHeight * 3 / 2 &&
            shelf.used + width <= PageSide) {
            return shelf;
        }
    }
    int top = shelves.empty() ? PageSide : shelves.back().top + shelves.back().height;
    if (top + shelfHeight > PageSide) {
        pages.push_back(CreateTexture(PageSide, PageSide));
        top = 0;
    }
    return shelves.emplace_back(Shelf{pages.back().get(), top, shelfHeight, 0, reclaimable});
}

GpuTexture TextureCache::CreateTexture(int width, int height) const {
    GpuTexture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
                       SDL_DestroyTexture);
    if (!texture) {
        throw IoError(fmt::format("The graphics card refused a {} x {} texture: {}", width, height, SDL_GetError()));
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace brinehold
