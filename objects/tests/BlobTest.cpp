/*
 * Tests the base class of the job's objects, from its stored bytes to picking on the screen. The
 * record tests build the bytes by hand and compare them with a stored object or read them into a
 * new one, which covers old versions without old files. The move, layer and display tests call
 * several methods in sequence, and there the order matters: a move starts with BeginMove, and
 * asking for layer 0 can itself change the layer list. Tests that need names, places or owners put
 * their objects into a TestJob.
 */
#include "objects/Blob.h"

#include "document/database/BlobRef.h"
#include "instruments/NamedVectorArray.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/app/TestJob.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "testsupport/platform/StoredRecord.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// An object with one dimension, to see what the move protocol does to dimensions.
class Disc : public Blob
{
    DECLARE_SERIAL(Disc)
public:
    // The factor is multiplied in and no earlier radius is kept, so a scale can be undone only by
    // calling this again with the inverse factor.
    void ScaleGeometry(double factor) override { radius *= factor; }
    double radius = 10.0;
};
IMPLEMENT_SERIAL(Disc, Blob, 0)

Transform Translation(double x, double y, double z)
{
    Transform t;
    t.SetTranslation(x, y, z);
    return t;
}

// Passes on the result of LoadRecord, which the tests expect to be 0 after a record that was read
// in full.
ULONGLONG ReadInto(Blob& blob, const RecordBytes& bytes)
{
    return LoadRecord(bytes, [&](CArchive& ar) { blob.Serialize(ar); });
}
} // namespace

TEST(BlobRecord, WritesVersion12FieldByField)
{
    Blob blob;
    blob.SetName("Frame A");
    blob.GetNoteLines().Add("n1");
    blob.GetColor().SetColorRef(0x123456);
    blob.SetHighlighted(true);
    blob.SetInstrumentAssociation(InstrumentRef(CollectionRef(CollectionIndex(1)), InstrumentIndex(2)));
    blob.SetSourceIndex(7);
    blob.SetTransform(Translation(1, 2, 3));
    blob.GetLayerData().AddLayer(4, true);
    // This and the next setting go against the defaults, arrow off and reports on, so both bytes
    // in the record show a real value.
    blob.SetDirectionArrowShown(true);
    blob.SetInCompositeReport(false);

    Transform placement = Translation(1, 2, 3);
    // The bytes are spelled out field by field; only the history and the placement, which have
    // records of their own, are stored by their classes. A change in the order or width of a field
    // makes the comparison fail, and stored jobs depend on that layout.
    const RecordBytes expected = Golden()
                               .Byte(12)
                               .Byte(0)
                               .Dword(0x123456) // colour
                               .Byte(1)
                               .Byte(1)
                               .Byte(1)           // faces shown, visible, highlighted
                               .String("Frame A") // name
                               .Word(1)
                               .String("n1") // notes
                               .Byte(0)
                               .Byte(0)
                               .Int(1)
                               .Byte(0)
                               .Byte(0)
                               .Int(2)                              // association
                               .Word(7)                             // CAD source index
                               .Bytes(Store(blob.GetHistory())) // history
                               .Bytes(Store(placement))         // placement
                               .Byte(0)
                               .Word(1)
                               .Dword(4) // layers
                               .Byte(1)  // direction arrow
                               .Int(0)   // in composite reports
                               .Word(0); // reserved word list
    EXPECT_EQ(Store(blob), expected);
}

TEST(BlobRecord, RoundTripKeepsEveryStoredField)
{
    Blob blob;
    blob.SetName("Cyl");
    blob.GetNoteLines().Add("a");
    blob.GetColor().SetColorRef(0x00FF00);
    blob.SetVisible(false, true);
    blob.SetTransform(Translation(4, 5, 6));
    blob.GetLayerData().AddLayer(2, true);
    // A new object already has one history entry, so this one is the second.
    blob.GetHistory().AddEntry("Object Moved", LogEntry::eHistory);

    Blob read;
    EXPECT_EQ(ReadInto(read, Store(blob)), 0u);
    EXPECT_EQ(read.GetName(), "Cyl");
    EXPECT_EQ(read.GetNoteLines().GetSize(), 1);
    EXPECT_EQ(read.GetColor().GetColorRef(), 0x00FF00u);
    EXPECT_FALSE(read.IsVisible());
    ExpectVectorNear(read.GetTranslation(), Vector(4, 5, 6));
    EXPECT_TRUE(read.GetLayerData().IsOnLayer(2));
    EXPECT_EQ(read.GetHistory().GetCount(), 2); // "Created" and "Object Moved", not a third entry
    // No association was set, and that state has to survive the record too.
    EXPECT_FALSE(read.GetInstrumentAssociation().IsValid());
}

