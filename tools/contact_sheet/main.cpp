/*
 * Draws the sprites of one SVG file onto a single PNG page, each under its name and with its pivot
 * marked if that is off centre. ReadSprites collects them, and LayOut places them below y = 0,
 * since the page's height is known only once the last row is full. WriteContactSheet then measures
 * the cards, and DrawCard lifts each one by that height. The y axis points up throughout.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Application.h"
#include "platform/device/Files.h"
#include "platform/render/Display.h"
#include "platform/render/Texture.h"
#include "platform/render/art/AtlasReader.h"

namespace brinehold {

namespace {

constexpr float PageWidth = 1600;
constexpr float Gap = 10;
constexpr float LabelHeight = 20;
// An estimate that only reserves room: a name of 20 letters makes its card at least 140 wide,
// however small the picture is.
constexpr float LetterWidth = 7;
constexpr float LargestPicture = 480;

// A sprite with its places on the page. Both rectangles have negative y until DrawCard lifts its
// copy.
struct Card {
    Ref<Sprite> sprite;
    Rect picture;
    Rect label;
};

/// The sprites of the file in the order in which it lists them, read among the game's other sheets.
std::vector<Ref<Sprite>> ReadSprites(const std::filesystem::path& path) {
    const std::string text = Files::Read(path);
    std::vector<ArtFile> files = LoadArtFiles();
    // The file is recognised by its text, so it does not matter by which path it was given. A file
    // that is not among the game's own is put in front of them.
    auto own = std::find_if(files.begin(), files.end(), [&](const ArtFile& file) { return file.text == text; });
    if (own == files.end()) {
        own = files.insert(files.begin(), {path.string(), text});
    }
    const Ref<SpriteAtlas> atlas = ReadAtlases(files).at(own - files.begin());
    std::vector<Ref<Sprite>> sprites;
    for (const auto& [name, sprite] : atlas->sprites) {
        sprite->Rasterize(0.1f);
        sprites.push_back(sprite);
    }
    // The quotes keep a name from matching a longer one that begins with it. A name that is not
    // found gives npos, the largest position, and sorts last.
    const auto place = [&](const Ref<Sprite>& sprite) { return text.find(fmt::format("id=\"{}\"", sprite->name)); };
    std::sort(sprites.begin(), sprites.end(), [&](const auto& a, const auto& b) { return place(a) < place(b); });
    return sprites;
}

/// Flows the cards into rows that run down from y = 0.
std::vector<Card> LayOut(const std::vector<Ref<Sprite>>& sprites) {
    std::vector<Card> cards;
    Vector2 corner{Gap, -Gap};
    float rowHeight = 0;
    for (const Ref<Sprite>& sprite : sprites) {
        // Large pictures shrink and small ones keep their size: 960 x 240 becomes 480 x 120.
        const Vector2 size = sprite->size * std::min(1.0f, LargestPicture / std::max(sprite->size.x, sprite->size.y));
        const float width = std::ceil(std::max(size.x, LetterWidth * static_cast<float>(sprite->name.size())));
        // A new row starts below the tallest card of the row just finished.
        if (corner.x + width > PageWidth) {
            corner = {Gap, corner.y - rowHeight - Gap};
            rowHeight = 0;
        }
        // The corner is the card's upper left. For the first card, at y = -10, the label covers
        // -30 to -10, and a picture 100 high reaches down to -130.
        const Rect label{corner.x, corner.y - LabelHeight, width, LabelHeight};
        cards.push_back({sprite, {std::floor(label.Center().x - size.x / 2), label.y - size.y, size.x, size.y}, label});
        rowHeight = std::max(rowHeight, std::ceil(size.y) + LabelHeight);
        corner.x += width + Gap;
    }
    return cards;
}

// Sets the name as a small SVG of its own. Its view box is as large as the label's rectangle, so
// it is rasterized at scale 1.
Ref<Sprite> MakeLabel(const Card& card) {
    const std::string text = fmt::format(R"(<svg><symbol id="label" viewBox="0 0 {} {}"><text x="{}" y="14" fill="white"
        font-family="sans-serif" font-size="12" text-anchor="middle">{}</text></symbol></svg>)",
                                         card.label.width, LabelHeight, card.label.width / 2, card.sprite->name);
    return ReadAtlases({{"label", text}}).front()->GetSprite("label");
}

void DrawCard(DrawList& list, Card card, float pageHeight) {
    card.picture.y += pageHeight;
    card.label.y += pageHeight;
    const Quad picture = Quad::FromRect(card.picture);
    list.AddSolid(picture, Color::FromRgb(0x8FB8A8));
    // The sprite is rasterized at the scale at which it is shown, 0.5 for one that shrank from 960
    // to 480, so the texture needs no further scaling.
    list.AddTexture(MakeRef<Texture>(card.sprite->Rasterize(card.picture.width / card.sprite->size.x)), picture);
    list.AddTexture(MakeRef<Texture>(MakeLabel(card)->Rasterize(1)), Quad::FromRect(card.label));
    if (card.sprite->pivot != Vector2{0.5f, 0.5f}) {
        const Vector2 pivot = picture.At(card.sprite->pivot.x, card.sprite->pivot.y);
        list.AddSolid(Quad::FromRect(Rect::FromCenter(pivot, {3, 3})), Color::Magenta);
    }
}

void WriteContactSheet(const std::filesystem::path& input, const std::filesystem::path& output) {
    const std::vector<Card> cards = LayOut(ReadSprites(input));
    // Starting from Gap gives a file without sprites a page too. A lowest picture at y = -130
    // makes the page 140 high and ends up one gap above its lower edge.
    float pageHeight = Gap;
    for (const Card& card : cards) {
        pageHeight = std::max(pageHeight, std::ceil(Gap - card.picture.y));
    }
    DrawList list({PageWidth, pageHeight});
    list.AddSolid(Quad::FromRect(list.Clip()), Color::FromRgb(0x27384A));
    for (const Card& card : cards) {
        DrawCard(list, card, pageHeight);
    }
    Files::Write(std::filesystem::absolute(output), Display::OpenOffscreen()->Capture(list).ToPng());
}

}  // namespace

}  // namespace brinehold

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Usage: tools/sheet FILE.svg OUT.png\n", stderr);
        return 2;
    }
    try {
        // Nothing uses the name, but the object has to live until the sheet is written.
        const brinehold::Application application;
        brinehold::WriteContactSheet(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "sheet: {}\n", error.what());
        return 1;
    }
}
