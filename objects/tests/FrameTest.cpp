/*
 * Checks a frame object through its stored record, its display geometry, its copies and the report
 * table it fills. The record tests assemble the expected bytes by hand and then load those same
 * bytes, so writing and reading are held to one layout. The report tests steer the table through
 * the options that GetReportOptions hands out by reference, then read the cells back as text.
 * Tests that need a full name or a report place the frame in a TestJob collection, and the others
 * use a bare frame. BKWLang is shared by the tests here, so a language loaded by one of them has
 * to be unloaded again.
 */
#include "objects/Frame.h"

#include "olmarek/BKWLanguageSupport.h"
#include "reports/GReportTable.h"
#include "testsupport/app/TestJob.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{
// The object part of a frame record, written by a plain object of that name.
RecordBytes ObjectPart(const char* name)
{
    // A bare Blob that differs from the defaults only by its name yields the leading bytes of the
    // frame record. The comparison therefore works only for frames whose other base fields still
    // have their defaults.
    Blob object;
    object.SetName(name);
    return Store(object);
}

// These options differ from a default ReportOptionsFrame. The version test depends on that
// difference to tell options that were loaded from options that were left alone.
ReportOptionsFrame OptionsWithoutFixedAngles()
{
    ReportOptionsFrame options;
    options.m_bShowFixedAngles = 0;
    options.m_axis[1].m_bShowNormal = 0;
    return options;
}

// Column 0 of every row of the table.
std::vector<std::string> RowLabels(const GReportTable& table)
{
    UINT rows = 0, columns = 0;
    table.GetDimensions(rows, columns);
    std::vector<std::string> labels;
    for (UINT row = 0; row < rows; ++row) {
        int span = 0;
        bool outOfTolerance = false;
        labels.push_back(table.GetCellText(row, 0, span, outOfTolerance).GetString());
    }
    return labels;
}

// Gives -1 for a cell the table does not have, which keeps a missing cell apart from the border
// value 2 that the report test looks for.
int BordersOf(const GReportTable& table, UINT row, UINT column)
{
    GReportTableCell* cell = nullptr;
    return table.FindCell(row, column, cell) ? cell->GetBorders() : -1;
}
} // namespace

TEST(FrameRecord, WritesVersion3AfterTheObjectPart)
{
    Frame frame;
    frame.SetName("F");
    frame.SetLeftHanded(true);
    frame.GetReportOptions() = OptionsWithoutFixedAngles();

    ReportOptionsFrame options = OptionsWithoutFixedAngles();
    // After the object part come the version byte 3, one byte for the handedness and the record of
    // the options.
    RecordBytes expected = Golden().Bytes(ObjectPart("F")).Byte(3).Byte(1).Bytes(Store(options));
    EXPECT_EQ(Store(frame), expected);
    // A record cut short has to throw instead of leaving a half-filled frame behind.
    EXPECT_TRUE(EveryPrefixThrows<Frame>(expected));

    Frame read;
    Load(expected, read);
    EXPECT_EQ(read.GetName(), "F");
    EXPECT_TRUE(read.IsLeftHanded());
    EXPECT_TRUE(read.GetReportOptions() == options);
}

TEST(FrameRecord, OlderVersionsReadWhatTheyHold)
{
    ReportOptionsFrame stored = OptionsWithoutFixedAngles();
    struct Case {
        BYTE version;
        const char* expectedName;
        bool expectedLeftHanded;
        bool expectedStoredOptions;
    };
    // A version 0 record carries a second name behind the version byte, and that name wins over
    // the one in the object part. Version 1 drops it, version 2 adds the handedness byte and
    // version 3 adds the options. For version 2 the bytes are thus the object part, 2 and 1.
    const Case cases[] = {
        {0, "FromFrameRecord", false, false},
        {1, "FromObjectPart", false, false},
        {2, "FromObjectPart", true, false},
        {3, "FromObjectPart", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.version));
        Golden bytes;
        bytes.Bytes(ObjectPart("FromObjectPart")).Byte(c.version);
        if (c.version < 1)
            bytes.String("FromFrameRecord");
        if (c.version >= 2)
            bytes.Byte(1);
        if (c.version >= 3)
            bytes.Bytes(Store(stored));

        Frame read;
        read.SetLeftHanded(true); // a reader that holds no flag leaves the frame right-handed
        Load(bytes, read);
        EXPECT_EQ(read.GetName(), c.expectedName);
        EXPECT_EQ(read.IsLeftHanded(), c.expectedLeftHanded);
        EXPECT_EQ(read.GetReportOptions() == stored, c.expectedStoredOptions);
        // Comparing with the defaults as well as with the stored value catches a reader that fills
        // in only some of the options.
        EXPECT_EQ(read.GetReportOptions() == ReportOptionsFrame(), !c.expectedStoredOptions);
    }
}