TEST(BlobRecord, ReadsVersion5)
{
    // This version stores a colour number instead of a colour value, an instrument index without
    // its collection, and the placement as a position followed by angles. It has no history,
    // layers, arrow or report flag.
    const RecordBytes v5 = Golden()
                         .Byte(5)
                         .Word(2) // colour number: blue
                         .Byte(1)
                         .Byte(0)
                         .Byte(1)
                         .String("Old")
                         .Word(1)
                         .String("note")
                         .Int(3)  // instrument index
                         .Word(4) // CAD source index
                         .Vector3(1, 2, 3)
                         .Vector3(0, 0, 90)
                         .Word(0);
    Blob blob;
    EXPECT_EQ(ReadInto(blob, v5), 0u);
    // A COLORREF holds blue in its highest colour byte, so 0xFF0000 is pure blue and 0x0000FF pure
    // red.
    EXPECT_EQ(blob.GetColor().GetColorRef(), 0xFF0000u);
    EXPECT_FALSE(blob.IsVisible());
    EXPECT_TRUE(blob.IsHighlighted());
    EXPECT_EQ(blob.GetName(), "Old");
    EXPECT_EQ(blob.GetNoteLines()[0], "note");
    // The record names no collection, so the index is taken to be one in collection 0.
    EXPECT_EQ(blob.GetInstrumentAssociation(), InstrumentRef(CollectionRef(CollectionIndex(0)), InstrumentIndex(3)));
    EXPECT_EQ(blob.GetSourceIndex(), 4);
    EXPECT_EQ(blob.GetHistory().GetCount(), 0); // not even "Created"
    ExpectVectorNear(blob.GetTranslation(), Vector(1, 2, 3));
    // The stored angles turn the object 90 degrees about Z, which takes the X axis to Y.
    ExpectVectorNear(blob.GetTransform().GetXAxis(), Vector(0, 1, 0));
    // IsEmpty is the right question here: IsOnLayer(0) would put the object on layer 0 by being
    // asked.
    EXPECT_TRUE(blob.GetLayerData().IsEmpty());
    EXPECT_FALSE(blob.IsDirectionArrowShown());
    EXPECT_TRUE(blob.IsInCompositeReport());
}

TEST(BlobRecord, ReadsTheOldestForms)
{
    // Version 0 goes from the three display flags straight to the position and angles. Version 1
    // puts the name between them, and version 3 adds the notes and the closing word list.
    const RecordBytes v0 = Golden().Byte(0).Word(0).Byte(1).Byte(1).Byte(0).Vector3(0, 0, 0).Vector3(0, 0, 0);
    Blob first;
    EXPECT_EQ(ReadInto(first, v0), 0u);
    EXPECT_EQ(first.GetColor().GetColorRef(), 0x0000FFu);
    EXPECT_TRUE(first.GetName().IsEmpty());

    const RecordBytes v1 = Golden().Byte(1).Word(12).Byte(1).Byte(1).Byte(0).String("B").Vector3(0, 0, 0).Vector3(0, 0, 0);
    Blob second;
    EXPECT_EQ(ReadInto(second, v1), 0u);
    EXPECT_EQ(second.GetColor().GetColorRef(), 0x800080u);
    EXPECT_EQ(second.GetName(), "B");

    const RecordBytes v3 =
        Golden().Byte(3).Word(40).Byte(1).Byte(1).Byte(0).String("C").Word(0).Vector3(0, 0, 0).Vector3(0, 0, 0).Word(
            0);
    Blob third;
    EXPECT_EQ(ReadInto(third, v3), 0u);
    // Colour number 40 gives the same blue as number 2 does in version 5.
    EXPECT_EQ(third.GetColor().GetColorRef(), 0xFF0000u);
    EXPECT_FALSE(third.GetInstrumentAssociation().IsValid());
}

