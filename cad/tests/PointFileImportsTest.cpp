// Point files read through their File > Import commands: points with offsets (one file and two),
// IMETRIC data files and IJK vector files. Fixture files follow each format's layout; coordinates
// are checked in the world through a working frame that differs from it.
#include "app/CTApp.h"
#include "cad/DImportImetric.h"
#include "cad/DImportXYZAndOffset.h"
#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/files/DExportFormat.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "objects/VectorContainerGVectorArray.h"
#include "olmarek/Transform.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using platform::UserActions;

// Each test writes a small file into a scratch folder, scripts the dialogs and message boxes in
// advance, runs an import or export on a fresh document, then compares the resulting groups or
// text. The scripted answers have to be in place before the command runs, since the modal dialogs
// open inside that call. The shared frame is both turned and shifted against the world, so a
// reader that ignored it, or applied just one of the two parts, would give wrong positions.
class PointFileImports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The new document comes first because the units and the named frame below are set on it.
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = 4; // inches
        working.SetRotation(0, 0, 90);
        working.SetTranslation(10, 20, 30);
        BlobRef frame;
        // The call fills in the reference that SetWorkingFrame needs. The tests keep using the
        // transform itself to compute expected world positions, so it must not change after this.
        doc.AddNamedFrame(frame, working, "Work");
        ASSERT_TRUE(doc.SetWorkingFrame(frame));
    }
    // Returns the full path by value. Writing the same name again within a test replaces the
    // contents, which the loop over damaged files relies on.
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = folder / name;
        ScratchFolder::Write(path, text);
        return path;
    }
    CollectionBlobs& Blobs() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    int ObjectCount() { return int(Blobs().GetSize()); }
    // Gives null when no group has the name, so callers assert on the result before using it.
    Container* Group(const CString& name)
    {
        BlobIndex found;
        return Blobs().FindGroup(name, found) ? static_cast<Container*>(Blobs().GetAt(found)) : nullptr;
    }
    // Takes the expected position in working coordinates and compares it in the world by distance,
    // because the rotation leaves rounding errors. The offset is compared almost exactly since no
    // transform touches it. The assertion on the index ends just this helper, not the calling
    // test.
    void ExpectPoint(const Container& group, unsigned long i, const char* name, const Vector& workingXyz,
                     double offset = 0)
    {
        ASSERT_LT(i, group.GetTargets().GetSize());
        const Target& point = *group.GetTargets().GetAt(i);
        EXPECT_EQ(CString(name), point.GetName());
        EXPECT_LT(((working * workingXyz) - *point.GetPosition()).Length(), 1e-9) << name;
        EXPECT_DOUBLE_EQ(offset, point.GetOffset1()) << name;
        EXPECT_EQ(0, point.GetOffset2()) << name;
    }
    // The lambda runs later, when the name box opens. It holds a copy of the pointer and not of
    // the text, so the name must live until then; string literals do.
    void AnswerGroupName(const char* name, int button = IDOK)
    {
        ui.AnswerModal<DAskUser>([=](DAskUser& box) {
            EXPECT_EQ("Group to Contain Points:", box.m_strPrompt);
            EXPECT_EQ("Import", box.m_strText);
            box.m_strText = name;
            box.EndDialog(button);
        });
    }

    // Declaration order matters here: the main window is built from the application and the
    // document, so it has to follow them, and it is destroyed before them.
    platform::testing::ScriptedUi ui;
    ScratchFolder folder{true};
    CTApp app;
    CTDoc doc;
    MainWindowOnDocument mainWindow{app, doc};
    Transform working;
};

