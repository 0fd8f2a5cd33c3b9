// Imported 3D-PDF markup in the job file: the drawing items with their version bytes and unit scaling,
// the annotations that hold them, and records whose counts cannot be true.
#include "gdt/AnnotationPRC.h"
#include "gdt/PRCMarkupItem.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// The items of one markup, each field away from its default.
void FillMarkup(BKWObArray<PRCMarkupItem>& list, double shift)
{
    // The order of the items is fixed: matrix 0, colour 1, font 2, text 3, polyline 4, matrix end
    // 5. The checks below cast by these positions, so an item inserted in between would break
    // them. The shift changes the matrix and one point, which lets two lists filled here be told
    // apart.
    auto* matrix = new PRCMarkupMatrix;
    matrix->m_matrix.SetTranslationRotation(Vector(1 + shift, 2, 3), Vector(0, 0, 90));
    list.Add(matrix);
    auto* color = new PRCMarkupColor;
    color->m_color = RGB(255, 127, 0);
    list.Add(color);
    auto* font = new PRCMarkupFont;
    font->m_familyName = "Myriad Pro";
    font->m_size = 12;
    // Only flags 1 and 7 are set, so a flag read into the wrong place is noticed, the last of the
    // eight included.
    font->m_styleFlags[1] = 1;
    font->m_styleFlags[7] = 1;
    list.Add(font);
    auto* text = new PRCMarkupText;
    text->m_text = "D10";
    text->m_width = 4.5;
    text->m_height = 1.5;
    text->m_size = 0.2;
    list.Add(text);
    auto* polyline = new PRCMarkupPolyline;
    polyline->m_points.Add(new Vector(0, 0, shift));
    polyline->m_points.Add(new Vector(6, 1, 0));
    list.Add(polyline);
    list.Add(new PRCMarkupMatrixEnd);
}

void ExpectSameMarkup(BKWObArray<PRCMarkupItem>& a, BKWObArray<PRCMarkupItem>& b)
{
    // A failed ASSERT leaves only this helper, not the calling test. Here that is enough: the
    // accesses by index below are reached only when both lists are equally long and hold the same
    // classes in the same order.
    ASSERT_EQ(a.GetSize(), b.GetSize());
    for (unsigned long i = 0; i < a.GetSize(); ++i)
        ASSERT_STREQ(a.GetAt(i)->GetRuntimeClass()->m_lpszClassName, b.GetAt(i)->GetRuntimeClass()->m_lpszClassName);
    auto& ma = static_cast<PRCMarkupMatrix&>(a[0]);
    auto& mb = static_cast<PRCMarkupMatrix&>(b[0]);
    // Values are compared exactly, since storing a double in binary and reading it back loses
    // nothing.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(ma.m_matrix.Get(r, c), mb.m_matrix.Get(r, c));
    EXPECT_EQ(static_cast<PRCMarkupColor&>(a[1]).m_color, static_cast<PRCMarkupColor&>(b[1]).m_color);
    auto& fa = static_cast<PRCMarkupFont&>(a[2]);
    auto& fb = static_cast<PRCMarkupFont&>(b[2]);
    EXPECT_EQ(fa.m_familyName, fb.m_familyName);
    EXPECT_EQ(fa.m_size, fb.m_size);
    for (int i = 0; i < PRCMarkupFont::kStyleFlags; ++i)
        EXPECT_EQ(fa.m_styleFlags[i], fb.m_styleFlags[i]) << "flag " << i;
    auto& ta = static_cast<PRCMarkupText&>(a[3]);
    auto& tb = static_cast<PRCMarkupText&>(b[3]);
    EXPECT_EQ(ta.m_text, tb.m_text);
    EXPECT_EQ(ta.m_width, tb.m_width);
    EXPECT_EQ(ta.m_height, tb.m_height);
    EXPECT_EQ(ta.m_size, tb.m_size);
    auto& pa = static_cast<PRCMarkupPolyline&>(a[4]);
    auto& pb = static_cast<PRCMarkupPolyline&>(b[4]);
    ASSERT_EQ(pa.m_points.GetSize(), pb.m_points.GetSize());
    for (unsigned long i = 0; i < pa.m_points.GetSize(); ++i)
        EXPECT_EQ(pa.m_points[i], pb.m_points[i]);
}

// Writes the annotation with its class tag and reads it back as the job reader does.
std::unique_ptr<Annotation> RoundTrip(Annotation& annotation, RecordBytes* bytes = nullptr)
{
    // WriteObject puts the class tag before the fields, which lets the reader create the right
    // class from a base pointer. The bytes that Store gives for an item, in contrast, start
    // directly with its version byte.
    const RecordBytes stored = StoreRecord([&](CArchive& ar) { ar.WriteObject(&annotation); });
    // A caller that also wants the stored bytes passes a pointer; null skips the copy.
    if (bytes)
        *bytes = stored;
    std::unique_ptr<Annotation> read;
    EXPECT_EQ(LoadRecord(stored, [&](CArchive& ar) { read = ReadOwned<Annotation>(ar); }), 0u);
    return read;
}

} // namespace

