// Dimension annotations of older jobs: their records, their scaling with the job's unit and the
// extension lines of a cylinder dimension; with imported markup, their way through a saved job.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "gdt/AnnotationPRC.h"
#include "gdt/annotations/LegacyDimensionAnnotations.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include <unistd.h>

namespace
{

std::unique_ptr<Annotation> Make(int type)
{
    switch (type) {
    case 100:
        return std::make_unique<AnnotateDistDim>();
    case 104:
        return std::make_unique<AnnotateAngleDim>();
    case 109:
        return std::make_unique<AnnotateDiaDim>();
    default:
        return std::make_unique<AnnotateCylDim>();
    }
}

// The point list of whichever of the four kinds it is; each holds its own.
VectorArray& PointsOf(Annotation& dimension)
{
    if (auto* d = dynamic_cast<AnnotateDistDim*>(&dimension))
        return d->m_dimensionPoints;
    if (auto* d = dynamic_cast<AnnotateAngleDim*>(&dimension))
        return d->m_dimensionPoints;
    if (auto* d = dynamic_cast<AnnotateDiaDim*>(&dimension))
        return d->m_dimensionPoints;
    return dynamic_cast<AnnotateCylDim&>(dimension).m_dimensionPoints;
}

// A base record of version 2 (no class byte follows it for the kinds that need version 3).
RecordBytes BaseVersion2()
{
    return StoreRecord([](CArchive& ar) {
        ar << BYTE(2) << CString("Old") << 0.5 << CString("A") << CString("") << CString("") << CString("") << LONG(0)
           << CString("first") << LONG(1) << 14.0 << LONG(1);
        CStringArray lines;
        lines.Add("12.5");
        lines.Serialize(ar);
        Transform().Serialize(ar);
        Transform().Serialize(ar);
        VectorArray().Serialize(ar);
        ar << LONG(11) << LONG(1) << BYTE(0);
        CDWordArray().Serialize(ar);
    });
}

} // namespace

TEST(OlderDimensions, EachKindKeepsItsPointsAndAnswersItsType)
{
    for (int type : {100, 104, 109, 111}) {
        SCOPED_TRACE(type);
        std::unique_ptr<Annotation> dimension = Make(type);
        EXPECT_EQ(dimension->GetAnnotationType(), type);
        EXPECT_EQ(dimension->GetTypeName(), BKWLang.Get("GDT-Unknown"));
        EXPECT_FALSE(dimension->CanMakeFeatureCheck());
        dimension->SetAnnotationName("dim");
        PointsOf(*dimension).Add(Vector(1, 2, 3));
        PointsOf(*dimension).Add(Vector(-4, 5, 6.5));

        // Through the job file by class name.
        const RecordBytes bytes = StoreRecord([&](CArchive& ar) { ar.WriteObject(dimension.get()); });
        std::unique_ptr<Annotation> read;
        EXPECT_EQ(LoadRecord(bytes, [&](CArchive& ar) { read = ReadOwned<Annotation>(ar); }), 0u);
        ASSERT_NE(read, nullptr);
        EXPECT_STREQ(read->GetRuntimeClass()->m_lpszClassName, dimension->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(read->GetAnnotationName(), "dim");
        ASSERT_EQ(PointsOf(*read).GetSize(), 2);
        EXPECT_EQ(PointsOf(*read)[1], Vector(-4, 5, 6.5));

        // The record: the base's, a class byte 0, the points in the point list's own form.
        Annotation base;
        base.SetAnnotationName("dim");
        const RecordBytes expected =
            Golden().Bytes(Store(base)).Byte(0).Word(2).Vector3(1, 2, 3).Vector3(-4, 5, 6.5).bytes();
        EXPECT_EQ(Store(*dimension), expected);
        EXPECT_TRUE(EveryPrefixThrows(Store(*dimension), [type](CArchive& ar) { Make(type)->Serialize(ar); }));
    }
}

TEST(OlderDimensions, TheClassByteIsReadBehindEveryBaseVersion)
{
    // Unlike the newer kinds, a base record of version 2 is still followed by the class byte.
    AnnotateDiaDim dimension;
    Load(Golden().Bytes(BaseVersion2()).Byte(0).Word(1).Vector3(7, 8, 9), dimension);
    ASSERT_EQ(dimension.m_dimensionPoints.GetSize(), 1);
    EXPECT_EQ(dimension.m_dimensionPoints[0], Vector(7, 8, 9));
    EXPECT_EQ(dimension.m_textLines[0], "12.5");

    // A point count the record cannot hold is refused.
    AnnotateDistDim hostile;
    EXPECT_THROW(LoadRecord(Golden().Bytes(BaseVersion2()).Byte(0).Word(0xFFFF).Dword(0x40000000).bytes(),
                            [&](CArchive& ar) { hostile.Serialize(ar); }),
                 CArchiveException);
}

TEST(OlderDimensions, ScalingDoublesThePointsTheTextAndThePlacements)
{
    AnnotateAngleDim dimension;
    dimension.m_dimensionPoints.Add(Vector(1, 2, 3));
    dimension.m_dimensionPoints.Add(Vector(0, -1, 0.5));
    dimension.m_placement.SetTranslation(Vector(1, 0, 0));
    dimension.m_placement2.SetTranslation(Vector(0, 3, 0));
    dimension.m_leaderPoints.Add(Vector(0, 0, 4));
    dimension.m_textHeight = 12.0;
    dimension.ScaleLengths(2.0);
    EXPECT_EQ(dimension.m_dimensionPoints[0], Vector(2, 4, 6));
    EXPECT_EQ(dimension.m_dimensionPoints[1], Vector(0, -2, 1));
    EXPECT_EQ(dimension.m_textHeight, 24.0);
    EXPECT_EQ(dimension.m_placement.GetTranslation(), Vector(2, 0, 0));
    EXPECT_EQ(dimension.m_placement2.GetTranslation(), Vector(0, 6, 0));
    EXPECT_EQ(dimension.m_leaderPoints[0], Vector(0, 0, 8));
}

TEST(OlderDimensions, CylinderExtensionLinesReachPastTheTextLine)
{
    struct Case {
        Vector p0, p1, text;
        bool drawn;
        Vector end0, end1;
    } cases[] = {
        // Points on the X axis, the text 4 above them: both lines rise to 4.2.
        {{10, 0, 0}, {0, 0, 0}, {3, 4, 0}, true, {10, 4.2, 0}, {0, 4.2, 0}},
        // The text beside the line's end and off to the side: only its perpendicular offset counts.
        {{0, 0, 5}, {0, 0, -5}, {2, 0, 20}, true, {2.1, 0, 5}, {2.1, 0, -5}},
        // An oblique pair: the lines are perpendicular to p0 p1, towards the text.
        {{1, 1, 0}, {0, 0, 0}, {0, 2, 0}, true, {1 - 1.05, 1 + 1.05, 0}, {-1.05, 1.05, 0}},
        {{1, 0, 0}, {0, 0, 0}, {5, 0, 0}, false, {}, {}}, // text on the line
        {{1, 1, 1}, {1, 1, 1}, {0, 2, 0}, false, {}, {}}, // one point twice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.x);
        Vector end0, end1;
        ASSERT_EQ(AnnotateCylDim::GetExtensionEnds(c.p0, c.p1, c.text, end0, end1), c.drawn);
        if (!c.drawn)
            continue;
        EXPECT_NEAR(end0.Distance(c.end0), 0.0, 1e-12);
        EXPECT_NEAR(end1.Distance(c.end1), 0.0, 1e-12);
    }
}

namespace
{
class AnnotationsInAJobFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = ::testing::TempDir() + "annotations-" + std::to_string(::getpid()) + ".dov";
        ASSERT_TRUE(saved.OnNewDocument());
        saved.m_nUnits = 4; // inches
    }
    void TearDown() override { std::remove(m_path.c_str()); }
    CollectionAnnotations& Annotations(CTDoc& doc) { return doc.GetDatabase().GetActiveCollection()->GetAnnotations(); }

    platform::ScriptedUiHost host;
    std::string m_path;
    CTDoc saved;
};
} // namespace

