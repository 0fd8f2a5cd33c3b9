// The markups of a translator model as annotations, against the stand-in translator's markup model
// (its markups are listed in tools/fake_catia_translator/FakeCatiaTranslator.cpp).
#include "cad/DCADImportOptions.h"
#include "cad/catia/TTFTools.h"
#include "cad/catia/TTFTrace.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/files/CADFlags.h"
#include "gdt/GDTSymbolFont.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/annotations/AnnotateText.h"
#include "gdt/annotations/AnnotationGDTComposite.h"
#include "gdt/annotations/CharacteristicAnnotations.h"
#include "gdt/annotations/DimensionAnnotations.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "platform/ui/CWinApp.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "testsupport/app/FaceIds.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr const char* kMarkupTranslatorFolder = VELTRANE_TRANSLATORS_DIR;
const CString kDiameterSign = GDTSymbolChar(226);
const CString kMaximumMaterial = GDTSymbolChar(246);

class CatiaMarkups : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.SetRegistryKey("Brackwater");
        app.WriteProfileString("Translators", "CATIATranslatorFolder", kMarkupTranslatorFolder);
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = 2; // millimetres, as the model
    }

    // An unattended import (annotations on); the trace it wrote.
    std::string Import()
    {
        const std::string path = folder / "part.CATPart";
        ScratchFolder::Write(path, "FAKE-CATIA\n");
        ui.AnswerMessageBox(IDOK, "Entity Type 1000999 not processed");
        ui.AnswerMessageBox(IDOK, "Validate Brep Issue");
        testing::internal::CaptureStdout();
        const int result = doc.ImportNativeCADFile(path.c_str(), true, 3);
        std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, 1);
        return trace;
    }
    CollectionAnnotations& Annotations() { return doc.GetDatabase().GetActiveCollection()->GetAnnotations(); }
    template <class T = Annotation> T* Find(const char* name)
    {
        for (unsigned long i = 0; i < Annotations().GetSize(); ++i)
            if (Annotations()[i].GetAnnotationName() == name)
                return dynamic_cast<T*>(&Annotations()[i]);
        return nullptr;
    }

    ScratchFolder folder{true};
    CWinApp app{"Veltrane"};
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    MainWindowOnDocument mainWindow{app, doc};
};