// Covers which lines count: a name, three coordinates and an offset are required, and blanks
// around them or words after them do no harm. Of the five lines, A and C qualify, the blank one
// and B are passed over, and D fails at its third coordinate.
TEST_F(PointFileImports, OneFileGivesNamedPointsWithTheirOffset)
{
    const std::string path = Write("offsets.txt", "  A 1 2 3 0.5  \r\n"
                                                  "\r\n"
                                                  "B 4 5 6\r\n"
                                                  "C 7 8 9 1.25 extra\r\n"
                                                  "D 1 2 x 4\r\n");
    ui.AnswerFile(CString(path.c_str()));
    AnswerGroupName("Pts");
    ui.AnswerMessageBox(IDOK, "Import Complete.\n2 Points Read Successfully.");
    doc.OnCmdMsg(ID_FILE_IMPORT_POINTS_WITH_OFFSETS, CN_COMMAND, nullptr, nullptr);
    Container* group = Group("Pts");
    ASSERT_TRUE(group);
    ASSERT_EQ(2u, group->GetTargets().GetSize()) << "four numbers without the offset add no point";
    ExpectPoint(*group, 0, "A", Vector(1, 2, 3), 0.5);
    ExpectPoint(*group, 1, "C", Vector(7, 8, 9), 1.25);

    // The same name again makes a new group, "*" appended; cancelling the name imports nothing.
    AnswerGroupName("Pts");
    ui.AnswerMessageBox(IDOK, "2 Points Read Successfully.");
    doc.ImportPointsWithOffsets(path.c_str());
    EXPECT_TRUE(Group("Pts*"));
    // Counted after both successful imports, so the comparison below sees just what the cancelled
    // one does.
    const int before = ObjectCount();
    AnswerGroupName("Other", IDCANCEL);
    doc.ImportPointsWithOffsets(path.c_str());
    EXPECT_EQ(before, ObjectCount());
}

// Covers the merge into a group that already exists. Unlike the single-file import, which makes a
// new group when the name is taken, this one adds to the group called G, as the three targets
// checked through the original reference show.
TEST_F(PointFileImports, TwoFilesMatchOffsetsByNameAndReportEveryPoint)
{
    CString name = "G";
    Container& group = *static_cast<Container*>(Blobs().CreateGroup(name));
    // This point is in neither the XYZ file nor the count of imported points, yet it receives the
    // offset 2.5, because offsets are matched by name against the whole group.
    group.AddTarget(working * Vector(0, 0, 1), "OLD", 0);
    // P1 and P2 are read, the trailing 7 being ignored. The other two lines lack three coordinates
    // and are skipped without stopping the import.
    const std::string points = Write("points.xyz", "P1 1 2 3\nP2 4 5 6 7\nbad line\nP3 1 2\n");
    // Four lines carry a number but the report counts 3 offsets, since the second P1 replaces the
    // first. The P2 line has no number, so P2 keeps an offset of zero.
    const std::string offsets = Write("offsets.txt", "P1 0.1\nP1 0.2\nQ 0.3\nP2\nOLD 2.5\n");

    ui.AnswerModal<DImportXYZAndOffset>([&](DImportXYZAndOffset& dialog) {
        EXPECT_EQ("XYZandOFFSET", dialog.m_groupName);
        // An empty group name keeps the dialog open.
        UserActions::Type(dialog, DImportXYZAndOffset::IDC_GROUP_NAME, "");
        UserActions::Click(dialog, IDOK);
        UserActions::Type(dialog, DImportXYZAndOffset::IDC_POINT_FILE, points.c_str());
        UserActions::Type(dialog, DImportXYZAndOffset::IDC_OFFSET_FILE, offsets.c_str());
        UserActions::Type(dialog, DImportXYZAndOffset::IDC_GROUP_NAME, "G");
        UserActions::Click(dialog, IDOK);
    });
    // This box appears while the dialog script above is still running, at its first click on OK.
    // It is queued here because it only has to be known before the command starts.
    ui.AnswerMessageBox(IDOK, "Empty group names not allowed.");
    std::vector<CString> report;
    // The lines are copied out while the dialog is open, because the comparison happens after the
    // command has returned.
    ui.AnswerModal<DResiduals>([&](DResiduals& dialog) {
        for (INT_PTR i = 0; i < (*dialog.m_pLines).GetSize(); ++i)
            report.push_back((*dialog.m_pLines)[i]);
        UserActions::Click(dialog, IDOK);
    });
    doc.OnCmdMsg(ID_FILE_IMPORT_XYZ_AND_OFFSET_FILES, CN_COMMAND, nullptr, nullptr);

    ASSERT_EQ(3u, group.GetTargets().GetSize());
    ExpectPoint(group, 0, "OLD", Vector(0, 0, 1), 2.5);
    ExpectPoint(group, 1, "P1", Vector(1, 2, 3), 0.2); // the later offset wins
    ExpectPoint(group, 2, "P2", Vector(4, 5, 6));
    // Coordinates are listed in the working frame, so OLD reads 0 0 1 although it is stored in
    // world coordinates. The list covers the whole group, including points that were there before.
    const std::vector<CString> expected = {
        "Imported 2 XYZ Points, 3 Offsets.",
        "There were -1 XYZ points added with no offset,",
        "and 1 offsets with no associated point.",
        "",
        "Points added:",
        "",
        "OLD  0.000000 0.000000 1.000000  Offset 2.500000",
        "P1  1.000000 2.000000 3.000000  Offset 0.200000",
        "P2  4.000000 5.000000 6.000000  Offset 0.000000",
        "",
        "Offsets Missing XYZ Points. (ignored offsets)",
        "",
        "Q  0.300000",
    };
    EXPECT_EQ(expected, report);
}

