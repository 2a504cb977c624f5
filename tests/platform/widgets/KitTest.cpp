/*
 * Shows two sampler screens in windows of three shapes and checks that no content overflows and
 * that something is drawn.
 */
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/scene/Templates.h"
#include "support/platform/WidgetTest.h"

namespace brinehold {
namespace {

using KitTest = WidgetTest;

TEST_F(KitTest, TheSamplersFitAndDrawInWindowsOfEveryShape) {
    for (const char* address : {"kit/hud_sampler", "kit/screen_sampler"}) {
        canvas = Templates::Instantiate(address);
        // The widest shape and the nearly square one squeeze the layout in different directions.
        for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(2520, 1080)}) {
            Screen::Resize(width, height);
            StepFrames();
            EXPECT_THAT(Overflowing(), testing::IsEmpty()) << address << " at " << width << "x" << height;
            EXPECT_FALSE(Graphics::Compose().Commands().empty());
        }
        // Removed before the next sampler, so that each is judged alone.
        canvas->Destroy();
    }
}

}  // namespace
}  // namespace brinehold
