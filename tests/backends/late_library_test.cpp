// A library opened at first use says why it cannot serve, rather than
// handing out a null function to call.
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/late_library.h"

using engine::sdl::LateLibrary;

namespace {

TEST(LateLibrary, FindsWhatItHasAndNamesWhatItLacks) {
    struct Case {
        const char* soname;
        const char* function;
        bool found;
        const char* why;  // a part of the reason, when not found
    };
    const Case cases[] = {
        {"libSDL2_mixer-2.0.so.0", "Mix_OpenAudio", true, ""},
        {"libSDL2_image-2.0.so.0", "IMG_Load", true, ""},
        {"libSDL2_mixer-2.0.so.0", "Mix_NoSuchFunction", false, "libSDL2_mixer-2.0.so.0 has no Mix_NoSuchFunction"},
        {"libstyleduel-no-such-library.so.0", "Mix_OpenAudio", false, "libstyleduel-no-such-library.so.0"},
    };
    for (const Case& c : cases) {
        LateLibrary library(c.soname);
        void (*f)() = nullptr;
        library.find(c.function, f);
        EXPECT_EQ(f != nullptr, c.found) << c.soname << " " << c.function;
        EXPECT_EQ(library.why().empty(), c.found) << library.why();
        EXPECT_NE(library.why().find(c.why), std::string::npos) << library.why();
    }
}

}  // namespace
