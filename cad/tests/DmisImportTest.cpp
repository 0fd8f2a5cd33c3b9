// DMIS results files through File > Import > "DMIS File": fixture files written in the layout the
// import reads, the points checked in the job through a working frame that differs from the world.
#include "app/CTApp.h"
#include "cad/DmisFile.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DPointExists.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "objects/VectorContainerGVectorArray.h"
#include "olmarek/Transform.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Runs DMIS results files through the import of a whole document and checks the points, vector
// groups and message totals that come out. The DmisImport tests write a small file into a scratch
// folder, queue the answers to the dialogs, send the menu command and then look the groups up by
// name in the active collection. Points are expected at the working frame times the file's
// coordinates, vectors exactly as read. The DmisStatements tests at the end need no document and
// call the DmisFile parser directly. Answers must be queued before the command is sent, because
// the dialogs open while it runs.
class DmisImport : public ::testing::Test
{
protected:
    // Gives the document a working frame that is both turned and shifted. A point stored with its
    // file coordinates unchanged would therefore miss the position ExpectPoint computes.
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        working.SetRotation(0, 0, 90);
        working.SetTranslation(10, 20, 30);
        BlobRef frame;
        doc.AddNamedFrame(frame, working, "Work");
        ASSERT_TRUE(doc.SetWorkingFrame(frame));
    }

    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = folder / name;
        ScratchFolder::Write(path, text);
        return path;
    }
    // Imports through the menu command; the final message must name the totals.
    void Import(const std::string& path, const char* totals)
    {
        // Both answers are queued first: the path for the file dialog, then OK for the closing
        // message. The tests whose import also raises the replace question queue their answers
        // themselves.
        ui.AnswerFile(CString(path.c_str()));
        ui.AnswerMessageBox(IDOK, totals);
        doc.OnCmdMsg(ID_FILE_IMPORT_DMIS, CN_COMMAND, nullptr, nullptr);
    }
    CollectionBlobs& Blobs() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    Container* Group(const CString& name)
    {
        BlobIndex found;
        // Null when no group has the name, so callers assert the result before they use it. The
        // cast is unchecked and relies on FindGroup finding nothing but point containers.
        return Blobs().FindGroup(name, found) ? static_cast<Container*>(Blobs().GetAt(found)) : nullptr;
    }
    VectorContainer* Vectors(const CString& name)
    {
        BlobIndex found;
        return Blobs().FindVectorGroup(name, found) ? static_cast<VectorContainer*>(Blobs().GetAt(found)) : nullptr;
    }
    int ObjectCount() { return int(Blobs().GetSize()); }
    void ExpectPoint(const Container& group, unsigned long i, const char* name, const Vector& fileXyz)
    {
        // A failed ASSERT leaves this helper only, and the calling test runs on. The check still
        // has to come first, as it keeps GetAt from being called with an index past the end.
        ASSERT_LT(i, group.GetTargets().GetSize());
        const Target& point = *group.GetTargets().GetAt(i);
        EXPECT_EQ(CString(name), point.GetName());
        const Vector expected = working * fileXyz;
        // A distance rather than equality, since the rotation can leave rounding in the last
        // digits.
        EXPECT_LT((expected - *point.GetPosition()).Length(), 1e-9) << name;
    }

    // Members are destroyed in reverse order, so the document goes before the application, and
    // both go before the scratch folder and the scripted answers.
    platform::testing::ScriptedUi ui;
    ScratchFolder folder{true};
    CTApp app;
    CTDoc doc;
    Transform working;
};

