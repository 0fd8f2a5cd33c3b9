// Annotations in the job file: the base record and its older versions, the kinds' class version
// bytes, the copy, and the annotation reference.
#include "document/database/BlobRef.h"
#include "gdt/Annotation.h"
#include "gdt/AnnotationRef.h"
#include "gdt/DatumBucket.h"
#include "gdt/DatumMaterialPair.h"
#include "gdt/GDTSymbolFont.h"
#include "gdt/MCM.h"
#include "gdt/annotations/AnnotateText.h"
#include "gdt/annotations/AnnotationView.h"
#include "gdt/annotations/CharacteristicAnnotations.h"
#include "olmarek/BKWLanguageSupport.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// An annotation with every stored field away from its default.
void Fill(Annotation& a)
{
    a.SetAnnotationName("FCF 1");
    a.m_toleranceValue = 0.25;
    a.m_modifierText = "x";
    a.m_diameterSymbol = 1;
    a.m_materialCondition = 2;
    a.m_primaryDatum = "A";
    a.m_secondaryDatum = "B";
    a.m_tertiaryDatum = "C";
    // The outer two codes differ in value and sign, so a record that reorders them or loses the
    // sign shows up in the comparison.
    a.m_spareCodes[0] = 7;
    a.m_spareCodes[2] = -3;
    a.m_valueText = "0.250";
    a.m_textAbove = "above";
    a.m_textBelow = "below";
    a.m_prefixText = "2X";
    a.m_suffixText = "THRU";
    a.m_textLines.Add("line 1");
    a.m_textLines.Add("line 2");
    a.m_anchorPointType = 21;
    a.m_spareText = "spare";
    a.m_spareFlag = 1;
    a.m_measurementProfileName = "Fine";
    // Zero is the value that differs here: an annotation read from a record without this flag ends
    // up with 1.
    a.m_holeFlag = 0;
    // The two placements get different translations, so reading them back in the wrong order
    // cannot go unnoticed.
    a.m_placement.SetTranslation(Vector(1, 2, 3));
    a.m_placement2.SetTranslation(Vector(4, 5, 6));
    a.m_leaderPoints.Add(Vector(1, 1, 1));
    a.m_leaderPoints.Add(Vector(2, 2, 2));
    a.m_associatedObjects.Add(new BlobRef(CollectionIndex(1), BlobIndex(4)));
    a.m_textHeight = 9.5;
    a.m_faceIds.Add(11);
    a.m_faceIds.Add(12);
    a.SetActive(true);
    a.SetShown(false);
    a.m_frameStyle = 7;
}

