/*
 * Checks how a sprite is looked up through a list of atlases and how a resizer changes an icon's
 * size. The first test takes one service from its uninitialised state to a hit and then a miss,
 * and each failed lookup must leave exactly one report.
 */
#include "app/base/sprites/SpriteAtlasService.h"

#include "data/records/equipment/EquipmentData.h"
#include "platform/render/Sprites.h"
#include "support/platform/WidgetTest.h"

namespace brinehold {
namespace {

using SpriteAtlasServiceTest = WidgetTest;

TEST_F(SpriteAtlasServiceTest, TheEarlierAtlasWinsAndWhatIsMissingIsReported) {
    const auto atlasWithIcon = [] {
        const auto atlas = MakeRef<SpriteAtlas>();
        atlas->sprites["ui_icon_blast_weapon"] = MakeRef<Sprite>();
        return atlas;
    };
    SpriteAtlasService service;
    EXPECT_FALSE(service.GetSprite("ui_icon_blast_weapon"));
    EXPECT_EQ(reports.Take("is not initialized for sprite ui_icon_blast_weapon."), 1);

    const Ref<SpriteAtlas> first = atlasWithIcon();
    // The empty atlas in front must be passed over. Comparing with the sprite of `first` also
    // rules out the third atlas, which holds another sprite under the same id.
    service.InitializeSpriteAtlases({MakeRef<SpriteAtlas>(), first, atlasWithIcon()});
    EquipmentData cannon;
    cannon.specialty = EquipmentSpecialtyType::Blast;
    cannon.type = EquipmentType::Weapon;
    EXPECT_EQ(service.GetEquipmentRpsTypeIcon(cannon), first->GetSprite("ui_icon_blast_weapon"));
    EXPECT_FALSE(service.GetSprite("kraken"));
    EXPECT_EQ(reports.Take("could not find sprite with id kraken."), 1);
}

TEST_F(SpriteAtlasServiceTest, AResizerForcesOnlyTheSidesThatItIsGiven) {
    Show(R"(<box name="icon" size="40 50"><UISpriteResizer width="120"/></box>)");
    // The given width replaces 40 with 120, and the height keeps its 50.
    EXPECT_EQ(Get("icon").Size(), (Vector2{120, 50}));
}

}  // namespace
}  // namespace brinehold