TEST(MarkupItems, EachItemStoresAVersionByteAndItsFields)
{
    PRCMarkupText text;
    // The default is checked before the fields are changed.
    EXPECT_EQ(text.m_size, 1.0);
    text.m_text = "AB";
    text.m_width = 2;
    text.m_height = 3;
    text.m_size = 4;
    // Width, height and size get 2, 3 and 4, so the expected bytes fix the order of the fields as
    // well as their types.
    EXPECT_EQ(Store(text), Golden().Byte(0).String("AB").Double(2).Double(3).Double(4).bytes());

    PRCMarkupFont font;
    font.m_familyName = "F";
    font.m_size = 9;
    for (int i = 0; i < PRCMarkupFont::kStyleFlags; ++i)
        font.m_styleFlags[i] = i + 1;
    Golden fontBytes;
    fontBytes.Byte(0).String("F").Int(9);
    // The count is written as 8 and not as kStyleFlags, so changing that constant makes this
    // comparison fail, as it would change the stored layout.
    for (int i = 0; i < 8; ++i)
        fontBytes.Int(i + 1);
    EXPECT_EQ(Store(font), fontBytes.bytes()); // nine 4-byte integers after the name

    PRCMarkupColor color;
    color.m_color = RGB(1, 2, 3);
    // RGB keeps red in the lowest byte, so red 1, green 2 and blue 3 become 0x030201.
    EXPECT_EQ(Store(color), Golden().Byte(0).Dword(0x030201).bytes());
    PRCMarkupMatrixEnd end;
    EXPECT_EQ(Store(end), Golden().Byte(0).bytes());
    PRCMarkupPolyline empty;
    // An empty list of points takes only a two-byte count of zero.
    EXPECT_EQ(Store(empty), Golden().Byte(0).Word(0).bytes());

    // A version byte of another value is read and ignored.
    PRCMarkupColor read;
    // The version 7 differs from the 0 that is written. The colour behind it must still be read
    // from its usual place: 0x0000FF is full red.
    Load(Golden().Byte(7).Dword(0x0000FF), read);
    EXPECT_EQ(read.m_color, RGB(255, 0, 0));
    EXPECT_TRUE(EveryPrefixThrows<PRCMarkupFont>(Store(font)));
    EXPECT_TRUE(EveryPrefixThrows<PRCMarkupText>(Store(text)));
}

TEST(MarkupItems, ScalingChangesOnlyLengths)
{
    BKWObArray<PRCMarkupItem> list;
    FillMarkup(list, 0.0);
    for (unsigned long i = 0; i < list.GetSize(); ++i)
        list[i].Scale(2.0);
    const Transform& matrix = static_cast<PRCMarkupMatrix&>(list[0]).m_matrix;
    EXPECT_NEAR(matrix.GetTranslation().Distance(Vector(2, 4, 6)), 0.0, 1e-12);
    // The rotation is compared with that of a transform that was never scaled. A factor applied to
    // the whole matrix would double these nine values too, while only the translation may change,
    // from (1, 2, 3) to (2, 4, 6).
    Transform unscaled;
    unscaled.SetTranslationRotation(Vector(1, 2, 3), Vector(0, 0, 90));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(matrix.Get(r, c), unscaled.Get(r, c)) << r << c;
    // Doubling changes only the exponent of a double, so 0.2 becomes exactly 0.4 and needs no
    // tolerance.
    EXPECT_EQ(static_cast<PRCMarkupText&>(list[3]).m_size, 0.4);
    EXPECT_EQ(static_cast<PRCMarkupText&>(list[3]).m_width, 4.5); // stored, not drawn, not scaled
    EXPECT_EQ(static_cast<PRCMarkupFont&>(list[2]).m_size, 12);
    EXPECT_EQ(static_cast<PRCMarkupPolyline&>(list[4]).m_points[1], Vector(12, 2, 0));
}