// The two files fail differently: by the time the offset file is found missing the points are
// already in the group and stay, while a missing XYZ file leaves no group behind.
TEST_F(PointFileImports, MissingOffsetFileKeepsThePointsWithoutReport)
{
    const std::string points = Write("points.xyz", "P1 1 2 3\n");
    ui.AnswerMessageBox(IDOK, "Could not open offset file.");
    doc.ImportXYZAndOffsetFiles("G", points.c_str(), (folder / "missing.txt").c_str());
    Container* group = Group("G");
    ASSERT_TRUE(group);
    ExpectPoint(*group, 0, "P1", Vector(1, 2, 3));
    const int before = ObjectCount();
    ui.AnswerMessageBox(IDOK, "Could not open XYZ file.");
    // The points file stands in as an offset file that can be opened, so the XYZ file is the only
    // cause of failure.
    doc.ImportXYZAndOffsetFiles("H", (folder / "missing.xyz").c_str(), points.c_str());
    EXPECT_EQ(before, ObjectCount());
}

// Each damaged file, in each reader, leaves the job as it was.
TEST_F(PointFileImports, DamagedFilesImportNothing)
{
    // These lines suit the one-file, XYZ and offset readers alike. Placed before the damage, they
    // would show up as a new group if a reader kept what it had read so far.
    const std::string good = "P1 1 2 3 4\nP2 1 2 3 4\n";
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } damaged[] = {
        {"NUL byte", good + "P3 1" + std::string(1, '\0') + " 2 3 4\n", "Line 3"},
        {"overlong line", good + std::string(70000, '5') + "\n", "Line 3: the line is too long."},
    };
    for (const auto& file : damaged) {
        SCOPED_TRACE(file.what);
        const std::string path = Write("bad.txt", file.text);
        const int before = ObjectCount();
        AnswerGroupName("One");
        ui.AnswerMessageBox(IDOK, file.message);
        doc.ImportPointsWithOffsets(path.c_str());
        ui.AnswerMessageBox(IDOK, file.message);
        doc.ImportXYZAndOffsetFiles("Two", path.c_str(), path.c_str());
        ui.AnswerMessageBox(IDOK, file.message);
        // Here the points are good and just the offset file is damaged, and still no group may
        // appear. This differs from a missing offset file, where the points are kept.
        doc.ImportXYZAndOffsetFiles("Three", Write("good.xyz", good).c_str(), path.c_str());
        ui.AnswerFile(CString(path.c_str()));
        // The damage is reported on OK and the dialog remains, so the script has to cancel it to
        // let the command return.
        ui.AnswerModal<DImportImetric>([](DImportImetric& dialog) {
            UserActions::Click(dialog, IDOK);
            UserActions::Click(dialog, IDCANCEL);
        });
        ui.AnswerMessageBox(IDOK, file.message);
        doc.OnCmdMsg(ID_FILE_IMPORT_IMETRIC, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(before, ObjectCount());
    }
}