TEST_F(DmisImport, FeaturePointsGoToTypeAndLabelGroupsInTheWorkingFrame)
{
    // Covers keywords in either case, blanks around separators, and values after the third
    // coordinate, which are ignored. A trailing $ or $$ joins the next line, so "7,$", "8,$$" and
    // "9" give the point (7, 8, 9).
    const std::string path = Write("part.dms", "DMISMN/'results',4.0\r\n"
                                               "PTMEAS/CART,9,9,9\r\n"
                                               "  MEAS/CIRCLE,F(CIR1),3  \r\n"
                                               "PTMEAS/CART,1.5,2.5,3.5,0,0,1\r\n"
                                               "ptmeas / cart , 4, 5, 6\r\n"
                                               "PTMEAS/CART,7,$\r\n"
                                               "   8,$$\r\n"
                                               "9\r\n"
                                               "PTMEAS/POL,1,2,3\r\n"
                                               "PTMEAS/CART,1,2\r\n"
                                               "ENDMES\r\n"
                                               "meas/PLANE,F(PL1)\r\n"
                                               "PTMEAS/CART,-1,-2,-3\r\n");
    // One point before any MEAS, three in the circle and one in the plane make 5. The file has no
    // LINE records, so no vector group is made for it.
    Import(path, "Import Complete.\n5 Points Read Successfully.\n0 Vectors Read Successfully.");

    // Before any MEAS the group has no name and the points only the counter.
    Container* unnamed = Group("");
    ASSERT_TRUE(unnamed);
    ExpectPoint(*unnamed, 0, "_0", Vector(9, 9, 9));
    Container* circle = Group("CIRCLE(CIR1)");
    ASSERT_TRUE(circle);
    ASSERT_EQ(3u, circle->GetTargets().GetSize()) << "POL and short PTMEAS lines are skipped";
    ExpectPoint(*circle, 0, "Pt_0", Vector(1.5, 2.5, 3.5));
    ExpectPoint(*circle, 1, "Pt_1", Vector(4, 5, 6));
    ExpectPoint(*circle, 2, "Pt_2", Vector(7, 8, 9)); // joined from three lines
    Container* plane = Group("PLANE(PL1)");
    ASSERT_TRUE(plane);
    // The counter starts again at each MEAS, so the plane's first point is Pt_0 although the
    // circle has used that name.
    ExpectPoint(*plane, 0, "Pt_0", Vector(-1, -2, -3));
    EXPECT_FALSE(Vectors("part.dms"));
}

TEST_F(DmisImport, LineRecordsBecomeNamedVectorsAsRead)
{
    // The name is the word after LINE, and the rest of that line is ignored. The next line holds
    // six columns of eight characters, base point then direction. L2 has a column that is no
    // number and L4 has no data line, which leaves L1 and L3.
    const std::string path = Write("lines.dms", "LINE L1 extra\n"
                                                "     1.0     2.0     3.0     0.0     0.0     1.0\n"
                                                "LINE L2\n"
                                                "     1.0     2.0     x.0     0.0     0.0     1.0\n"
                                                "LINE L3\n"
                                                "    -4.5 102.5e0      -6     1.0     0.0     0.0\n"
                                                "LINE L4\n");
    Import(path, "Import Complete.\n0 Points Read Successfully.\n2 Vectors Read Successfully.");
    // The vector group is named after the file, not after a record in it.
    VectorContainer* group = Vectors("lines.dms");
    ASSERT_TRUE(group);
    ASSERT_EQ(2u, group->GetVectors().GetSize());
    const GVector& first = *group->GetVectors().GetAt(0ul);
    EXPECT_EQ("L1", first.m_name);
    EXPECT_EQ(Vector(1, 2, 3), first.m_base) << "taken as read, not through the working frame";
    EXPECT_EQ(Vector(0, 0, 1), first.m_vector);
    const GVector& second = *group->GetVectors().GetAt(1ul);
    EXPECT_EQ("L3", second.m_name);
    EXPECT_EQ(Vector(-4.5, 102.5, -6), second.m_base);

    // A second import makes a second group, "*" appended.
    Import(path, "2 Vectors Read Successfully.");
    EXPECT_TRUE(Vectors("lines.dms*"));
}