// Shared by the round trip and the copy test. Leader points are left out because the two differ
// there: the record stores them, while assignment keeps the target's own. Each caller checks them
// itself.
void ExpectSameStoredFields(const Annotation& a, const Annotation& b)
{
    EXPECT_EQ(a.GetAnnotationName(), b.GetAnnotationName());
    EXPECT_EQ(a.m_toleranceValue, b.m_toleranceValue);
    EXPECT_EQ(a.m_modifierText, b.m_modifierText);
    EXPECT_EQ(a.m_diameterSymbol, b.m_diameterSymbol);
    EXPECT_EQ(a.m_materialCondition, b.m_materialCondition);
    EXPECT_EQ(a.m_primaryDatum + a.m_secondaryDatum + a.m_tertiaryDatum,
              b.m_primaryDatum + b.m_secondaryDatum + b.m_tertiaryDatum);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a.m_spareCodes[i], b.m_spareCodes[i]);
    EXPECT_EQ(a.m_valueText, b.m_valueText);
    EXPECT_EQ(a.m_textAbove + a.m_textBelow + a.m_prefixText + a.m_suffixText,
              b.m_textAbove + b.m_textBelow + b.m_prefixText + b.m_suffixText);
    // The sizes are asserted before an element is read, here and for the objects and face ids
    // below, so a short array ends the comparison instead of being indexed out of range.
    ASSERT_EQ(a.m_textLines.GetSize(), b.m_textLines.GetSize());
    EXPECT_EQ(a.m_textLines[1], b.m_textLines[1]);
    EXPECT_EQ(a.m_anchorPointType, b.m_anchorPointType);
    EXPECT_EQ(a.m_spareText, b.m_spareText);
    EXPECT_EQ(a.m_spareFlag, b.m_spareFlag);
    EXPECT_EQ(a.m_measurementProfileName, b.m_measurementProfileName);
    EXPECT_EQ(a.m_holeFlag, b.m_holeFlag);
    EXPECT_EQ(a.m_placement.GetTranslation(), b.m_placement.GetTranslation());
    EXPECT_EQ(a.m_placement2.GetTranslation(), b.m_placement2.GetTranslation());
    ASSERT_EQ(a.m_associatedObjects.GetSize(), b.m_associatedObjects.GetSize());
    // Compares the references by value, not by address, since a loaded or copied annotation holds
    // its own objects.
    EXPECT_TRUE(*a.m_associatedObjects.GetAt(0) == *b.m_associatedObjects.GetAt(0));
    EXPECT_EQ(a.m_textHeight, b.m_textHeight);
    ASSERT_EQ(a.m_faceIds.GetSize(), b.m_faceIds.GetSize());
    EXPECT_EQ(a.m_faceIds[1], b.m_faceIds[1]);
    EXPECT_EQ(a.IsActive(), b.IsActive());
    EXPECT_EQ(a.IsShown(), b.IsShown());
    EXPECT_EQ(a.m_frameStyle, b.m_frameStyle);
}

// The base record of an older version, written field by field in that version's layout.
RecordBytes OldRecord(BYTE version, double tolerance = 0.5)
{
    // The version byte comes first and decides which later blocks exist. Each condition below adds
    // what that version brought in, and the order of the writes is the file layout, so moving a
    // line makes the reader take one field for another.
    return StoreRecord([&](CArchive& ar) {
        ar << version << CString("Old") << tolerance << CString("A") << CString("") << CString("")
           << CString("") << LONG(0) << CString("first");
        // Version 0 holds the diameter symbol as one byte and then a second value text. Later
        // versions hold a four-byte number and no second text, so the two layouts differ in length
        // from here on.
        if (version == 0)
            ar << BYTE(1) << CString("second");
        else
            ar << LONG(1);
        ar << 14.0 << LONG(1);
        CStringArray lines;
        lines.Add("text");
        lines.Serialize(ar);
        Transform().Serialize(ar);
        Transform().Serialize(ar);
        if (version >= 1) {
            VectorArray leader;
            leader.Add(Vector(1, 0, 0));
            leader.Serialize(ar);
        }
        // The first number is read back as the anchor point type, and the array holds a single
        // face id. Below version 2 the reader has to supply its own values for both.
        if (version >= 2) {
            ar << LONG(11) << LONG(1) << BYTE(0);
            CDWordArray ids;
            ids.Add(5);
            ids.Serialize(ar);
        }
        if (version >= 4)
            ar << CString("up") << CString("down") << CString("pre") << CString("post");
        if (version >= 5)
            ar << LONG(5);
        // The three spare codes get different values, so a test can tell by the last one, 3, that
        // they were read in order.
        if (version >= 6)
            ar << LONG(1) << LONG(2) << LONG(3);
        if (version >= 7)
            DatumBucket().Serialize(ar);
        if (version >= 8)
            ar << CString("mod");
        // Associated objects begin at version 10, so a version 9 record ends before them and the
        // reader must not look for the array.
        if (version >= 10) {
            BKWObArray<BlobRef> objects;
            objects.Add(new BlobRef(CollectionIndex(0), BlobIndex(2)));
            objects.SerializeObArray(ar);
        }
    });
}

RecordBytes WithClassByte(RecordBytes bytes, BYTE version)
{
    // A kind's own version byte follows the complete base record. The bytes are taken by value, so
    // the base record stays unchanged and calls can be nested to append one byte for each class
    // level.
    bytes.push_back(version);
    return bytes;
}

} // namespace