TEST(MarkupAnnotations, TheJobFileKeepsBothListsTheirItemsAndTheKind)
{
    AnnotationPRCDimensionDiameterCone cone;
    cone.SetAnnotationName("D1");
    cone.m_faceIds.Add(101);
    // The lists get different shifts, 0.5 and 1.5, so reading the body into the leader list would
    // give another matrix and fail.
    FillMarkup(cone.m_leaderMarkup, 0.5);
    FillMarkup(cone.m_bodyMarkup, 1.5);
    // A seventh item without points tests an empty polyline inside a filled list. It is removed
    // from both sides further down, which leaves the six items the helper knows.
    cone.m_bodyMarkup.Add(new PRCMarkupPolyline);

    std::unique_ptr<Annotation> read = RoundTrip(cone);
    // The pointer that was read is of the base type; the cast fails if the class tag didn't
    // restore this kind.
    auto* back = dynamic_cast<AnnotationPRCDimensionDiameterCone*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetAnnotationName(), "D1");
    ASSERT_EQ(back->m_faceIds.GetSize(), 1);
    EXPECT_EQ(back->m_faceIds[0], 101u);
    ExpectSameMarkup(cone.m_leaderMarkup, back->m_leaderMarkup);
    ASSERT_EQ(back->m_bodyMarkup.GetSize(), 7u);
    EXPECT_EQ(static_cast<PRCMarkupPolyline&>(back->m_bodyMarkup[6]).m_points.GetSize(), 0u);
    back->m_bodyMarkup.DeleteAt(6);
    cone.m_bodyMarkup.DeleteAt(6);
    ExpectSameMarkup(cone.m_bodyMarkup, back->m_bodyMarkup);

    // Behind the markup annotation's lists: one byte for each class below it.
    AnnotationPRC plain;
    // Sizes are compared with that of a plain markup annotation, so the layout of the base need
    // not be repeated here. A datum target adds two bytes, for AnnotationPRCDatum and for itself;
    // the cone is three levels down and adds three.
    const size_t base = Store(plain).size();
    AnnotationPRCDimensionDiameterCone emptyCone;
    EXPECT_EQ(Store(emptyCone).size(), base + 3);
    AnnotationPRCText text;
    EXPECT_EQ(Store(text).size(), base + 1);
    AnnotationPRCDatumTarget target;
    EXPECT_EQ(Store(target).size(), base + 2);
    EXPECT_TRUE(EveryPrefixThrows<AnnotationPRCDimensionDiameterCone>(Store(cone)));
}

TEST(MarkupAnnotations, KindsDescendAsTheMarkupTypesDo)
{
    const struct {
        std::unique_ptr<AnnotationPRC> kind;
        const CRuntimeClass* base;
    } rows[] = {
        {std::make_unique<AnnotationPRCDimensionDistanceOffset>(), RUNTIME_CLASS(AnnotationPRCDimensionDistance)},
        {std::make_unique<AnnotationPRCDimensionDistanceCumulate>(), RUNTIME_CLASS(AnnotationPRCDimensionDistance)},
        {std::make_unique<AnnotationPRCDimensionRadiusTangent>(), RUNTIME_CLASS(AnnotationPRCDimensionRadius)},
        {std::make_unique<AnnotationPRCDimensionRadiusEdge>(), RUNTIME_CLASS(AnnotationPRCDimensionRadius)},
        {std::make_unique<AnnotationPRCDimensionDiameterCone>(), RUNTIME_CLASS(AnnotationPRCDimensionDiameter)},
        {std::make_unique<AnnotationPRCDimensionLengthCircular>(), RUNTIME_CLASS(AnnotationPRCDimensionLength)},
        {std::make_unique<AnnotationPRCDimensionAngle>(), RUNTIME_CLASS(AnnotationPRCDimension)},
        {std::make_unique<AnnotationPRCDatumTarget>(), RUNTIME_CLASS(AnnotationPRCDatum)},
        {std::make_unique<AnnotationPRCGdt>(), RUNTIME_CLASS(AnnotationPRC)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind->GetRuntimeClass()->m_lpszClassName);
        // IsKindOf accepts an ancestor at any height, so a row proves descent from its base but
        // not that the base is the direct parent.
        EXPECT_TRUE(row.kind->IsKindOf(row.base));
        // No semantics of their own: the base's type, no properties, no check.
        EXPECT_EQ(row.kind->GetAnnotationType(), 0);
        EXPECT_FALSE(row.kind->HasProperties());
        EXPECT_FALSE(row.kind->CanMakeFeatureCheck());
    }
    // The opposite case: a radius kind must not count as a diameter kind, which a check that
    // accepted every class would miss.
    EXPECT_FALSE(AnnotationPRCDimensionRadiusTangent().IsKindOf(RUNTIME_CLASS(AnnotationPRCDimensionDiameter)));
}

