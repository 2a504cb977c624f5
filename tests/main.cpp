#include <cstdlib>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // Tests need neither a display nor a sound device, and must not use one that happens to be there.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