// Reading starts after an INPUT_TYPE= line that is indented; the same text in the first column
// does not count. Each data line has a label, a name and three coordinates, so T2 with two is
// dropped. The end tag matches in lower case with trailing blanks, and T4 after it is not read.
TEST_F(PointFileImports, ImetricObjectPointsAfterTheHeaderInTheFileUnit)
{
    const std::string path = Write("part.ob", "IMETRIC DATA\n"
                                              "INPUT_TYPE=not a header in the first column\n"
                                              "skipped 25.4 25.4 25.4\n"
                                              "  INPUT_TYPE=OBJECT\n"
                                              "1 T1 25.4 50.8 -25.4\n"
                                              "x T2 1 2\n"
                                              "2 T3 0 0 254 extra\n"
                                              "object_points_end  \n"
                                              "3 T4 1 1 1\n");
    ui.AnswerFile(CString(path.c_str()));
    ui.AnswerModal<DImportImetric>([](DImportImetric& dialog) {
        auto& preview = *static_cast<CListBox*>(dialog.GetDlgItem(DImportImetric::IDC_PREVIEW));
        ASSERT_EQ(10, preview.GetCount()) << "nine lines, then the continuation line";
        CString line;
        preview.GetText(9, line);
        EXPECT_EQ("..... continued .......", line);
        auto& units = *static_cast<CComboBox*>(dialog.GetDlgItem(DImportImetric::IDC_FILE_UNITS));
        EXPECT_EQ(5, units.GetCount());
        // Left at this default, file values are converted from millimetres to the document's
        // inches: 25.4, 50.8 and -25.4 become 1, 2 and -1, and 254 becomes 10.
        EXPECT_EQ(2, units.GetCurSel()) << "millimetres";
        UserActions::Type(dialog, DImportImetric::IDC_GROUP_NAME, "IM");
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerMessageBox(IDOK, "2 points imported into group 'IM'");
    doc.OnCmdMsg(ID_FILE_IMPORT_IMETRIC, CN_COMMAND, nullptr, nullptr);
    Container* group = Group("IM");
    ASSERT_TRUE(group);
    ASSERT_EQ(2u, group->GetTargets().GetSize());
    ExpectPoint(*group, 0, "T1", Vector(1, 2, -1));
    ExpectPoint(*group, 1, "T3", Vector(0, 0, 10));
}

TEST_F(PointFileImports, ImetricPreviewShowsThirtyLines)
{
    std::string text = " INPUT_TYPE=X\n";
    for (int i = 0; i < 40; ++i)
        text += std::to_string(i) + " P" + std::to_string(i) + " 1 2 3\n";
    ui.AnswerFile(CString(Write("long.ob", text).c_str()));
    ui.AnswerModal<DImportImetric>([](DImportImetric& dialog) {
        auto& preview = *static_cast<CListBox*>(dialog.GetDlgItem(DImportImetric::IDC_PREVIEW));
        // Thirty lines of the 41 in the file, plus the continuation line.
        ASSERT_EQ(31, preview.GetCount());
        CString line;
        // The header takes index 0, so data line n sits at index n + 1 and the last file line
        // shown, at index 29, is number 28.
        preview.GetText(29, line);
        EXPECT_EQ("28 P28 1 2 3", line);
        UserActions::Click(dialog, IDCANCEL);
    });
    const int before = ObjectCount();
    doc.OnCmdMsg(ID_FILE_IMPORT_IMETRIC, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(before, ObjectCount());
}

// A missing end tag is just a warning and the points are imported, whereas a missing header is an
// error that leaves the dialog open for another try.
TEST_F(PointFileImports, ImetricWithoutEndWarnsAndWithoutHeaderStaysOpen)
{
    const std::string noEnd = Write("noend.ob", " INPUT_TYPE=X\n1 A 1 2 3\n");
    ui.AnswerFile(CString(noEnd.c_str()));
    ui.AnswerModal<DImportImetric>([](DImportImetric& dialog) {
        // Matching the document's unit makes the conversion neutral, so the file's 1 2 3 is
        // expected unchanged.
        UserActions::Select(dialog, DImportImetric::IDC_FILE_UNITS, 4); // inches
        UserActions::Click(dialog, IDOK);
    });
    // The two boxes are answered in this order: the warning first, then the count.
    ui.AnswerMessageBox(IDOK, "'OBJECT_POINTS_END' tag not found!  Data will be imported anyway.");
    ui.AnswerMessageBox(IDOK, "1 points imported into group 'IMetric'");
    doc.OnCmdMsg(ID_FILE_IMPORT_IMETRIC, CN_COMMAND, nullptr, nullptr);
    ASSERT_TRUE(Group("IMetric"));
    ExpectPoint(*Group("IMetric"), 0, "A", Vector(1, 2, 3));

    // The header text is present but starts in the first column, so it is not accepted.
    const std::string noHeader = Write("noheader.ob", "INPUT_TYPE=X\n1 A 1 2 3\nOBJECT_POINTS_END\n");
    bool stayedOpen = false;
    ui.AnswerFile(CString(noHeader.c_str()));
    ui.AnswerModal<DImportImetric>([&](DImportImetric& dialog) {
        UserActions::Type(dialog, DImportImetric::IDC_GROUP_NAME, "Other");
        UserActions::Click(dialog, IDOK);
        // Has to be read between the two clicks, since cancelling ends the dialog in either case.
        // The flag starts as false, so the test also fails if this script never runs.
        stayedOpen = !dialog.HasEnded();
        UserActions::Click(dialog, IDCANCEL);
    });
    ui.AnswerMessageBox(IDOK, "Error!  Did not find the 'INPUT_TYPE=' header!");
    doc.OnCmdMsg(ID_FILE_IMPORT_IMETRIC, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(stayedOpen);
    // The group is made before the header is looked for; nothing is imported into it.
    ASSERT_TRUE(Group("Other"));
    EXPECT_EQ(0u, Group("Other")->GetTargets().GetSize());
}

// Two line forms are read: GOTO/ with six numbers, and a name followed by six numbers, all
// separated by commas. Blanks around the name are trimmed. B has five numbers and is skipped, as
// is the line without commas.
TEST_F(PointFileImports, IjkFileBecomesAVectorGroupInTheWorkingFrame)
{
    const std::string path = Write("path.ijk", "N1 GOTO/1,2,3,0,0,1\n"
                                               " A1 , 4, 5, 6, 1, 0, 0   \n"
                                               "B,1,2,3,4,5\n"
                                               ",7,8,9,0,1,0\n"
                                               "no commas here\n");
    const int before = ObjectCount();
    ui.AnswerFile(CString(path.c_str()));
    doc.OnCmdMsg(ID_FILE_IMPORT_IJK, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(before + 1, ObjectCount());
    // The new group is taken as the last object, which the count check just above makes certain.
    // The dynamic cast gives null if that object is of another kind.
    auto* group =
        dynamic_cast<VectorContainer*>(Blobs().BKWObArray<Blob>::GetAt(static_cast<unsigned long>(ObjectCount() - 1)));
    ASSERT_TRUE(group);
    ASSERT_EQ(3u, group->GetVectors().GetSize());
    const struct {
        const char* name;
        Vector base;
        // A GOTO line and an empty name both get P plus the vector's position in the group. The
        // third vector is P2 because A1 holds position 1 and the skipped B line uses up no number.
        Vector direction;
    } expected[] = {{"P0", {1, 2, 3}, {0, 0, 1}}, {"A1", {4, 5, 6}, {1, 0, 0}}, {"P2", {7, 8, 9}, {0, 1, 0}}};
    for (unsigned long i = 0; i < 3; ++i) {
        const GVector& vector = *group->GetVectors().GetAt(i);
        EXPECT_EQ(CString(expected[i].name), vector.m_name);
        EXPECT_LT((working * expected[i].base - vector.m_base).Length(), 1e-9);
        // A direction is only rotated, while the base point is also shifted. Applying the full
        // transform here would add the frame's translation of 10, 20, 30 to a unit vector.
        EXPECT_LT((working.MultiplyRot(expected[i].direction) - vector.m_vector).Length(), 1e-9);
    }
    // Cancelling adds no group.
    ui.AnswerFile(std::vector<CString>{});
    doc.ImportIJKFile();
    EXPECT_EQ(before + 1, ObjectCount());
}

// Each line is read by itself: a NUL byte ends its text as it ends the reading of its numbers, a line
// too long for any IJK line is skipped like any line of neither form, and the lines around them count.
// A number that is not finite skips its line: such a vector would make the group's figures infinite.
TEST_F(PointFileImports, IjkLinesAreReadOneByOne)
{
    std::string text = "A,1,2,3,0,0,1";
    // Added as a single character, since appending a literal would stop at the NUL. All six
    // numbers come before it, so the line still yields vector A and the tail is dropped.
    text += '\0';
    text += "tail\n";
    text += "L," + std::string(70000, '7') + ",2,3,0,0,1\n";
    text += "N,inf,2,3,0,0,1\n";
    text += ",4,5,6,1,0,0\n";
    ui.AnswerFile(CString(Write("odd.ijk", text).c_str()));
    const int before = ObjectCount();
    doc.ImportIJKFile();
    ASSERT_EQ(before + 1, ObjectCount());
    auto* group =
        dynamic_cast<VectorContainer*>(Blobs().BKWObArray<Blob>::GetAt(static_cast<unsigned long>(ObjectCount() - 1)));
    ASSERT_TRUE(group);
    ASSERT_EQ(2u, group->GetVectors().GetSize());
    EXPECT_EQ("A", group->GetVectors().GetAt(0ul)->m_name);
    EXPECT_LT((working * Vector(1, 2, 3) - group->GetVectors().GetAt(0ul)->m_base).Length(), 1e-9);
    // The overlong and infinite lines use up no position, so the unnamed vector is second in the
    // group and is called P1.
    EXPECT_EQ("P1", group->GetVectors().GetAt(1ul)->m_name);
    EXPECT_LT((working * Vector(4, 5, 6) - group->GetVectors().GetAt(1ul)->m_base).Length(), 1e-9);
    EXPECT_TRUE(std::isfinite(group->GetValueAverage()));

    // The infinite vector taken in as the line gives it: the group's average is no number any more.
    VectorContainer taken(&doc);
    taken.AddVector(new GVector("A", Vector(1, 2, 3), Vector(0, 0, 1)));
    taken.AddVector(new GVector("N", Vector(HUGE_VAL, 2, 3), Vector(0, 0, HUGE_VAL)));
    EXPECT_FALSE(std::isfinite(taken.GetValueAverage()));
}

// The file is read in the working frame of the group's own job, whichever job is current.
TEST_F(PointFileImports, IjkVectorsTakeTheWorkingFrameOfTheGroupsJob)
{
    auto* group = new VectorContainer(&doc);
    Blobs().Add(group);
    // This second document is never given the rotated frame, so reading the file in its frame
    // would fail the position checks below.
    CTDoc other;
    ASSERT_TRUE(other.OnNewDocument());
    {
        // Makes the other document current for this block only; the assertion after it confirms
        // that the situation under test really exists.
        MainWindowOnDocument otherIsCurrent{app, other};
        ASSERT_EQ(GetCurrentDoc(), &other);
        ui.AnswerFile(CString(Write("own.ijk", "A,1,2,3,0,0,1\n").c_str()));
        // Called on the group itself, so the vectors go into it and no new group is made. The
        // return value is the number of vectors read.
        EXPECT_EQ(1, group->ImportIJK());
    }
    ASSERT_EQ(1u, group->GetVectors().GetSize());
    EXPECT_LT((working * Vector(1, 2, 3) - group->GetVectors().GetAt(0ul)->m_base).Length(), 1e-9);
    EXPECT_LT((working.MultiplyRot(Vector(0, 0, 1)) - group->GetVectors().GetAt(0ul)->m_vector).Length(), 1e-9);
}
// The point group's tree command writes every point of the group, Cartesian preset.
TEST_F(PointFileImports, GroupTreeExportWritesEveryPoint)
{
    CString name = "G:1";
    Container& group = *static_cast<Container*>(Blobs().CreateGroup(name));
    // Stored in world coordinates from working ones, so the export must convert back to write 1,
    // 2, 3.
    group.AddTarget(working * Vector(1, 2, 3), "A", 0);
    group.AddTarget(working * Vector(-4, 5, 6), "B", 0);
    const std::string path = folder / "G1.txt";
    ui.AnswerFile(CString(path.c_str()));
    ui.AnswerModal<DExportFormat>([](DExportFormat& dialog) {
        EXPECT_EQ(0, dialog.m_coordinateSystem);
        // Both comment options are clicked so that the file holds point lines and nothing else,
        // which allows comparing its whole text.
        UserActions::Click(dialog, DExportFormat::IDC_VERSION_COMMENTS);
        UserActions::Click(dialog, DExportFormat::IDC_AXIS_COMMENTS);
        UserActions::Click(dialog, IDOK);
    });
    group.ExportToAscii();
    // Two spaces follow each comma whatever the sign, so columns are not aligned: -4.000000 is
    // simply one character longer. Lines end in a carriage return and a line feed.
    EXPECT_EQ("A,  1.000000,  2.000000,  3.000000\r\nB,  -4.000000,  5.000000,  6.000000\r\n",
              ScratchFolder::Read(path));
}
} // namespace