TEST(MarkupAnnotations, AUnitChangeScalesTheMarkupButNotThePlacement)
{
    AnnotationPRCText text;
    // Placement, leader point and text height are set to non-zero values, since a zero would look
    // the same scaled or not.
    text.m_placement.SetTranslation(Vector(1, 1, 1));
    text.m_leaderPoints.Add(Vector(2, 0, 0));
    text.m_textHeight = 12.0;
    FillMarkup(text.m_leaderMarkup, 0.0);
    FillMarkup(text.m_bodyMarkup, 0.0);
    text.ScaleLengths(25.4);
    // Both lists must be scaled once: translation 1 becomes 25.4, text size 0.2 becomes 5.08 and
    // the polyline's 6 becomes 152.4.
    for (BKWObArray<PRCMarkupItem>* list : {&text.m_leaderMarkup, &text.m_bodyMarkup}) {
        EXPECT_NEAR(static_cast<PRCMarkupMatrix&>((*list)[0]).m_matrix.GetTranslation().x, 25.4, 1e-12);
        EXPECT_NEAR(static_cast<PRCMarkupText&>((*list)[3]).m_size, 0.2 * 25.4, 1e-12);
        EXPECT_NEAR(static_cast<PRCMarkupPolyline&>((*list)[4]).m_points[1].x, 6 * 25.4, 1e-12);
    }
    // These are compared exactly, because they must not be touched at all.
    EXPECT_EQ(text.m_placement.GetTranslation(), Vector(1, 1, 1));
    EXPECT_EQ(text.m_leaderPoints[0], Vector(2, 0, 0));
    EXPECT_EQ(text.m_textHeight, 12.0);
}

TEST(MarkupAnnotations, RecordsWithImpossibleCountsAreRefused)
{
    AnnotationPRCText text;
    FillMarkup(text.m_bodyMarkup, 0.0);
    const RecordBytes good = Store(text);
    AnnotationPRCText empty;
    // The length of an empty record gives the position of the counts without spelling out the
    // base's layout. Each empty count is a two-byte word, so the two of them are the 4 bytes taken
    // off together with the last byte.
    const RecordBytes head = Store(empty);
    // head ends with the two empty list counts; the record with items starts the same way up to them.
    const size_t leaderCount = head.size() - 1 /* kind byte */ - 4;
    // In an archive count, the word 0xFFFF means that the real count follows in four bytes. The
    // first case uses this to claim the largest 32-bit count, with nothing behind it.
    const struct {
        const char* label;
        RecordBytes bytes;
    } cases[] = {
        // The leader list claims 0xFFFFFFFF items.
        {"leader items", Golden()
                             .Bytes(RecordBytes(good.begin(), good.begin() + long(leaderCount)))
                             .Word(0xFFFF)
                             .Dword(0xFFFFFFFF)
                             .bytes()},
        // The body list claims 60000 items but holds six.
        {"body items",
         [&] {
             // The leader list's own zero count takes two bytes, so the body's count starts at
             // leaderCount + 2. It is stored low byte first: 0x60, 0xEA is 0xEA60, or 60000.
             RecordBytes bytes = good;
             bytes[leaderCount + 2] = 0x60;
             bytes[leaderCount + 3] = 0xEA;
             return bytes;
         }()},
    };
    for (const auto& c : cases) {
        // Each case reads into a new annotation, so nothing left from a failed read can affect the
        // next one.
        AnnotationPRCText read;
        EXPECT_THROW(LoadRecord(c.bytes, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException) << c.label;
    }
    // A body list holding points where drawing items belong.
    auto bodyOf = [](auto& body) {
        // Writes the record by hand in the reader's order: annotation base, version byte, empty
        // leader list, the given body, kind byte. Only the type of the body's objects differs
        // between the two uses below.
        return StoreRecord([&](CArchive& ar) {
            Annotation().SerializeAnnotation(ar);
            ar << BYTE(0);
            BKWObArray<PRCMarkupItem>().SerializeObArray(ar);
            body.SerializeObArray(ar);
            ar << BYTE(0);
        });
    };
    BKWObArray<Vector> points;
    points.Add(new Vector(1, 2, 3));
    AnnotationPRCText read;
    EXPECT_THROW(LoadRecord(bodyOf(points), [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException);
    BKWObArray<PRCMarkupItem> items;
    items.Add(new PRCMarkupMatrixEnd);
    // The same layout with a real drawing item must load. This shows that the record above was
    // refused because of its points and not because of a mistake in the hand-written layout.
    Load(bodyOf(items), read);
    EXPECT_EQ(read.m_bodyMarkup.GetSize(), 1u);

    // A polyline whose point count cannot fit in the record.
    EXPECT_THROW(LoadRecord(Golden().Byte(0).Word(0xFFFF).Dword(0x10000000).bytes(),
                            [](CArchive& ar) {
                                // The count claims 0x10000000 points, more than 268 million, with
                                // no bytes behind it. Only an archive exception passes the test,
                                // so running out of memory while making room for them would not.
                                PRCMarkupPolyline polyline;
                                polyline.Serialize(ar);
                            }),
                 CArchiveException);
}