void ExpectNear(const Vector& actual, const Vector& expected)
{
    EXPECT_LT((actual - expected).Length(), 1e-9) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(CatiaMarkups, LengthDimensionTakesValuesTextsPlacementFacesAndLeaders)
{
    Import();
    auto* dimension = Find<AnnotateTTFLengthDim>("Length.1<Length Dimension>");
    ASSERT_NE(dimension, nullptr);
    EXPECT_EQ(dimension->GetAnnotationType(), 1002); // neither angle nor diameter
    EXPECT_DOUBLE_EQ(dimension->m_nominalValue, 10.0);
    EXPECT_DOUBLE_EQ(dimension->m_upperDeviation, 0.1);
    EXPECT_DOUBLE_EQ(dimension->m_lowerDeviation, -0.05);
    EXPECT_EQ(dimension->m_decimalPlaces, 2);
    EXPECT_EQ(dimension->m_nominalText, "10.00");
    EXPECT_EQ(dimension->m_upperDeviationText, "+0.10");
    EXPECT_EQ(dimension->m_lowerDeviationText, "-0.05");
    EXPECT_EQ(dimension->m_lowerLimitText, "9.95");
    EXPECT_EQ(dimension->m_upperLimitText, "10.10");
    // Value texts 1 to 4 become the third, fourth, first and second extra text, symbols converted.
    EXPECT_EQ(dimension->m_prefixText, kDiameterSign);
    EXPECT_EQ(dimension->m_suffixText, "S");
    EXPECT_EQ(dimension->m_modifierText, "above");
    EXPECT_EQ(dimension->m_textBelow, "below");
    EXPECT_NEAR(dimension->m_textHeight, 0.35 * 28.57143, 1e-9);
    // The second simple format of its combinate tolerance cannot be read.
    EXPECT_EQ(dimension->m_toleranceFormat, 0);
    EXPECT_EQ(dimension->m_anchorPointType, 3);

    // The owner view's plane axes (0, 2, 0) and (-3, 0, 0), normalised; the position is the origin.
    Vector x, y, z;
    dimension->m_placement.GetAxes(x, y, z);
    ExpectNear(x, Vector(0, 1, 0));
    ExpectNear(y, Vector(-1, 0, 0));
    ExpectNear(z, Vector(0, 0, 1));
    ExpectNear(dimension->m_placement.GetTranslation(), Vector(5, 0, 0));

    // Faces 42 and 44 of the looping link chain (43 is no face) are the bracket's bottom and side
    // faces, and follow them when the new faces get the job's numbers.
    const IwBrep* bracket = nullptr;
    std::vector<unsigned> bracketIds;
    CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    for (unsigned long b = 0; b < blobs.GetSize(); ++b)
        if (auto* surface = dynamic_cast<TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b));
            surface && surface->GetName() == "Bracket") {
            bracket = surface->GetBrep();
            bracketIds = FaceIdsOf(*surface);
        }
    ASSERT_NE(bracket, nullptr);
    ASSERT_EQ(bracketIds.size(), 3u);
    unsigned bottom = 0, side = 0;
    for (int f = 0; f < 3; ++f) {
        const IwExtent3d box = bracket->CalculateFaceBoundingBox(f);
        if (box.max.z < 1e-6)
            bottom = bracketIds[size_t(f)];
        else if (box.min.x > 10 - 1e-6)
            side = bracketIds[size_t(f)];
    }
    ASSERT_EQ(dimension->m_faceIds.GetSize(), 2);
    EXPECT_EQ(dimension->m_faceIds[0], bottom);
    EXPECT_EQ(dimension->m_faceIds[1], side);
    EXPECT_NE(bottom, side);

    // Both leaders' points in order, each leader once although their chain loops (the last point in
    // its plane at (0, 0, 5) turned by 90 degrees), then the point that placing the dimension adds.
    ASSERT_EQ(dimension->m_leaderPoints.GetSize(), 5);
    ExpectNear(dimension->m_leaderPoints[0], Vector(1, 0, 0));
    ExpectNear(dimension->m_leaderPoints[1], Vector(2, 0, 0));
    ExpectNear(dimension->m_leaderPoints[2], Vector(3, 0, 0));
    ExpectNear(dimension->m_leaderPoints[3], Vector(-2, 1, 5));
    ExpectNear(dimension->m_leaderPoints[4], Vector(5, 0, 0));
}