TEST(BlobRecord, DiscardsTheReservedWordsAndRejectsATruncatedRecord)
{
    Blob blob;
    RecordBytes bytes = Store(blob);
    // The last two bytes are the count of the reserved word list, 0 here. Cutting them off gives a
    // truncated record and at the same time a stem to which a list of two words can be added.
    bytes.resize(bytes.size() - 2);
    const RecordBytes withWords = Golden().Bytes(bytes).Word(2).Word(11).Word(12);
    Blob read;
    EXPECT_EQ(ReadInto(read, withWords), 0u);

    // The same bytes without any count must throw, even though every other field is complete.
    Blob cut;
    EXPECT_THROW(ReadInto(cut, bytes), CArchiveException);
}

TEST(Blob, CopyBaseToCopiesTheSharedPartOnly)
{
    TestJob job;
    Collection& a = job.AddCollection("A");
    Blob& source = job.AddObject<TestPlane>(a, "Source");
    source.GetNoteLines().Add("second");
    source.GetColor().SetColorRef(0x0000AA);
    source.SetTransform(Translation(7, 8, 9));
    source.SetVisible(false, true);
    source.SetHighlighted(true);
    source.SetDirectionArrowShown(true);
    source.GetLayerData().AddLayer(5, false);

    TestPlane copy;
    // The copy has a note of its own, which shows that notes are appended and do not replace what
    // is there: the result is "first", "second".
    copy.GetNoteLines().Add("first");
    source.CopyBaseTo(copy);
    ASSERT_EQ(copy.GetNoteLines().GetSize(), 2);
    EXPECT_EQ(copy.GetNoteLines()[1], "second");
    EXPECT_EQ(copy.GetColor().GetColorRef(), 0x0000AAu);
    ExpectVectorNear(copy.GetTranslation(), Vector(7, 8, 9));
    EXPECT_FALSE(copy.IsVisible());
    EXPECT_TRUE(copy.IsDirectionArrowShown());
    // The owner list is copied as well, although the test never adds the copy to a collection.
    EXPECT_EQ(copy.GetOwnerList(), source.GetOwnerList());
    // From here on come the parts that stay behind: the name, the highlighting and the layers.
    EXPECT_TRUE(copy.GetName().IsEmpty());
    EXPECT_FALSE(copy.IsHighlighted());
    EXPECT_FALSE(copy.GetLayerData().IsOnLayer(5));
}

TEST(Blob, UpdateGeometryNamesAnUnnamedObjectOnce)
{
    TestJob job;
    Collection& a = job.AddCollection("A");
    job.AddObject<TestPlane>(a, "Plane");
    Blob& unnamed = job.AddObject<TestPlane>(a, "");
    unnamed.UpdateGeometry();
    // "Plane" is taken by the first object, so the new name gets a number.
    EXPECT_EQ(unnamed.GetName(), "Plane1");

    Blob& named = job.AddObject<TestPlane>(a, "Mine");
    named.UpdateGeometry();
    EXPECT_EQ(named.GetName(), "Mine");
    // The first update ends the automatic naming even for an object that already had a name. A
    // name emptied later is therefore the user's choice and stays empty.
    named.SetName("");
    named.UpdateGeometry();
    EXPECT_TRUE(named.GetName().IsEmpty());
}

TEST(Blob, KnowsItsPlaceInTheJob)
{
    TestJob job;
    job.AddCollection("A");
    Collection& b = job.AddCollection("B");
    job.AddObject<TestPlane>(b, "First");
    Blob& second = job.AddObject<TestPlane>(b, "Second");
    // Both indices count from 0: the second object of the second collection is (1, 1).
    EXPECT_EQ(second.GetRef(), BlobRef(CollectionIndex(1), BlobIndex(1)));
    EXPECT_EQ(second.GetFullName(), "B::Second");
    EXPECT_EQ(second.GetDatabase(), &job.database);

    // NewRef allocates the reference and the caller deletes it. The pointer has the base type, so
    // the cast below is needed to compare it as an object reference.
    CollectionRef* ref = nullptr;
    ASSERT_TRUE(second.NewRef(ref));
    EXPECT_EQ(*static_cast<BlobRef*>(ref), second.GetRef());
    delete ref;

    // An object outside any collection has no place to refer to: GetDoc answers null, while GetRef
    // throws.
    TestPlane loose;
    EXPECT_EQ(loose.GetDoc(), nullptr);
    EXPECT_THROW(loose.GetRef(), CInvalidArgException);
}