TEST(AnnotationRecord, CurrentVersionRoundTripsEveryStoredField)
{
    Annotation written;
    Fill(written);
    const RecordBytes bytes = Store(written);
    // The first byte is the base version being written. It changes when the layout gets a new
    // version, and a new branch for reading the previous one belongs with that change.
    EXPECT_EQ(bytes.front(), 12);
    Annotation read;
    Load(bytes, read);
    ExpectSameStoredFields(written, read);
    EXPECT_EQ(read.m_leaderPoints.GetSize(), 2);
    // A record that breaks off early has to throw. Otherwise a damaged job file could yield an
    // annotation with some fields read and the rest at their defaults.
    EXPECT_TRUE(EveryPrefixThrows<Annotation>(bytes));
}

TEST(AnnotationRecord, OlderVersionsReadTheirOwnLayout)
{
    Annotation v0;
    // The record holds "first" and later "second" for the same text. Leader points start at
    // version 1 and the anchor type at version 2, so the leader stays empty and the type keeps -1.
    Load(OldRecord(0), v0);
    EXPECT_EQ(v0.m_valueText, "second") << "the version 0 record's second value text wins";
    EXPECT_EQ(v0.m_diameterSymbol, 1);
    EXPECT_EQ(v0.m_leaderPoints.GetSize(), 0);
    EXPECT_EQ(v0.m_anchorPointType, -1);

    Annotation v2;
    // Version 2 has the leader, anchor type and face ids, but the texts around the value come with
    // version 4 and so stay empty.
    Load(OldRecord(2), v2);
    EXPECT_EQ(v2.m_leaderPoints.GetSize(), 1);
    EXPECT_EQ(v2.m_anchorPointType, 11);
    EXPECT_EQ(v2.m_faceIds.GetSize(), 1);
    EXPECT_EQ(v2.m_textAbove, "");

    Annotation v9;
    // One version below the associated objects: the modifier text from version 8 and the spare
    // codes from version 6 must be there, the object array must not, and the hole flag keeps its
    // default of 1.
    Load(OldRecord(9), v9);
    EXPECT_EQ(v9.m_modifierText, "mod");
    EXPECT_EQ(v9.m_spareCodes[2], 3);
    EXPECT_EQ(v9.m_associatedObjects.GetSize(), 0u) << "version 9 holds no associated objects";
    EXPECT_EQ(v9.m_holeFlag, 1);

    Annotation v10;
    // The newest layout the helper writes in full. The measurement profile name is not part of it
    // and must come back empty.
    Load(OldRecord(10), v10);
    EXPECT_EQ(v10.m_associatedObjects.GetSize(), 1u);
    EXPECT_EQ(v10.m_measurementProfileName, "");
}