TEST_F(CatiaMarkups, DimensionKindsUnitsAndTolerances)
{
    Import();
    EXPECT_EQ(Find("Empty.1<Length Dimension>"), nullptr); // no main value
    struct Case
    {
        const char* name;
        int type;
        double nominal, upper;
        int precision, toleranceFormat;
        const char* nominalText;
    };
    const Case cases[] = {
        // pi/2 radians at a step of 1 (precision 1), no tolerance format: angles show none.
        {"Angle.1<Angular Dimension>", 1004, 90.0, 0.0, 1, 0, "90.0"},
        // 25.4 of unit code 2 in a millimetre job; length dimensions keep their plus/minus form.
        {"Hole.1<Diameter Dimension>", 1003, 25.4, 0.254, 4, 2, "25.4000"},
        // A unit the import does not convert is taken as it is.
        {"Feet.1<Length Dimension>", 1002, 4.0, 0.5, 1, 2, "4.0"},
        // A textual value keeps no numbers or texts, but its tolerance format still decides.
        {"Text.1<Length Dimension>", 1002, 0.0, 0.0, 0, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* dimension = Find<AnnotateTTFLengthDim>(c.name);
        ASSERT_NE(dimension, nullptr);
        EXPECT_EQ(dimension->GetAnnotationType(), c.type);
        EXPECT_NEAR(dimension->m_nominalValue, c.nominal, 1e-9);
        EXPECT_NEAR(dimension->m_upperDeviation, c.upper, 1e-9);
        EXPECT_EQ(dimension->m_decimalPlaces, c.precision);
        EXPECT_EQ(dimension->m_toleranceFormat, c.toleranceFormat);
        EXPECT_EQ(dimension->m_nominalText, c.nominalText);
        // Without a readable markup record the placement stays the working frame's.
        EXPECT_TRUE(dimension->m_placement.IsIdentity());
        EXPECT_EQ(dimension->m_leaderPoints.GetSize(), 0);
    }
}

TEST_F(CatiaMarkups, InchValuesFollowTheJobUnit)
{
    doc.m_nUnits = 4; // inches
    Import();
    auto* hole = Find<AnnotateTTFLengthDim>("Hole.1<Diameter Dimension>");
    ASSERT_NE(hole, nullptr);
    EXPECT_NEAR(hole->m_nominalValue, 1.0, 1e-12);
    EXPECT_NEAR(hole->m_upperDeviation, 0.01, 1e-12);
    // Millimetre model lengths shrink to inches; the nominal of a unit code 1 value does not.
    auto* length = Find<AnnotateTTFLengthDim>("Length.1<Length Dimension>");
    ASSERT_NE(length, nullptr);
    EXPECT_DOUBLE_EQ(length->m_nominalValue, 10.0);
    ExpectNear(length->m_placement.GetTranslation(), Vector(5, 0, 0) / 25.4);
}

TEST_F(CatiaMarkups, DatumsAreNamedByKindAndShownLabel)
{
    Import();
    auto* datum = Find<AnnotateDatum>("Datum.1<Datum A>");
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(datum->m_upperText, "A"); // trimmed
    EXPECT_EQ(datum->m_lowerText, "");
    EXPECT_EQ(datum->m_isTarget, 0);
    EXPECT_EQ(datum->m_symbolFlag1, 1);
    EXPECT_DOUBLE_EQ(datum->m_textHeight, 2.0); // no font factor for datums

    auto* target = Find<AnnotateDatum>("Target.1<Datum Target A1>");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->m_isTarget, 1);
    EXPECT_EQ(target->m_upperText, "A");
    EXPECT_EQ(target->m_lowerText, "A1");

    // The unnamed datum keeps the class's name; its set holds itself and is walked once.
    const CString defaultName = AnnotateDatum().GetAnnotationName();
    int unnamed = 0;
    for (unsigned long i = 0; i < Annotations().GetSize(); ++i)
        if (auto* d = dynamic_cast<AnnotateDatum*>(&Annotations()[i]); d && d->m_upperText == "B") {
            EXPECT_EQ(d->GetAnnotationName(), defaultName);
            ++unnamed;
        }
    EXPECT_EQ(unnamed, 1);
}