TEST(BlobMove, MotionsApplyToTheSavedPlacement)
{
    Disc disc;
    disc.SetTransform(Translation(1, 0, 0));
    // BeginMove saves the placement that the motions below start from and that CancelMove brings
    // back.
    disc.BeginMove();
    disc.MoveFromOriginal(Translation(0, 5, 0));
    // Each motion replaces the one before: the 5 along Y is gone, and the result is (1, 0, 0) +
    // (0, 0, 2).
    disc.MoveFromOriginal(Translation(0, 0, 2));
    ExpectVectorNear(disc.GetTranslation(), Vector(1, 0, 2));
    disc.CancelMove();
    ExpectVectorNear(disc.GetTranslation(), Vector(1, 0, 0));
}

TEST(BlobMove, ScalesAccumulateAndCancelUndoesThem)
{
    Disc disc;
    disc.SetTransform(Translation(2, 0, 0));
    disc.BeginMove();
    // The two halves behave differently when the call is repeated. The geometry keeps its scale,
    // so the radius goes 10, 20, 40, while the translation starts each time from the saved 2 and
    // stays at 4.
    disc.MoveScaledFromOriginal(Transform(), 2.0, Vector());
    disc.MoveScaledFromOriginal(Transform(), 2.0, Vector());
    EXPECT_DOUBLE_EQ(disc.radius, 40.0);
    EXPECT_DOUBLE_EQ(disc.GetMoveScale(), 4.0);
    ExpectVectorNear(disc.GetTranslation(), Vector(4, 0, 0)); // the translation is scaled from the saved one
    // The radius can come back only through the accumulated scale: 40 / 4 = 10.
    disc.CancelMove();
    EXPECT_DOUBLE_EQ(disc.radius, 10.0);
    ExpectVectorNear(disc.GetTranslation(), Vector(2, 0, 0));
}

TEST(Blob, CompensatesProbeOffsets)
{
    // The cases hold a pointer to this normal, so it has to live as long as they do.
    const Vector up(0, 0, 1);
    struct Case {
        Vector point, projected;
        const Vector* normal;
        double offset;
        Vector compensated, surface;
        double distance;
    } cases[] = {
        // on the surface: moved against the normal
        {Vector(1, 1, 0), Vector(1, 1, 0), &up, 2.0, Vector(1, 1, -2), Vector(1, 1, 2), -2.0},
        // 10 above the surface
        {Vector(0, 0, 10), Vector(0, 0, 0), &up, 2.0, Vector(0, 0, 8), Vector(0, 0, 2), 8.0},
        // 10 below the surface: the side is the normal's
        {Vector(0, 0, -10), Vector(0, 0, 0), &up, 2.0, Vector(0, 0, -12), Vector(0, 0, 2), -12.0},
        // without a normal the side is measured from the point itself
        {Vector(0, 0, -10), Vector(0, 0, 0), nullptr, 2.0, Vector(0, 0, -8), Vector(0, 0, -2), 8.0},
    };
    // Along the direction d, the normal or else the unit vector from the projection to the point,
    // the point moves back by the offset, the surface point moves out by it, and the distance is
    // measured from the projection to the moved point. The third case gives -10 - 2 = -12; without
    // a normal d points down, and the same point gives 10 - 2 = 8.
    for (const Case& c : cases) {
        Vector compensated, surface;
        double distance;
        Blob::CompensateOffset(c.point, c.projected, c.normal, c.offset, compensated, surface, distance);
        ExpectVectorNear(compensated, c.compensated);
        ExpectVectorNear(surface, c.surface);
        EXPECT_NEAR(distance, c.distance, 1e-9);
    }
}

TEST(BlobLayers, LayerZeroIsTheDefault)
{
    Blob blob;
    // Asking for a layer other than 0 leaves the empty list as it is, which the next check relies
    // on.
    EXPECT_FALSE(blob.GetLayerData().IsOnLayer(3));
    EXPECT_TRUE(blob.GetLayerData().IsEmpty());
    // This question has a side effect: with no layers in the list, it enters layer 0, so the list
    // is no longer empty afterwards.
    EXPECT_TRUE(blob.GetLayerData().IsOnLayer(0));
    EXPECT_FALSE(blob.GetLayerData().IsEmpty());

    // With true the new layer displaces the others: layer 0 was in the list, and yet a single
    // entry is left below.
    blob.GetLayerData().AddLayer(3, true);
    EXPECT_EQ(blob.GetLayerData().AddLayer(3, false), 1); // a duplicate is removed again
    EXPECT_EQ(blob.GetLayerData().GetLayerIds().GetSize(), 1);
    // Removing the last layer empties the list, and the next question fills in layer 0 again.
    blob.GetLayerData().RemoveLayer(3);
    EXPECT_TRUE(blob.GetLayerData().IsOnLayer(0));
    EXPECT_EQ(blob.GetLayerData().GetLayerIds().GetSize(), 1);
}

