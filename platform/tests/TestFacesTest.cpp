// The tests draw with one font set whatever the machine has installed: fontconfig lists only the faces
// of the build's dependencies to a test executable.
#include "testsupport/fonts/TestFaces.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(TestFaces, FontconfigListsOnlyTheFacesOfTheTestsFontSet)
{
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    ASSERT_NE(fonts, nullptr);
    EXPECT_GT(fonts->nfont, 0) << "DejaVu Sans is a dependency of the build";
    bool dejaVu = false;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        ASSERT_EQ(FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file), FcResultMatch);
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
            dejaVu |= std::string(reinterpret_cast<const char*>(family)) == "DejaVu Sans";
        const std::string path(reinterpret_cast<const char*>(file));
        bool inTheSet = false;
        for (const std::string& folder : test_faces::Folders())
            inTheSet |= path.rfind(folder + "/", 0) == 0;
        EXPECT_TRUE(inTheSet) << path;
    }
    EXPECT_TRUE(dejaVu);
    FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
}

// What a Windows face the program names is drawn with comes from that set, whatever else the machine
// holds: a face metric-compatible with Arial that some packages install is not taken.
TEST(TestFaces, TheWindowsFacesAreMatchedWithinTheSet)
{
    for (const char* face : {"Arial", "Lucida Sans Unicode", "MS Sans Serif", "Courier New", "Times New Roman"}) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        ASSERT_NE(match, nullptr) << face;
        FcChar8* file = nullptr;
        ASSERT_EQ(FcPatternGetString(match, FC_FILE, 0, &file), FcResultMatch);
        const std::string path(reinterpret_cast<const char*>(file));
        EXPECT_EQ(path.rfind(test_faces::Folders().front() + "/", 0), 0u) << face << ": " << path;
        FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
}

} // namespace