TEST(AnnotationRecord, KindsKeepTheirClassVersionBytes)
{
    // Below base version 3 the characteristic and text kinds have no class byte.
    AnnotateFlatness flatness;
    // No class byte is appended here. A kind that tried to read one would run past the end of the
    // record, so loading without an exception is the check.
    Load(OldRecord(2), flatness);
    AnnotateText text;
    Load(OldRecord(2), text);
    AnnotationView view;
    Load(OldRecord(2), view);
    // From base version 3 on the same kind does read its byte, so it has to be appended. The view
    // object is reused and takes the second record over the first.
    Load(WithClassByte(OldRecord(4), 0), view);

    // The surface profile's outer tolerance: none below 3, half the tolerance for class version 0.
    AnnotateSurfaceProfile profile;
    // The same object is loaded twice with a tolerance of 0.5. The version 2 record gives an outer
    // tolerance of 0; class version 0 on base version 4 derives it as 0.5 / 2 = 0.25.
    Load(OldRecord(2, 0.5), profile);
    EXPECT_EQ(profile.m_outerTolerance, 0.0);
    Load(WithClassByte(OldRecord(4, 0.5), 0), profile);
    EXPECT_EQ(profile.m_outerTolerance, 0.25);
    // A value that is not half the tolerance shows that the current class version stores the
    // number itself and does not derive it. The double is written in binary, so exact comparison
    // holds.
    profile.m_outerTolerance = 0.1;
    AnnotateSurfaceProfile read;
    Load(Store(profile), read);
    EXPECT_EQ(read.m_outerTolerance, 0.1);

    // Check kinds carry their bytes whatever the base version: one for the plain kind, two below it.
    AnnotateBKWCheck check;
    // Base version 2 followed by a class byte, which the characteristic kinds above do not have at
    // that version. The kinds must not share one rule for when the byte is read.
    Load(WithClassByte(OldRecord(2), 0), check);
    AnnotateBKWCheckThickness thickness;
    // The thickness check derives from the plain check, and each level reads its own byte after
    // the base record: first the plain check's, then its own.
    Load(WithClassByte(WithClassByte(OldRecord(2), 0), 0), thickness);
    AnnotateBKWCheckThickness fresh;
    Annotation base;
    // Writing obeys the same rule as reading: with default contents the two records differ by
    // exactly the two class bytes.
    EXPECT_EQ(Store(fresh).size(), Store(base).size() + 2);
}