TEST(BlobLayers, JoiningACollectionPutsTheObjectOnLayerZeroOnly)
{
    TestJob job;
    Collection& a = job.AddCollection("A");
    auto* plane = new TestPlane;
    plane->GetLayerData().AddLayer(3, true);
    plane->GetLayerData().AddLayer(5, false);
    // Joining a collection discards the layers given before, so layers that are meant to last must
    // be set after this call.
    a.GetBlobs().Add(plane);
    // The size is checked first because IsOnLayer(0) would add layer 0 to an empty list and so
    // hide a missing entry.
    EXPECT_EQ(plane->GetLayerData().GetLayerIds().GetSize(), 1);
    EXPECT_TRUE(plane->GetLayerData().IsOnLayer(0));
}

TEST(BlobDisplayModel, KeepsWholeIndicesAndANonDegenerateFaceStart)
{
    Blob blob;
    // No vertices exist yet, so the edge is kept without a check of its indices. 70000 does not
    // fit in 16 bits and would come back changed if it were cut to them.
    blob.AddEdge(3, 70000);
    EXPECT_EQ(blob.GetEdge(0).first, 3);
    EXPECT_EQ(blob.GetEdge(0).second, 70000);

    int a = blob.AddVertexXYZ(0, 0, 0), b = blob.AddVertexXYZ(0, 0, 0);
    int c = blob.AddVertexXYZ(1, 0, 0), d = blob.AddVertexXYZ(1, 1, 0);
    // Turned right once, the face is (d, a, b, c), where a and b still coincide; the second turn
    // gives (c, d, a, b), whose first three differ.
    blob.AddQuad(a, b, c, d); // rotated until its first three vertices lie apart: (c, d, a, b)
    const BlobFace& face = blob.GetFace(0);
    EXPECT_EQ(face[0], c);
    EXPECT_EQ(face[1], d);
    EXPECT_EQ(face[2], a);
    // The normal comes from the vertices at the start of the face. With the coinciding a and b in
    // front there would be no direction to take; c, d and a give +Z.
    blob.ComputeFaceNormals(false);
    EXPECT_EQ(blob.GetFaceNormal(0), Vector(0, 0, 1));

    NamedVectorArray named;
    EXPECT_TRUE(blob.GetNamedPoints(named));
    ASSERT_EQ(named.GetSize(), 4);
    EXPECT_EQ(named[3]->m_name, "3");
    EXPECT_EQ(*named[3], Vector(1, 1, 0));
    NameVec copy(*named[3]); // a copy takes the coordinates, not the name
    EXPECT_EQ(copy, Vector(1, 1, 0));
    EXPECT_TRUE(copy.m_name.IsEmpty());
    *named[0] = *named[3];
    EXPECT_EQ(*named[0], Vector(1, 1, 0));
    // Assignment also takes only the coordinates, so the target keeps its own name.
    EXPECT_EQ(named[0]->m_name, "0");

    // The box starts turned inside out, so both corners have to come from the vertices, moved up
    // by 5.
    Vector minimum(9, 9, 9), maximum(-9, -9, -9);
    blob.GetBounds(Translation(0, 0, 5), minimum, maximum);
    EXPECT_EQ(minimum, Vector(0, 0, 5));
    EXPECT_EQ(maximum, Vector(1, 1, 5));
}