TEST_F(DmisImport, RepeatedFeatureMeetsTheReplaceQuestion)
{
    // Both features are POINT(P), so the second one starts again at Pt_0 and meets the names the
    // first one made.
    const std::string path = Write("twice.dms", "MEAS/POINT,F(P),1\n"
                                                "PTMEAS/CART,1,1,1\n"
                                                "PTMEAS/CART,2,2,2\n"
                                                "MEAS/POINT,F(P),1\n"
                                                "PTMEAS/CART,3,3,3\n"
                                                "PTMEAS/CART,4,4,4\n");
    ui.AnswerFile(CString(path.c_str()));
    // Pt_0 is replaced; skip-all skips Pt_1 and every later duplicate without asking.
    ui.AnswerModal<DPointExists>([](DPointExists& dialog) { platform::UserActions::Click(dialog, IDC_POINT_REPLACE); });
    ui.AnswerModal<DPointExists>(
        [](DPointExists& dialog) { platform::UserActions::Click(dialog, IDC_POINT_SKIP_ALL); });
    // The two points of the first feature and the replaced Pt_0 count, the skipped Pt_1 does not:
    // 2 + 1 = 3.
    ui.AnswerMessageBox(IDOK, "3 Points Read Successfully.");
    doc.OnCmdMsg(ID_FILE_IMPORT_DMIS, CN_COMMAND, nullptr, nullptr);
    Container* group = Group("POINT(P)");
    ASSERT_TRUE(group);
    ASSERT_EQ(2u, group->GetTargets().GetSize());
    // The replaced point keeps its place in the group, and Pt_1 keeps the position from the first
    // feature.
    ExpectPoint(*group, 0, "Pt_0", Vector(3, 3, 3));
    ExpectPoint(*group, 1, "Pt_1", Vector(2, 2, 2));
}

TEST_F(DmisImport, TheImportGoesOnAfterAnyAnswerToTheReplaceQuestion)
{
    const std::string path = Write("abort.dms", "MEAS/POINT,F(P),1\n"
                                                "PTMEAS/CART,1,1,1\n"
                                                "MEAS/POINT,F(P),1\n"
                                                "PTMEAS/CART,3,3,3\n"
                                                "MEAS/POINT,F(Q),1\n"
                                                "PTMEAS/CART,4,4,4\n");
    ui.AnswerFile(CString(path.c_str()));
    ui.AnswerModal<DPointExists>([](DPointExists& dialog) { platform::UserActions::Click(dialog, IDC_POINT_ABORT); });
    // The number of points is left out of the expected text, so this test does not fix whether the
    // aborted point counts. What it does fix is that the later feature Q is still read.
    ui.AnswerMessageBox(IDOK, "Points Read Successfully.");
    doc.OnCmdMsg(ID_FILE_IMPORT_DMIS, CN_COMMAND, nullptr, nullptr);
    ASSERT_TRUE(Group("POINT(P)"));
    ASSERT_TRUE(Group("POINT(Q)"));
    ExpectPoint(*Group("POINT(Q)"), 0, "Pt_0", Vector(4, 4, 4));
}

TEST_F(DmisImport, LinesItCannotTakeAreSkippedLikeAnyOther)
{
    const struct {
        const char* what;
        std::string text;
    } files[] = {
        {"NUL byte", std::string("AB") + std::string(1, '\0') + "CD\n"},
        {"overlong line", std::string(100000, '1') + "\n"},
        {"endless continuation",
         [] {
             std::string text;
             // Each pass adds 40 digits and a continuation sign, so the joined statement would
             // have 1,600,001 characters with the closing "9". That last line has no $, which ends
             // the statement before the good point that follows.
             for (int i = 0; i < 40000; ++i)
                 text.append(40, '9').append("$\n");
             return text + "9\n";
         }()},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        // The index in the array gives labels P0, P1 and P2. All three files go into the same
        // document, and a repeated label would raise the replace question, for which no answer is
        // queued.
        const std::string label = "P" + std::to_string(&file - files);
        // A good point before the bad line and one after it.
        const std::string text =
            "MEAS/POINT,F(" + label + "),1\nPTMEAS/CART,1,1,1\n" + file.text + "PTMEAS/CART,2,2,2\n";
        ui.AnswerFile(CString(Write("bad.dms", text).c_str()));
        ui.AnswerMessageBox(IDOK, "Import Complete.\n2 Points Read Successfully.\n0 Vectors Read Successfully.");
        doc.OnCmdMsg(ID_FILE_IMPORT_DMIS, CN_COMMAND, nullptr, nullptr);
        // An answer left over would mean a dialog never opened, and it could be taken by the next
        // pass.
        EXPECT_EQ(ui.PendingAnswers(), 0);
        Container* group = Group(("POINT(" + label + ")").c_str());
        ASSERT_TRUE(group);
        ExpectPoint(*group, 0, "Pt_0", Vector(1, 1, 1));
        // Being Pt_1 in the same group shows that the bad line neither used up a number nor closed
        // the feature.
        ExpectPoint(*group, 1, "Pt_1", Vector(2, 2, 2));
    }
}