TEST(AnnotationRecord, KindsAnswerTheirTypeCodesAndNames)
{
    struct Row {
        std::unique_ptr<Annotation> annotation;
        int type;
        const char* name;
    };
    // Type code and name are independent. Text and view have codes of their own, 16 and 1000, yet
    // share the unknown name, and the program's own checks answer 0 like the base class.
    Row rows[] = {
        {std::make_unique<Annotation>(), 0, "GDT-Unknown"},
        {std::make_unique<AnnotateStraightness>(), 1, "GDT-Straightness"},
        {std::make_unique<AnnotateFlatness>(), 2, "GDT-Flatness"},
        {std::make_unique<AnnotateCircularity>(), 3, "GDT-Circularity"},
        {std::make_unique<AnnotateCylindricity>(), 4, "GDT-Cylindricity"},
        {std::make_unique<AnnotateLineProfile>(), 5, "GDT-Line Profile"},
        {std::make_unique<AnnotateSurfaceProfile>(), 6, "GDT-Surface Profile"},
        {std::make_unique<AnnotateAngularity>(), 7, "GDT-Angularity"},
        {std::make_unique<AnnotatePerpendicularity>(), 8, "GDT-Perpendicularity"},
        {std::make_unique<AnnotateParallelism>(), 9, "GDT-Parallelism"},
        {std::make_unique<AnnotateTruePos>(), 10, "GDT-True Position"},
        {std::make_unique<AnnotateConcentricity>(), 11, "GDT-Concentricity"},
        {std::make_unique<AnnotateSymmetry>(), 12, "GDT-Symmetry"},
        {std::make_unique<AnnotateCircularRunout>(), 13, "GDT-Circular Runout"},
        {std::make_unique<AnnotateTotalRunout>(), 14, "GDT-Total Runout"},
        {std::make_unique<AnnotateText>(), 16, "GDT-Unknown"},
        {std::make_unique<AnnotationView>(), 1000, "GDT-Unknown"},
        {std::make_unique<AnnotateBKWCheckHole>(), 0, "GDT-Unknown"},
        {std::make_unique<AnnotateBKWCheckThickness>(), 0, "GDT-Unknown"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.annotation->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(row.annotation->GetAnnotationType(), row.type);
        // Names and messages are compared through the language table, so the test holds whichever
        // language is loaded.
        EXPECT_EQ(row.annotation->GetTypeName(), BKWLang.Get(row.name));
        EXPECT_FALSE(row.annotation->CanMakeFeatureCheck());
        CString message;
        // Creation must fail in the same way that CanMakeFeatureCheck announces, and must fill in
        // the message, because the menu command shows that text to the user.
        EXPECT_FALSE(row.annotation->CreateFeatureCheck(message));
        EXPECT_EQ(message, BKWLang.Get("Feature Check creation not supported for this annotation type"));
    }
}

TEST(AnnotationCopy, CopiesStoredDataButNotLeaderOrPlace)
{
    Annotation source;
    Fill(source);
    // Gives the bucket one datum to count. Without it an assignment that skipped the bucket could
    // not be told from one that copied it.
    source.m_datumBucket->GetPrimary().GetPairs().Add(new DatumMaterialPair);
    source.SetIndex(AnnotationIndex(4));
    Annotation copy;
    // The target gets a leader of its own before the assignment, which shows that the source's two
    // points neither replace nor extend it.
    copy.m_leaderPoints.Add(Vector(9, 9, 9));
    copy = source;
    ExpectSameStoredFields(source, copy);
    EXPECT_EQ(copy.m_datumBucket->GetDatumCount(), 1);
    // The earlier comparison showed equal contents; here the addresses must differ, so that
    // changing or removing one annotation's objects leaves the other's alone.
    EXPECT_NE(copy.m_associatedObjects.GetAt(0), source.m_associatedObjects.GetAt(0)) << "a deep copy";
    ASSERT_EQ(copy.m_leaderPoints.GetSize(), 1);
    EXPECT_EQ(copy.m_leaderPoints[0], Vector(9, 9, 9));
    // The source has index 4. An index is a position in a collection, so the copy keeps its own 0
    // until a collection numbers it.
    EXPECT_EQ(copy.GetIndex().GetIndex(), 0);
}

TEST(AnnotationText, SymbolsModifiersAndZones)
{
    // Pairs a type code with the font symbol expected for it. Codes 0 and 15 have no symbol of
    // their own and fall back to 126.
    struct Row {
        int type;
        int symbol;
    } rows[] = {{1, 231}, {2, 234}, {3, 237}, {4, 236}, {5, 232}, {6, 233}, {7, 229}, {8, 228},
                {9, 227}, {10, 241}, {11, 243}, {12, 235}, {13, 239}, {14, 238}, {0, 126}, {15, 126}};
    // The type passed by pointer overrides the annotation's own code, so one plain annotation
    // serves for the whole table. The true position check after the loop covers the call without a
    // pointer.
    Annotation plain;
    for (const Row& row : rows)
        EXPECT_EQ(Annotation::GetSymbolText(plain, &row.type), " " + GDTSymbolChar(row.symbol) + " ") << row.type;
    EXPECT_EQ(Annotation::GetSymbolText(AnnotateTruePos()), " " + GDTSymbolChar(241) + " ");
    // The program's own checks: " %c " of 163, the kind's sign (none for the plain class), a blank.
    const CString own = " " + GDTSymbolChar(163) + " ";
    EXPECT_EQ(Annotation::GetSymbolText(AnnotateBKWCheckThickness()), own + GDTSymbolChar(230) + " ");
    EXPECT_EQ(Annotation::GetSymbolText(AnnotateBKWCheckHole()), own + GDTSymbolChar(165) + " ");
    EXPECT_EQ(Annotation::GetSymbolText(AnnotateBKWCheckPointsToObjects()), own + GDTSymbolChar(161) + " ");
    // The plain check has no sign of its own, which leaves two blanks in a row after symbol 163.
    EXPECT_EQ(Annotation::GetSymbolText(AnnotateBKWCheck()), own + " ");

    // The text is set beforehand to show that an unknown code returns false without touching the
    // output. Code 5 is such a gap between 4 and 6.
    CString out = "unchanged";
    EXPECT_FALSE(Annotation::GetMaterialConditionText(0, out));
    EXPECT_FALSE(Annotation::GetMaterialConditionText(5, out));
    EXPECT_EQ(out, "unchanged");
    for (auto [code, symbol] : {std::pair{1, 246}, {2, 249}, {3, 251}, {4, 245}, {6, 252}}) {
        ASSERT_TRUE(Annotation::GetMaterialConditionText(code, out));
        EXPECT_EQ(out, " " + GDTSymbolChar(symbol));
    }

    // Two condition symbols stand in the text. The result is 2, for 249, though 246 would give 1.
    // Text without such a symbol gives 0.
    EXPECT_EQ(Annotation::ParseMaterialCondition("0.1" + GDTSymbolChar(249) + GDTSymbolChar(246)), 2);
    EXPECT_EQ(Annotation::ParseMaterialCondition(GDTSymbolChar(245)), 4);
    EXPECT_EQ(Annotation::ParseMaterialCondition("0.1"), 0);

    Annotation a;
    // The modifier starts at 7, a value the parsing in this test does not produce, so a failed
    // lookup that still wrote to it would be seen.
    MCM modifier(7);
    EXPECT_EQ(a.GetZoneType(), 0);
    EXPECT_FALSE(a.GetModifierCode(modifier));
    EXPECT_EQ(modifier.GetKind(), 7);
    // Symbol 226 at the front makes zone type 1, and 246 further on gives modifier kind 1, the
    // same number as its material condition code. With an S before 226 the zone type becomes 4, so
    // the prefix has to be examined first.
    a.m_modifierText = GDTSymbolChar(226) + "0.2" + GDTSymbolChar(246);
    EXPECT_EQ(a.GetZoneType(), 1);
    EXPECT_TRUE(a.GetModifierCode(modifier));
    EXPECT_EQ(modifier.GetKind(), 1);
    a.m_modifierText = "S" + GDTSymbolChar(226) + "0.2";
    EXPECT_EQ(a.GetZoneType(), 4);
}

TEST(AnnotationReference, StoresTwelveBytesAndFollowsRemovals)
{
    AnnotationRef reference(CollectionIndex(2), AnnotationIndex(5));
    const RecordBytes bytes = Store(reference);
    // The size is part of the file format: references are embedded in other records, and a change
    // here would shift what follows them.
    EXPECT_EQ(bytes.size(), 12u);
    AnnotationRef read;
    Load(bytes, read);
    EXPECT_TRUE(read == reference);

    AnnotationRef fresh;
    // A default reference counts as valid and has to be invalidated explicitly, which sets the
    // index to -1. Code that means "no annotation" cannot rely on default construction.
    EXPECT_TRUE(fresh.IsValid());
    fresh.Invalidate();
    EXPECT_FALSE(fresh.IsValid());
    EXPECT_EQ(fresh.GetAnnotationIndex().GetIndex(), -1);

    // References 1, 3 and 5 of collection 0 after removal of 3; another collection is untouched.
    const AnnotationRef removed(CollectionIndex(0), AnnotationIndex(3));
    AnnotationRef one(CollectionIndex(0), AnnotationIndex(1)), three(removed), five(CollectionIndex(0), AnnotationIndex(5));
    AnnotationRef other(CollectionIndex(1), AnnotationIndex(3));
    // The return value says whether the reference itself pointed at the removed annotation, not
    // whether it changed: the one at 5 moves down to 4 and still returns false.
    EXPECT_FALSE(one.AdjustForRemovedAnnotation(removed));
    EXPECT_TRUE(three.AdjustForRemovedAnnotation(removed));
    EXPECT_FALSE(five.AdjustForRemovedAnnotation(removed));
    EXPECT_FALSE(other.AdjustForRemovedAnnotation(removed));
    EXPECT_EQ(one.GetAnnotationIndex().GetIndex(), 1);
    EXPECT_EQ(five.GetAnnotationIndex().GetIndex(), 4);
    EXPECT_EQ(other.GetAnnotationIndex().GetIndex(), 3);

    AnnotationRef replaced(CollectionIndex(0), AnnotationIndex(1));
    // Replace acts when the reference equals its first argument: (0, 1) matches and becomes (1,
    // 3). The second call finds no match and leaves it there.
    replaced.Replace(one, other);
    EXPECT_TRUE(replaced == other);
    replaced.Replace(one, removed);
    EXPECT_TRUE(replaced == other);
}