// The face's start turns as one turn right at a time would, checked against that walk: faces whose
// points repeat at the start, before the end, everywhere, and one far past 16-bit indices.
TEST(BlobDisplayModel, AFaceStartsAtItsFirstThreeVerticesApartAsTurningRightFindsThem)
{
    // The slow but plain reference: it takes the face by value, turns it by one place at a time
    // and stops at the first good start.
    const auto turnedOneByOne = [](const Blob& blob, std::vector<int> face) {
        const auto apart = [&blob](int p, int q) { return blob.GetVertex(p).Distance(blob.GetVertex(q)) >= 1e-5; };
        // After as many turns as there are vertices the face is back in its first order, which is
        // the answer when no three neighbours lie apart.
        for (std::size_t turn = 0; turn < face.size(); ++turn) {
            // The third pair matters as well: a start such as A, B, A passes the first two tests
            // but spans no area.
            if (apart(face[0], face[1]) && apart(face[1], face[2]) && apart(face[2], face[0]))
                break;
            face.insert(face.begin(), face.back());
            face.pop_back();
        }
        return face;
    };
    // Repeats the row xs along X the given number of times and then adds the tail at y = 1, away
    // from that row.
    const auto points = [](std::initializer_list<double> xs, int times = 1, std::initializer_list<double> tail = {}) {
        std::vector<Vector> all;
        for (int t = 0; t < times; ++t)
            for (double x : xs)
                all.emplace_back(x, 0, 0);
        for (double x : tail)
            all.emplace_back(x, 1, 0);
        return all;
    };
    // In the pairs case any three neighbours include a repeat, so the face keeps its order. The
    // long case ends after two turns with 2, 3, 7 in front; the vertices there have indices around
    // 70000.
    const struct {
        const char* name;
        std::vector<Vector> points;
    } cases[] = {
        {"apart from the start", points({0, 1, 2, 3})},
        {"a repeat at the start", points({0, 0, 0, 1, 2, 3})},
        {"repeats before the end", points({0, 1, 1, 1, 5, 5, 5})},
        {"one point everywhere", points({4}, 6)},
        {"pairs everywhere", points({4, 4, 6, 6}, 3)},
        {"one point 70000 times, then three apart", points({7}, 70000, {1, 2, 3})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Blob blob;
        std::vector<int> face;
        for (const Vector& point : c.points)
            face.push_back(blob.AddVertex(point));
        // Worked out from the order in which the face is about to be given, before the object
        // turns it.
        const std::vector<int> expected = turnedOneByOne(blob, face);
        blob.AddFaceIndices(face);
        EXPECT_EQ(blob.GetFace(0), expected);
    }
}

TEST(Blob, TheBaseClassCannotCopyItself)
{
    platform::ScriptedUiHost host;
    // The answer is scripted before the call that shows the box, together with the text expected
    // in it.
    host.AnswerMessageBox(IDOK, "Reproduction not possible in base class");
    Blob blob;
    // Clone reports the failure as null, so a caller has to check the result.
    EXPECT_EQ(blob.Clone(), nullptr);
    EXPECT_EQ(host.MessageTexts().size(), 1u);
}

TEST(BlobScreenDistance, IsTheSquaredPixelDistanceOfTheNearestVertexUpToAMillion)
{
    CTView view; // the current view
    view.CenterOnPoint(Vector(0, 0, 0), 10.0); // vertices 10 pixels per unit apart
    ASSERT_EQ(GetCurrentView(), &view);
    Blob blob;
    // The cap of a million, 1000 pixels squared, is also the answer when there is nothing to
    // measure.
    EXPECT_EQ(blob.GetScreenDistance(CPoint(0, 0)), 1000000.0) << "no vertex";
    for (const Vector& vertex : {Vector(0, 0, 0), Vector(2, 1, 0), Vector(-3, 0, 0)})
        blob.AddVertex(vertex);
    int nearest[2];
    view.WorldToScreen(Vector(2, 1, 0), nearest);
    // Three pixels across and four up give 9 + 16 = 25. The other vertices are at least 20 pixels
    // from this one across the screen, so it stays the nearest.
    const CPoint beside(nearest[0] + 3, nearest[1] - 4);
    EXPECT_EQ(blob.GetScreenDistance(beside), 25.0);
    Vector vertex;
    double squared = 0.0;
    ASSERT_TRUE(blob.GetPickDistance(beside, vertex, squared));
    EXPECT_EQ(squared, 25.0);
    // The tolerance of 0 demands the stored vertex itself, not a point worked back from the
    // screen.
    ExpectVectorNear(vertex, Vector(2, 1, 0), 0.0);
    // At 2000 pixels the square would be 4000000, so the cap is returned instead.
    EXPECT_EQ(blob.GetScreenDistance(CPoint(nearest[0] + 2000, nearest[1])), 1000000.0) << "too far for any";
}