TEST(Frame, DisplayGeometryIsTheOriginAndThreeAxesInPlace)
{
    Frame frame;
    Transform placement;
    placement.SetRotation(0, 0, 90);
    placement.SetTranslation(5, 6, 7);
    frame.SetTransform(placement);
    frame.SetLeftHanded(true); // without a job the Y end stays on +Y
    frame.UpdateGeometry();

    // The three edges share the origin as their first vertex, so there are four vertices and not
    // six.
    ASSERT_EQ(frame.GetVertexCount(), 4);
    ASSERT_EQ(frame.GetEdgeCount(), 3);
    EXPECT_FALSE(frame.AreFacesShown());
    EXPECT_EQ(frame.GetName(), "Frame"); // the pending default name
    // A turn of 90 degrees about Z takes X to +Y and Y to -X. Unit axes from (5, 6, 7) therefore
    // end at (5, 7, 7), (4, 6, 7) and (5, 6, 8), in the order of the edges.
    const Vector tips[3] = {{5, 7, 7}, {4, 6, 7}, {5, 6, 8}};
    for (int k = 0; k < 3; ++k) {
        const BlobEdge& edge = frame.GetEdge(k);
        ExpectVectorNear(frame.GetVertex(edge.first), Vector(5, 6, 7));
        ExpectVectorNear(frame.GetVertex(edge.second), tips[k]);
    }

    frame.UpdateGeometry(); // rebuilt, not appended
    EXPECT_EQ(frame.GetVertexCount(), 4);
}

TEST(Frame, HandednessShowsInTheNamesOnly)
{
    TestJob job;
    Collection& collection = job.AddCollection("C");
    Frame& frame = job.AddObject<Frame>(collection, "F");
    EXPECT_EQ(frame.GetTypeName(), "Frame");
    EXPECT_EQ(frame.GetFullName(), "C::F");
    EXPECT_EQ(frame.GetTreeLabel(), "F");

    frame.SetLeftHanded(true);
    // The expected suffix goes through the same language lookup as the name itself, so the check
    // does not depend on which language is loaded.
    EXPECT_EQ(frame.GetFullName(), "C::F" + BKWLang.Get(" (Left-Handed)"));
    EXPECT_EQ(frame.GetTreeLabel(), "F" + BKWLang.Get(" (Left-Handed)"));
    EXPECT_EQ(frame.GetName(), "F");
    EXPECT_FALSE(frame.IsWorkingFrame()); // no job document
}

TEST(Frame, CentreIsTheOriginAndDirectionTheZAxis)
{
    Frame frame;
    Transform placement;
    placement.SetRotation(90, 0, 0);
    placement.SetTranslation(1, 2, 3);
    frame.SetTransform(placement);
    Vector centre, direction, projected, normal;
    ASSERT_TRUE(frame.GetCenter(centre));
    ASSERT_TRUE(frame.GetDirection(direction));
    ExpectVectorNear(centre, Vector(1, 2, 3));
    // Turning 90 degrees about X carries the Z axis (0, 0, 1) to (0, -1, 0).
    ExpectVectorNear(direction, Vector(0, -1, 0));
    // A frame offers no surface to project onto, so the call reports false.
    EXPECT_FALSE(frame.ProjectPoint(Vector(1, 1, 1), projected, normal));
}