TEST_F(AnnotationsInAJobFile, OlderDimensionsAndMarkupComeBackWithTheJobAndScaleWithItsUnit)
{
    auto* cylinder = new AnnotateCylDim;
    cylinder->SetAnnotationName("Bore");
    cylinder->m_dimensionPoints.Add(Vector(1, 0, 0));
    cylinder->m_dimensionPoints.Add(Vector(3, 0, 0));
    Annotations(saved).Add(cylinder);
    auto* markup = new AnnotationPRCDatumIdent;
    markup->SetAnnotationName("A");
    auto* text = new PRCMarkupText;
    text->m_text = "A";
    text->m_size = 0.2;
    markup->m_bodyMarkup.Add(text);
    Annotations(saved).Add(markup);
    ASSERT_TRUE(saved.OnSaveDocument(m_path.c_str()));

    CTDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(m_path.c_str()));
    CollectionAnnotations& read = Annotations(reopened);
    ASSERT_EQ(read.GetSize(), 2u);
    auto* bore = dynamic_cast<AnnotateCylDim*>(read.BKWObArray<Annotation>::GetAt(0));
    auto* datum = dynamic_cast<AnnotationPRCDatumIdent*>(read.BKWObArray<Annotation>::GetAt(1));
    ASSERT_NE(bore, nullptr);
    ASSERT_NE(datum, nullptr);
    EXPECT_EQ(bore->GetAnnotationName(), "Bore");
    ASSERT_EQ(bore->m_dimensionPoints.GetSize(), 2);
    ASSERT_EQ(datum->m_bodyMarkup.GetSize(), 1u);
    EXPECT_EQ(static_cast<PRCMarkupText&>(datum->m_bodyMarkup[0]).m_text, "A");

    // Inches to millimetres: the same physical size.
    host.AnswerMessageBox(IDYES, "Convert Units");
    ASSERT_TRUE(reopened.ConvertModelUnits(2));
    EXPECT_NEAR(bore->m_dimensionPoints[1].x, 3 * 25.4, 1e-9);
    EXPECT_NEAR(static_cast<PRCMarkupText&>(datum->m_bodyMarkup[0]).m_size, 0.2 * 25.4, 1e-12);
}