TEST_F(DmisImport, AMissingFileImportsNothing)
{
    // The count is compared with its starting value, not with zero, because SetUp has already
    // added a frame to the document.
    const int before = ObjectCount();
    ui.AnswerMessageBox(IDOK, "Error Opening File.");
    // Called directly with a path, past the file dialog, so only the error message needs an
    // answer.
    doc.ImportDMIS((folder / "missing.dms").c_str());
    EXPECT_EQ(before, ObjectCount());
    // Cancelling the file dialog reads nothing.
    ui.AnswerFile(std::vector<CString>{});
    doc.OnCmdMsg(ID_FILE_IMPORT_DMIS, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(before, ObjectCount());
}

TEST(DmisStatements, FixedColumnsAreEightCharactersEach)
{
    double values[6];
    // Columns are cut by position, not by blanks: "1.000000-2.00000" is 16 characters and gives 1
    // and -2.
    ASSERT_TRUE(DmisFile::ReadFixedColumns("1.000000-2.00000 3.0e+00     4.5    -5.5       6", values));
    const double expected[] = {1, -2, 3, 4.5, -5.5, 6};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(expected[i], values[i]) << i;
    // A field past the end of a short line, a field that is not a number, an infinity.
    EXPECT_FALSE(DmisFile::ReadFixedColumns("     1.0     2.0     3.0     0.0     0.0", values));
    EXPECT_FALSE(DmisFile::ReadFixedColumns("     1.0     2.0     3.0     0.0   abc     1.0", values));
    EXPECT_FALSE(DmisFile::ReadFixedColumns("     inf     2.0     3.0     0.0     0.0     1.0", values));
}

TEST(DmisStatements, MalformedStatementsAreSkipped)
{
    // One parser takes every statement, since it keeps the open feature and the point counter from
    // call to call. A rejected line that changed either would show in the last check.
    DmisFile file;
    DmisRecord record;
    const char* skipped[] = {
        "MEAS",                    // no "/"
        "MEAS/",                   // no arguments
        "MEAS/CIRCLE F(C1)",       // no comma
        "MEAS/,F(C1),3",           // empty type
        "MEAS/CIRCLE,F C1,3",      // no label
        "MEAS/CIRCLE,F)C1(,3",     // ")" before "("
        "PTMEAS/CART 1,2,3",       // the type is not CART
        "PTMEAS/CART,1,2,nan",     // not a finite number
        "PTMEASX/CART,1,2,3",      // another keyword
        "F(C1)=FEAT/CIRCLE,1,2,3", // another keyword
    };
    for (const char* statement : skipped)
        EXPECT_FALSE(file.ReadStatement(statement, record)) << statement;
    // None of them opened a feature: the next point has the empty base name.
    ASSERT_TRUE(file.ReadStatement("PTMEAS/CART,1,2,3", record));
    // The 0 shows that the rejected PTMEAS lines did not advance the counter, and the missing "Pt"
    // that no rejected MEAS line set a base name.
    EXPECT_EQ("_0", record.name);
    EXPECT_EQ("", record.group);
}
} // namespace