TEST(Frame, CloneCopiesHandednessOptionsAndPlacementButNotTheMoveReference)
{
    TestJob job;
    Collection& collection = job.AddCollection("C");
    Frame& frame = job.AddObject<Frame>(collection, "F");
    Transform placement;
    placement.SetTranslation(4, 0, 0);
    frame.SetTransform(placement);
    frame.SetLeftHanded(true);
    frame.GetReportOptions() = OptionsWithoutFixedAngles();
    Transform reference;
    reference.SetTranslation(9, 9, 9);
    frame.SetMoveReference(reference);

    // Clone hands over a raw pointer that the caller has to delete. The cast then proves that the
    // copy is a Frame and not just its base part.
    std::unique_ptr<Blob> clone(frame.Clone());
    auto* copy = dynamic_cast<Frame*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsLeftHanded());
    EXPECT_TRUE(copy->GetReportOptions() == OptionsWithoutFixedAngles());
    EXPECT_EQ(copy->GetTransform(), placement);
    // The copy already has its vertices, though nobody called UpdateGeometry on it.
    EXPECT_EQ(copy->GetVertexCount(), 4);
    Transform copied;
    copy->GetMoveReference(copied);
    // The source was given the reference (9, 9, 9) before cloning, so an identity here means the
    // copy did not take it over. The lines below confirm that the source still holds its own.
    EXPECT_TRUE(copied.IsIdentity());
    frame.GetMoveReference(copied);
    EXPECT_EQ(copied, reference);
}

TEST(Frame, ClockedTransformPointsXTowardThePointAcrossZ)
{
    Transform clocked;
    // The direction has length 2, so it must be normalised to become Z. The clocking point lies
    // (0, 4, 6) from the origin; without its Z part that leaves (0, 4, 0), hence X = (0, 1, 0). Y
    // is Z cross X = (-1, 0, 0).
    Frame::MakeClockedTransform(Vector(0, 0, 2), Vector(1, 1, 1), Vector(1, 5, 7), clocked);
    Vector x, y, z;
    clocked.GetAxes(x, y, z);
    ExpectVectorNear(z, Vector(0, 0, 1));
    ExpectVectorNear(x, Vector(0, 1, 0));
    ExpectVectorNear(y, Vector(-1, 0, 0));
    ExpectVectorNear(clocked.GetTranslation(), Vector(1, 1, 1));
}

