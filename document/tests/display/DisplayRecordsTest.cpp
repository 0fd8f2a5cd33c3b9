/*
 * Checks the defaults, the stored byte layout and some behaviour of the display settings objects.
 * Expected records are written out by hand with Golden, compared with what Store produces and then
 * given to Load, so the same mistake made in both writing and reading still shows. A round trip
 * alone would miss a changed field order or width, which would make records already stored
 * unreadable. Records of older layouts are also built by hand, and shortened ones must throw. The
 * tests share no state, as each makes its own objects.
 */
#include "document/display/GLBackground.h"
#include "document/display/Light.h"
#include "document/display/Material.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "document/display/ShotGraphicsOptions.h"
#include "document/display/WorkingColorWrapper.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <array>

#include <set>

namespace
{

// ---- Light ----

TEST(LightRecord, DefaultsAreAnOffDirectionalLight)
{
    Light light;
    EXPECT_EQ(light.m_bOn, 0);
    EXPECT_EQ(light.m_ambientColor, RGB(10, 10, 10));
    // A COLORREF keeps red in its lowest byte, so this is red 100, green 150 and blue 150.
    EXPECT_EQ(light.m_specularColor, 0x969664u);
    // The three components form a vector of length 1, as their squares add up to about 1.
    EXPECT_NEAR(light.m_position.x, 0.346189, 1e-6);
    EXPECT_NEAR(light.m_position.y, 0.573576, 1e-6);
    EXPECT_NEAR(light.m_position.z, 0.742404, 1e-6);
    // The spot direction is the exact negative of the position, so the light looks from its place
    // back to the origin.
    EXPECT_EQ(light.m_spotDirection, Vector(-light.m_position.x, -light.m_position.y, -light.m_position.z));
    // In OpenGL a cutoff of 180 is the special value for no cone, so the light spreads in all
    // directions.
    EXPECT_EQ(light.m_dSpotCutoff, 180.0);
    EXPECT_EQ(light.m_dConstantAttenuation, 1.0);
}

TEST(LightRecord, GoldenBytes)
{
    // Neighbouring fields of the same width get different values, so swapping two of them changes
    // the bytes.
    Light light;
    light.m_bOn = 1;
    light.m_ambientColor = 0x010203;
    light.m_ambientAlpha = 4;
    light.m_diffuseColor = 0x050607;
    light.m_diffuseAlpha = 8;
    light.m_specularColor = 0x090A0B;
    light.m_specularAlpha = 12;
    light.m_dSpotExponent = 1.5;
    light.m_dSpotCutoff = 45.0;
    light.m_dConstantAttenuation = 2.0;
    light.m_dLinearAttenuation = 0.25;
    light.m_dQuadraticAttenuation = 0.125;
    light.m_position = Vector(1, 2, 3);
    light.m_spotDirection = Vector(-1, -2, -3);

    // The on flag takes a single byte here, and each colour is followed directly by its alpha
    // byte. With nothing padded the record has 1 + 1 + 3 * 5 + 11 * 8 = 105 bytes.
    RecordBytes expected = Golden()
                               .Byte(0)
                               .Byte(1)
                               .Dword(0x010203)
                               .Byte(4)
                               .Dword(0x050607)
                               .Byte(8)
                               .Dword(0x090A0B)
                               .Byte(12)
                               .Double(1.5)
                               .Double(45.0)
                               .Double(2.0)
                               .Double(0.25)
                               .Double(0.125)
                               .Double(1)
                               .Double(2)
                               .Double(3)
                               .Double(-1)
                               .Double(-2)
                               .Double(-3);
    EXPECT_EQ(Store(light), expected);

    Light read;
    Load(expected, read);
    EXPECT_EQ(read, light);
    // A record cut short must throw; returning normally would pass off a partly filled light as a
    // complete one.
    EXPECT_TRUE(EveryPrefixThrows<Light>(expected));
}

// ---- PresetView ----

PresetView SamplePresetView()
{
    // The fractions used here are exact in binary, so the tests can compare doubles for equality
    // after storing and scaling.
    PresetView view;
    view.m_strName = "Top";
    view.m_rotation = Vector(0, -90, 12.5);
    view.m_bRestoreZoom = 1;
    view.m_nWindowWidth = 1000;
    view.m_nWindowHeight = 500;
    view.m_viewScale = 12.75;
    view.m_viewCenter = Vector2D(3.5, -4.25);
    view.m_hasDisplayMode = 1;
    view.m_displayMode = 2;
    return view;
}

TEST(PresetViewRecord, GoldenBytes)
{
    PresetView view = SamplePresetView();
    // The rotation comes last in the record, behind the zoom block and the display mode, although
    // it is one of the first fields set in the sample. The display mode's flag takes an Int, the
    // mode itself one byte.
    RecordBytes expected = Golden()
                               .Byte(2)
                               .String("Top")
                               .Int(1)
                               .Int(1000)
                               .Int(500)
                               .Double(12.75)
                               .Double(3.5)
                               .Double(-4.25)
                               .Int(1)
                               .Byte(2)
                               .Double(0)
                               .Double(-90)
                               .Double(12.5);
    EXPECT_EQ(Store(view), expected);

    PresetView read;
    Load(expected, read);
    EXPECT_EQ(read, view);
    EXPECT_TRUE(EveryPrefixThrows<PresetView>(expected));
}

TEST(PresetViewRecord, OlderVersionsKeepTheDefaultsOfWhatTheyLack)
{
    PresetView defaults;
    struct Case {
        const char* name;
        RecordBytes bytes;
        bool hasZoom;
        bool hasDisplayMode;
    };
    // Version 1 puts the zoom block between the name and the rotation, and version 2 adds the
    // display mode after that block. The rotation stays at the end, so a reader that misjudges the
    // version takes other fields for it.
    const Case cases[] = {
        {"version 0: name and rotation", Golden().Byte(0).String("Old").Double(1).Double(2).Double(3), false, false},
        {"version 1: no display mode",
         Golden()
             .Byte(1)
             .String("Old")
             .Int(1)
             .Int(640)
             .Int(480)
             .Double(7.0)
             .Double(1)
             .Double(2)
             .Double(1)
             .Double(2)
             .Double(3),
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PresetView read;
        read.m_hasDisplayMode = 1; // must stay as it was when the record lacks it
        read.m_displayMode = 7;
        Load(c.bytes, read);
        EXPECT_EQ(read.m_strName, CString("Old"));
        EXPECT_EQ(read.m_rotation, Vector(1, 2, 3));
        // A version 0 record has no zoom block, so those fields must equal those of a newly made
        // view.
        if (c.hasZoom) {
            EXPECT_EQ(read.m_bRestoreZoom, 1);
            EXPECT_EQ(read.m_nWindowWidth, 640);
            EXPECT_EQ(read.m_nWindowHeight, 480);
            EXPECT_EQ(read.m_viewScale, 7.0);
        } else {
            EXPECT_EQ(read.m_bRestoreZoom, defaults.m_bRestoreZoom);
            EXPECT_EQ(read.m_viewScale, 50.0);
        }
        EXPECT_EQ(read.m_hasDisplayMode, 1);
        EXPECT_EQ(read.m_displayMode, 7);
    }
}

TEST(PresetViewRecord, WindowSizeCutInsideItsBlockIsAnEndOfFile)
{
    // The width is complete, but the height has only two of its four bytes, so the data ends in
    // the middle of a value and not between two fields.
    RecordBytes cut = Golden().Byte(1).String("V").Int(0).Int(640).Word(480);
    // The exception is caught by hand because its cause matters too: EXPECT_THROW would check only
    // the type.
    try {
        LoadRecord(cut, [](CArchive& ar) {
            PresetView view;
            view.Serialize(ar);
        });
        FAIL() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
}

TEST(PresetViewRecord, ScaleUnitsKeepsThePicture)
{
    PresetView view = SamplePresetView();
    // The centre is multiplied by the factor and the scale divided by it: 3.5 becomes 7 and 12.75
    // becomes 6.375. Their product stays 44.625, so the picture does not shift.
    view.ScaleUnits(2.0);
    EXPECT_EQ(view.m_viewCenter, Vector2D(7.0, -8.5));
    EXPECT_EQ(view.m_viewScale, 12.75 / 2);
    // A factor of zero must leave the scale as it is, since dividing by it would give no usable
    // value.
    view.ScaleUnits(0.0);
    EXPECT_EQ(view.m_viewScale, 12.75 / 2);
}

TEST(PresetViewArrayRecord, RoundTripAppendsCopiesAfterHeldViews)
{
    PresetViewArray stored;
    PresetView first = SamplePresetView();
    PresetView second;
    second.m_strName = "Front";
    stored.AddCopy(first);
    stored.AddCopy(second);
    RecordBytes bytes = Store(stored);
    EXPECT_EQ(bytes[0], 0); // the array's own version byte

    PresetViewArray read;
    PresetView held;
    held.m_strName = "Held";
    // The array already holds a view before loading. The loaded ones must follow it, so "Held"
    // stays at index 0 and the stored views get 1 and 2.
    read.AddCopy(held);
    Load(bytes, read);
    ASSERT_EQ(read.GetSize(), 3);
    EXPECT_EQ(read.GetAt(0)->m_strName, CString("Held"));
    EXPECT_EQ(*read.GetAt(1), first);
    EXPECT_EQ(*read.GetAt(2), second);
    // The index equal to the size is the first invalid one, and it throws instead of returning a
    // pointer.
    EXPECT_THROW(read.GetAt(3), CInvalidArgException);
    EXPECT_TRUE(EveryPrefixThrows<PresetViewArray>(bytes));
}

TEST(PresetViewArrayRecord, TheSameViewTwiceIsRefused)
{
    // A back-reference would give one view two owners.
    PresetView view;
    // The record is written by hand in the array's own layout of version byte, count and objects,
    // because AddCopy would make two separate views out of one.
    RecordBytes bytes = StoreRecord([&](CArchive& ar) {
        ar << BYTE(0);
        ar.WriteCount(2);
        ar.WriteObject(&view);
        ar.WriteObject(&view);
    });
    PresetViewArray read;
    EXPECT_THROW(LoadRecord(bytes, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException);
    // Not even the first view, which was readable, may stay in the array after the refusal.
    EXPECT_EQ(read.GetSize(), 0);
}

// ---- WorkingColorWrapper ----

TEST(WorkingColorRecord, PaletteHoldsTheTwentyFourNonGreyColours)
{
    WorkingColorWrapper wrapper;
    const auto& colors = wrapper.GetPalette().GetColors();
    // Three levels for each of three channels make 27 colours. Taking away the three greys, where
    // all channels are equal, leaves 24.
    ASSERT_EQ(colors.GetSize(), 24u);
    std::set<COLORREF> distinct;
    for (unsigned long i = 0; i < colors.GetSize(); ++i) {
        const ObjectColor& c = colors[i];
        for (int channel : {c.GetRed(), c.GetGreen(), c.GetBlue()})
            EXPECT_TRUE(channel == 0 || channel == 128 || channel == 255);
        EXPECT_FALSE(c.GetRed() == c.GetGreen() && c.GetGreen() == c.GetBlue());
        distinct.insert(c.GetColorRef());
    }
    // The set drops duplicates, so 24 entries prove that no colour occurs twice.
    EXPECT_EQ(distinct.size(), 24u);
    // The value 255 fills only the lowest byte of a COLORREF, which is pure red.
    EXPECT_EQ(wrapper.GetWorkingColor().GetColorRef(), 255u);
    EXPECT_EQ(wrapper.GetAutoAdvance(), 1);
}

TEST(WorkingColorRecord, GetNextColorWrapsAfterTheLast)
{
    WorkingColorPalette palette;
    // A palette has no colours until Generate is called, so asking for the next one throws.
    EXPECT_THROW(palette.GetNextColor(), CInvalidArgException);
    palette.Generate();
    ObjectColor first = palette.GetNextColor();
    // The loop starts at 1 because the first colour is already taken. It uses up the other 23, so
    // the call after it is the 25th and has to start again.
    for (int i = 1; i < 24; ++i)
        palette.GetNextColor();
    EXPECT_TRUE(palette.GetNextColor() == first);
}

TEST(WorkingColorRecord, GoldenBytesAndRoundTrip)
{
    WorkingColorWrapper wrapper;
    wrapper.SetAutoAdvance(0);
    wrapper.SetColor(ObjectColor(1, 2, 3));
    // The 24 palette colours are not part of the record. They are nevertheless present after
    // loading, as the size check below shows.
    RecordBytes expected = Golden().Byte(1).Int(0).Byte(0).Byte(0).Dword(RGB(1, 2, 3));
    EXPECT_EQ(Store(wrapper), expected);

    WorkingColorWrapper read;
    Load(expected, read);
    EXPECT_EQ(read.GetAutoAdvance(), 0);
    EXPECT_EQ(read.GetWorkingColor().GetColorRef(), RGB(1, 2, 3));
    EXPECT_EQ(read.GetPalette().GetColors().GetSize(), 24u);
    EXPECT_TRUE(EveryPrefixThrows<WorkingColorWrapper>(expected));
}

TEST(WorkingColorRecord, VersionZeroHasNoPaletteRecord)
{
    WorkingColorWrapper read;
    // This record has one byte less before the colour than version 1. A reader that expected both
    // bytes would take the first byte of the colour for the second one and end up with a wrong
    // colour.
    Load(Golden().Byte(0).Int(1).Byte(5).Dword(RGB(9, 8, 7)), read);
    EXPECT_EQ(read.GetWorkingColor().GetColorRef(), RGB(9, 8, 7));
}

// ---- Background, material, shot graphics ----

TEST(GLBackgroundRecord, DefaultsAndGoldenBytes)
{
    GLBackground background;
    EXPECT_EQ(background.m_bSolid, 0);
    EXPECT_EQ(background.m_bVertical, 1);
    EXPECT_EQ(background.m_startColor, 0xB46464u);
    EXPECT_EQ(background.m_endColor, 0xFFD2D2u);
    EXPECT_EQ(background.m_highlightColor, 0xFFFFFFu);
    // The two flags are stored as full Ints, unlike the light's one-byte flag. The Dword 0 after
    // them is the one value not checked above.
    RecordBytes expected = Golden().Byte(0).Int(0).Int(1).Dword(0).Dword(0xB46464).Dword(0xFFD2D2).Dword(0xFFFFFF);
    EXPECT_EQ(Store(background), expected);
    EXPECT_TRUE(EveryPrefixThrows<GLBackground>(expected));
}

TEST(DisplayRecords, AMaterialGoesToOpenGLAsChannelsOver255)
{
    // The channel values are chosen to give simple fractions: 51 / 255 is 0.2, 102 / 255 is 0.4
    // and 153 / 255 is 0.6.
    Material material;
    material.m_diffuseColor = RGB(255, 51, 0);
    material.m_diffuseAlpha = 102;
    material.m_specularColor = RGB(0, 255, 0);
    material.m_specularAlpha = 0;
    material.m_shininess = 30;
    material.m_emissionColor = RGB(0, 0, 153);
    const GLMaterialArrays gl = material.ToGLArrays();
    // EXPECT_FLOAT_EQ allows a few units in the last place, which a quotient such as 51 / 255
    // needs in float.
    const auto expect4 = [](const float* actual, std::array<double, 4> expected, const char* what) {
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(actual[i], float(expected[size_t(i)])) << what << " " << i;
    };
    expect4(gl.ambientAndDiffuse, {1.0, 0.2, 0.0, 0.4}, "ambient and diffuse");
    expect4(gl.specular, {0.0, 1.0, 0.0, 0.0}, "specular");
    // The shininess is passed on unscaled; only colours and alphas are divided by 255.
    EXPECT_FLOAT_EQ(gl.shininess, 30.0f);
    // The test sets no emission alpha, so the 1.0 comes from a default of 255.
    expect4(gl.emission, {0.0, 0.0, 0.6, 1.0}, "emission");
}

TEST(DisplayRecords, RoundTripOfChangedValues)
{
    {
        GLBackground stored;
        stored.m_bSolid = 1;
        stored.m_solidColor = 0x123456;
        stored.m_highlightColor = 0xABCDEF;
        GLBackground read;
        // Loading goes into a new object, so a field missing from the record would keep its
        // default and break the comparison.
        Load(Store(stored), read);
        EXPECT_EQ(read, stored);
    }
    {
        Material stored;
        // With blue in the third byte, this default is pure blue.
        EXPECT_EQ(stored.m_diffuseColor, 0xFF0000u);
        EXPECT_EQ(stored.m_shininess, 75);
        stored.m_strName = "Housing";
        stored.m_diffuseColor = 0x00FF00;
        stored.m_diffuseAlpha = 10;
        stored.m_specularAlpha = 20;
        stored.m_shininess = 30;
        stored.m_emissionColor = 0x010101;
        stored.m_emissionAlpha = 40;
        RecordBytes bytes = Store(stored);
        Material read;
        Load(bytes, read);
        EXPECT_EQ(read, stored);
        EXPECT_TRUE(EveryPrefixThrows<Material>(bytes));
    }
    {
        ShotGraphicsOptions stored;
        stored.m_dDefaultLength = 12.5;
        stored.m_nMode = ShotGraphicsOptions::inactiveOnly;
        stored.m_activeColor = 1;
        stored.m_inactiveColor = 2;
        stored.m_currentColor = 3;
        RecordBytes bytes = Store(stored);
        // The mode is stored as the number of its enumerator, 3 for inactiveOnly. Renumbering the
        // enumeration would change the meaning of records already stored.
        EXPECT_EQ(bytes, Golden().Byte(0).Double(12.5).Int(3).Dword(1).Dword(2).Dword(3).bytes());
        ShotGraphicsOptions read;
        Load(bytes, read);
        // The query has to follow from the loaded mode, since the object being read was never
        // given one directly.
        EXPECT_TRUE(read.IsInactiveOnly());
        EXPECT_EQ(read.m_dDefaultLength, 12.5);
        EXPECT_EQ(read.m_currentColor, 3u);
        EXPECT_TRUE(EveryPrefixThrows<ShotGraphicsOptions>(bytes));
    }
}

} // namespace