TEST_F(CatiaMarkups, GdtMarkupKeepsOnlyItsLastFrame)
{
    Import();
    auto* composite = Find<AnnotationGDTComposite>("Flatness.1<GDT-Flatness>");
    ASSERT_NE(composite, nullptr);
    int composites = 0;
    for (unsigned long i = 0; i < Annotations().GetSize(); ++i)
        composites += dynamic_cast<AnnotationGDTComposite*>(&Annotations()[i]) ? 1 : 0;
    EXPECT_EQ(composites, 1); // the first frame's straightness composite is dropped

    EXPECT_EQ(composite->m_textAbove, "Above");
    EXPECT_EQ(composite->m_textBelow, "Below");
    EXPECT_EQ(composite->m_prefixText, kMaximumMaterial);
    EXPECT_DOUBLE_EQ(composite->m_textHeight, 3.0);
    ExpectNear(composite->m_placement.GetTranslation(), Vector(-2, 1, 5));

    // The row of code 99 is dropped.
    BKWObArray<Annotation>& rows = composite->GetChildren();
    ASSERT_EQ(rows.GetSize(), 2u);
    auto* flatness = dynamic_cast<AnnotateFlatness*>(&rows[0]);
    ASSERT_NE(flatness, nullptr);
    EXPECT_EQ(flatness->m_valueText, "0.05");
    EXPECT_DOUBLE_EQ(flatness->m_toleranceValue, 0.05);
    EXPECT_EQ(flatness->m_diameterSymbol, 1);
    EXPECT_EQ(flatness->m_zoneSymbol2, 0);
    EXPECT_EQ(flatness->m_materialCondition, 2);
    EXPECT_EQ(flatness->m_primaryDatum, "A");
    EXPECT_EQ(flatness->m_secondaryDatum, "B");
    EXPECT_EQ(flatness->m_tertiaryDatum, "");
    EXPECT_DOUBLE_EQ(flatness->m_textHeight, 3.0);

    // The text row: a diameter escape before 0.2 (in a font of size 70), then the datum texts.
    auto* profile = dynamic_cast<AnnotateSurfaceProfile*>(&rows[1]);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->m_valueText, kDiameterSign + "0.2");
    EXPECT_EQ(profile->m_modifierText, kDiameterSign);
    EXPECT_DOUBLE_EQ(profile->m_toleranceValue, 0.2);
    EXPECT_DOUBLE_EQ(profile->m_outerTolerance, 0.1);
    EXPECT_EQ(profile->m_primaryDatum, "A");
    EXPECT_EQ(profile->m_secondaryDatum, "B");
    // Its last text has no font size of its own: the frame's height stands.
    EXPECT_DOUBLE_EQ(profile->m_textHeight, 3.0);

    // Rows share the frame's anchor type and placement.
    for (unsigned long r = 0; r < rows.GetSize(); ++r) {
        EXPECT_EQ(rows[r].m_anchorPointType, 5);
        EXPECT_EQ(rows[r].m_placement, composite->m_placement);
    }
}

TEST_F(CatiaMarkups, RichTextLinesAndTheOtherKinds)
{
    const std::string trace = Import();
    auto* text = Find<AnnotateText>("Note.1<RTF Text>");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_frameStyle, 5);
    EXPECT_DOUBLE_EQ(text->m_textHeight, 2.0);
    ASSERT_EQ(text->m_textLines.GetSize(), 2);
    EXPECT_EQ(text->m_textLines[0].Find("First"), 0);
    EXPECT_NE(text->m_textLines[0].Find(kDiameterSign + "line"), -1);
    EXPECT_NE(text->m_textLines[1].Find("Second \"q\""), -1);

    // Balloon and roughness make nothing: ten annotations in all.
    EXPECT_EQ(Annotations().GetSize(), 10u);

    for (const char* expected : {"Zoomable 1 ", "AnchorPointType 7 ", "<POSITION_3D></POSITION_3D>",
                                 "m_pcRichText<RTF>{\\rtf1{\\ql\\fs70 First \\u8960?line\\par Second &quot;q&quot;}}"
                                 "</RTF>\n",
                                 "WrappingWidth 12.5 ",
                                 "<COMBINATE_TOLERANCE><SIMPLE_TOLERANCE></SIMPLE_TOLERANCE></COMBINATE_TOLERANCE>",
                                 "<VALUE></VALUE><SIMPLE_TOLERANCE></SIMPLE_TOLERANCE>",
                                 "materialremoval 1.5 height 0.8 "})
        EXPECT_NE(trace.find(expected), std::string::npos) << expected;
}

TEST_F(CatiaMarkups, AnnotationsSwitchedOffReadsNoMarkups)
{
    ui.AnswerModal<DCADImportOptions>([](DCADImportOptions& dialog) {
        dialog.m_bAnnotations = 0;
        dialog.EndDialog(IDOK);
    });
    ui.AnswerMessageBox(IDOK, "Entity Type 1000999 not processed");
    ui.AnswerMessageBox(IDOK, "Validate Brep Issue");
    const std::string path = folder / "part.CATPart";
    ScratchFolder::Write(path, "FAKE-CATIA\n");
    EXPECT_EQ(doc.ImportNativeCADFile(path.c_str(), false, 3), 1);
    EXPECT_EQ(Annotations().GetSize(), 0u);
}