TEST(FrameReport, RowsFollowTheOptions)
{
    struct Case {
        const char* what;
        bool leftHanded;
        bool fixedAngles;
        bool showAxis[3];
        bool projected[3];
        std::vector<std::string> labels;
        int headerRows;
        int lineBelowRow; // -1: none
    };
    // The axis header is the last header row, and a left-handed frame gets one more row above it.
    // The line sits just before the projected angles: below row 1 when only the translation
    // precedes them, and below row 5 when rotation and three axes come in between.
    const Case cases[] = {
        {"nothing optional", false, false, {}, {}, {"", "Translation"}, 1, -1},
        {"left-handed", true, false, {}, {}, {"", "", "Translation"}, 2, -1},
        {"only Z projected",
         false,
         false,
         {},
         {false, false, true},
         {"", "Translation", "Proj. Ang.", "Z (deg.)"},
         1,
         1},
        {"everything",
         false,
         true,
         {true, true, true},
         {true, true, true},
         {"", "Translation", "Rotation deg.", "X Axis", "Y Axis", "Z Axis", "Proj. Ang.", "X (deg.)", "Y (deg.)",
          "Z (deg.)"},
         1,
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestJob job;
        Frame& frame = job.AddObject<Frame>(job.AddCollection("C"), "F");
        frame.SetLeftHanded(c.leftHanded);
        ReportOptionsFrame& options = frame.GetReportOptions();
        options.m_bShowFixedAngles = c.fixedAngles;
        for (int k = 0; k < 3; ++k) {
            options.m_axis[k].m_bShowNormal = c.showAxis[k];
            options.m_axis[k].m_bShowProjectedAngles = c.projected[k];
        }
        GReportTable table;
        ASSERT_TRUE(frame.HasReportTable());
        ASSERT_TRUE(frame.GetReportTable(table));
        EXPECT_EQ(RowLabels(table), c.labels);
        EXPECT_EQ(table.GetHeaderRowCount(), c.headerRows);
        int span = 0;
        bool outOfTolerance = false;
        // Taking the last header row makes this hold for one header row as well as for two.
        EXPECT_EQ(table.GetCellText(UINT(c.headerRows - 1), 3, span, outOfTolerance), "Z");
        if (c.leftHanded) {
            EXPECT_EQ(table.GetCellText(0, 2, span, outOfTolerance), "Left-Handed");
        }
        // Both sides are truth values, so the border must be 2 on the expected row and must not be
        // 2 on the others. With -1 no row matches, and a line anywhere fails.
        for (UINT row = 0; row < c.labels.size(); ++row)
            EXPECT_EQ(BordersOf(table, row, 0) == 2, int(row) == c.lineBelowRow) << "row " << row;
        if (c.lineBelowRow >= 0) {
            EXPECT_EQ(BordersOf(table, UINT(c.lineBelowRow), 3), 2);
        }
        EXPECT_EQ(table.widthPercent, 70);
        EXPECT_EQ(table.title, "Frame - C::F"); // without the handedness
    }
}

// The row and column labels go through the language; the three angle labels stay as they are.
TEST(FrameReport, LabelsAreTranslatedButTheAngleRows)
{
    ScratchFolder folder;
    const std::string language = folder / "language.txt";
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // LoadLanguage reads it. The entry for "Z (deg.)" would change the angle label if that label
    // were looked up.
    std::ofstream(language) << "X\tIks\nY\tYpsilon\nZ\tZet\nTranslation\tVerschiebung\nZ (deg.)\tZ Grad\n";
    ASSERT_TRUE(BKWLang.LoadLanguage(language.c_str()));
    // The destructor also runs when a failed ASSERT leaves the test early, so the translation does
    // not leak into later tests.
    struct Unload {
        ~Unload() { BKWLang.Unload(); }
    } unload;
    TestJob job;
    Frame& frame = job.AddObject<Frame>(job.AddCollection("C"), "F");
    frame.GetReportOptions() = OptionsWithoutFixedAngles();
    for (ReportOptionsAxis& axis : frame.GetReportOptions().m_axis) {
        axis.m_bShowNormal = 0;
        axis.m_bShowProjectedAngles = 0;
    }
    // With the other optional rows switched off, one projected angle is enough to produce both the
    // "Proj. Ang." heading and an angle row.
    frame.GetReportOptions().m_axis[2].m_bShowProjectedAngles = 1;
    GReportTable table;
    ASSERT_TRUE(frame.GetReportTable(table));
    int span = 0;
    bool outOfTolerance = false;
    EXPECT_EQ(table.GetCellText(0, 1, span, outOfTolerance), "Iks");
    EXPECT_EQ(table.GetCellText(0, 2, span, outOfTolerance), "Ypsilon");
    EXPECT_EQ(table.GetCellText(0, 3, span, outOfTolerance), "Zet");
    EXPECT_EQ(RowLabels(table), (std::vector<std::string>{"", "Verschiebung", "Proj. Ang.", "Z (deg.)"}));
}

TEST(FrameReport, ValuesAreThePlacement)
{
    TestJob job;
    Frame& frame = job.AddObject<Frame>(job.AddCollection("C"), "F");
    Transform placement;
    placement.SetRotation(0, 0, 30);
    placement.SetTranslation(1.5, -2, 3);
    frame.SetTransform(placement);
    GReportTable table;
    ASSERT_TRUE(frame.GetReportTable(table));
    int span = 0;
    bool outOfTolerance = false;
    // Rows: header, translation, rotation, X axis ...
    const double translation[3] = {1.5, -2, 3};
    const double rotation[3] = {0, 0, 30};
    // Column 0 holds the row labels, so the value for axis k stands in column k + 1.
    for (UINT column = 1; column <= 3; ++column) {
        EXPECT_NEAR(std::stod(table.GetCellText(1, column, span, outOfTolerance).GetString()), translation[column - 1],
                    1e-6);
        EXPECT_NEAR(std::stod(table.GetCellText(2, column, span, outOfTolerance).GetString()), rotation[column - 1],
                    1e-6);
    }
    // Row 3 is the X axis and column 2 its Y component. After a turn of 30 degrees about Z the
    // axis is (cos 30, sin 30, 0).
    EXPECT_NEAR(std::stod(table.GetCellText(3, 2, span, outOfTolerance).GetString()), 0.5, 1e-6); // sin 30
}
