#include "platform/render/TextureCache.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/core/Reports.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace brinehold {

namespace {

/// Small pages, since what a screen shows fills only part of a large one and the rest would be memory for nothing.
constexpr int PageSide = 1024;
/// No sprite is rasterised longer than this either way: every driver takes textures of this size.
constexpr int LongestSide = 2048;
/// A sprite longer than this either way gets a texture of its own: a shelf of its height would stay mostly empty, and
/// a tall backdrop would hold most of a page for itself.
constexpr int LongestPacked = PageSide / 2;
constexpr std::size_t LeastPageAllowance = 8;
constexpr int ShelfRounding = 16;
/// Sprites are rasterised at the interface's scale times a power of the square root of two; this is the least power.
constexpr int SmallestStep = -6;

float ScaleAt(int step, float screenScale) {
    return screenScale * std::exp2(static_cast<float>(step) / 2);
}

/// The first step that is at least as fine as `scale`, give or take a tenth, so that a pulse needs no second picture.
int StepFor(float scale, float screenScale) {
    const float exact = 2 * std::log2(scale / screenScale) - 0.3f;
    return exact > SmallestStep ? static_cast<int>(std::ceil(std::min(exact, 16.0f))) : SmallestStep;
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

/// Repeats the outermost pixels once more, so that smoothing never reaches a neighbour and tiles meet without a seam.
Bitmap WithApron(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int row = 0; row < padded.height; ++row) {
        const auto source = bitmap.pixels.begin() + std::clamp(row - 1, 0, bitmap.height - 1) * bitmap.width;
        std::copy_n(source, bitmap.width, &padded.At(1, row));
        padded.At(0, row) = padded.At(1, row);
        padded.At(padded.width - 1, row) = padded.At(padded.width - 2, row);
    }
    return padded;
}

void Upload(SDL_Texture* texture, int x, int y, const Bitmap& bitmap) {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.width * 4);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer(renderer), pageAllowance(LeastPageAllowance) {}

std::size_t TextureCache::Bytes() const {
    constexpr std::size_t BytesPerPixel = 4;
    std::size_t pixels = pages.size() * PageSide * PageSide + alonePixels;
    for (const auto& [key, uploaded] : textures) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(uploaded.texture.get(), nullptr, nullptr, &width, &height);
        pixels += static_cast<std::size_t>(width) * height;
    }
    return pixels * BytesPerPixel;
}

void TextureCache::BeginFrame(Vector2 screenSize) {
    std::erase_if(textures, [](const auto& entry) { return entry.second.source.expired(); });
    if (justEmptied) {
        // What one frame needs must fit with room to spare, or every frame would start again from nothing.
        pageAllowance = std::max(LeastPageAllowance, PagesWorth() * 2);
    }
    const float scale = std::min(screenSize.x / 1920, screenSize.y / 1080);
    justEmptied = PagesWorth() > pageAllowance || std::abs(scale / screenScale - 1) > 0.02f;
    if (justEmptied) {
        screenScale = scale;
        sprites.clear();
        shelves.clear();
        pages.clear();
        alone.clear();
        alonePixels = 0;
    }
}

std::optional<TextureCache::Region> TextureCache::Find(const DrawCommand& command) {
    return command.sprite ? FindSprite(command) : FindTexture(command);
}

std::optional<TextureCache::Region> TextureCache::FindSprite(const DrawCommand& command) {
    const Sprite& sprite = *command.sprite;
    const float finestScale = (LongestSide - 2) / std::max(sprite.size.x, sprite.size.y);
    const int step = StepFor(std::min(command.scale, finestScale), screenScale);
    const auto [entry, isNew] = sprites.try_emplace({&sprite, command.filter, step}, PackedSprite{command.sprite, {}});
    PackedSprite& packed = entry->second;
    if (isNew) {
        const float scale = std::min(ScaleAt(step, screenScale), finestScale);
        Guarded([&] { packed.region = Pack(Filtered(sprite.Rasterize(scale), command.filter)); });
    }
    return packed.region;
}

std::optional<TextureCache::Region> TextureCache::FindTexture(const DrawCommand& command) {
    const Texture& source = *command.texture;
    if (source.Pixels().pixels.empty()) {
        return std::nullopt;
    }
    UploadedTexture& uploaded = textures[{&source, command.filter}];
    if (!uploaded.texture || uploaded.revision != source.Revision()) {
        uploaded = {command.texture.Shared(), CreateTexture(source.Width(), source.Height()), source.Revision()};
        Upload(uploaded.texture.get(), 0, 0, Filtered(source.Pixels(), command.filter));
    }
    return Region{uploaded.texture.get(), DrawList::Whole};
}

TextureCache::Region TextureCache::Pack(const Bitmap& bitmap) {
    const Bitmap padded = WithApron(bitmap);
    if (padded.width > LongestPacked || padded.height > LongestPacked) {
        return PackAlone(padded);
    }
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    Upload(shelf.page, shelf.used, shelf.top, padded);
    const auto fraction = [](int pixels) { return static_cast<float>(pixels) / PageSide; };
    const Rect area{fraction(shelf.used + 1), fraction(shelf.top + 1), fraction(bitmap.width), fraction(bitmap.height)};
    shelf.used += padded.width;
    return {shelf.page, area};
}

TextureCache::Region TextureCache::PackAlone(const Bitmap& padded) {
    SDL_Texture* texture = alone.emplace_back(CreateTexture(padded.width, padded.height)).get();
    alonePixels += static_cast<std::size_t>(padded.width) * padded.height;
    Upload(texture, 0, 0, padded);
    const float width = static_cast<float>(padded.width);
    const float height = static_cast<float>(padded.height);
    return {texture, Rect{1 / width, 1 / height, (width - 2) / width, (height - 2) / height}};
}

std::size_t TextureCache::PagesWorth() const {
    constexpr std::size_t PagePixels = static_cast<std::size_t>(PageSide) * PageSide;
    return pages.size() + (alonePixels + PagePixels - 1) / PagePixels;
}

TextureCache::Shelf& TextureCache::ShelfFor(int width, int height) {
    const int shelfHeight = (height + ShelfRounding - 1) / ShelfRounding * ShelfRounding;
    for (Shelf& shelf : shelves) {
        if (shelf.height >= height && shelf.height <= shelfHeight * 3 / 2 && shelf.used + width <= PageSide) {
            return shelf;
        }
    }
    int top = shelves.empty() ? PageSide : shelves.back().top + shelves.back().height;
    if (top + shelfHeight > PageSide) {
        pages.push_back(CreateTexture(PageSide, PageSide));
        top = 0;
    }
    return shelves.emplace_back(Shelf{pages.back().get(), top, shelfHeight, 0});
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