TEST(CatiaSymbolText, EscapesBecomeSymbolFontCharacters)
{
    CADFlags flags;
    TTFTools tools(flags);
    struct Case
    {
        const char* source;
        CString converted, symbols, rest;
    };
    const Case cases[] = {
        {" 0.1 ", " 0.1 ", "", " 0.1 "}, // nothing to convert: not trimmed
        {"\\u8960?0.1", kDiameterSign + "0.1", kDiameterSign, "0.1"},
        {"0.05 \\u9410?", "0.05 " + kMaximumMaterial, kMaximumMaterial, "0.05 "},
        {"  \\u9416?0.2  ", "0.2", "", "0.2"},
        {"\\u9999?", "<9999>", "", "<9999>"},
        // The counterbore sign is no tolerance symbol: it stays in front of the number.
        {"\\u9012?5", GDTSymbolChar(162) + "5", "", GDTSymbolChar(162) + "5"},
        {"\\u176?", GDTSymbolChar(176), "", GDTSymbolChar(176)},
        {"\\u9409?\\u9413?\\u9403?\\u9417?", GDTSymbolChar(249) + GDTSymbolChar(251) + GDTSymbolChar(245) +
                                                 GDTSymbolChar(252),
         GDTSymbolChar(249) + GDTSymbolChar(251) + GDTSymbolChar(245) + GDTSymbolChar(252), ""},
        // Raw diameter and maximum-material signs are converted; other symbols pass into the rest.
        {"\u2300" "1 \u24C2 \u2334", kDiameterSign + "1 " + kMaximumMaterial + " \u2334", kDiameterSign + kMaximumMaterial,
         "1  \u2334"},
        // An escape without its question mark ends the conversion.
        {"\\u8960", "\\u8960", "", "\\u8960"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        CString converted = "old", symbols = "old", rest = "old";
        EXPECT_TRUE(tools.ConvertSymbolText(c.source, converted, symbols, rest));
        EXPECT_EQ(converted, c.converted);
        EXPECT_EQ(symbols, c.symbols);
        EXPECT_EQ(rest, c.rest);
    }
    // The source may also be the converted text.
    CString text = "\\u8960?2", symbols, rest;
    tools.ConvertSymbolText(text, text, symbols, rest);
    EXPECT_EQ(text, kDiameterSign + "2");
}

TEST(CatiaMarkupPrecision, SmallestDecimalsThatFitTheStep)
{
    const std::pair<double, int> cases[] = {{0.01, 2}, {0.0005, 4}, {0.1, 1}, {5.0, 1}, {1e-11, 11},
                                            {1e-12, 0}, {0.0, 0},   {-1.0, 0}};
    for (const auto& [step, precision] : cases)
        EXPECT_EQ(TTFTools::PrecisionFromStep(step), precision) << step;
}

TEST(CatiaTrace, EscapingAndKindNames)
{
    EXPECT_STREQ(EscapeTraceText("<a&b \"c\">"), "<a&b \"c\">");
    EXPECT_STREQ(EscapeTraceText("a&b"), "a&amp;b");
    EXPECT_STREQ(EscapeTraceText("say \"x\" <y>"), "say &quot;x&quot; <y>");
    EXPECT_STREQ(GetKindName(42), "UNKNOWN_TYPE_42");
    EXPECT_STREQ(GetKindName(1000617), "KE_MARKUP_DIMENSION");
    EXPECT_STREQ(GetKindName(1000704), "KE_MARKUP_ANNOTATION_TOL_SET");
    EXPECT_STREQ(GetKindName(1000003), "KE_MULTIPLE_VERTEX");

    // Texts longer than the buffers are cut, never written past them.
    const std::string longText(3 * kTraceBufferSize, '&');
    EXPECT_LT(std::strlen(EscapeTraceText(longText.c_str())), kTraceBufferSize);
    testing::internal::CaptureStdout();
    TracePrintf("%s|", longText.c_str());
    WriteTraceText("m\"x");
    const std::string written = testing::internal::GetCapturedStdout();
    EXPECT_LT(written.size(), 2 * kTraceBufferSize);
    EXPECT_EQ(written.substr(written.size() - 8), "m&quot;x");
}

} // namespace
