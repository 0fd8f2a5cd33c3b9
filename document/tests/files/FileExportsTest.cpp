// File > Export bodies of the selection modes: the DXF drawing, the Imageware cloud file, the STL
// file of a polygonised surface and the compensation data of a laser radar, each file read back.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/files/DExportFormat.h"
#include "document/files/JobFileVersion.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/PointToleranceWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/MeasurementRef.h"
#include "instruments/devices/theo/EDMShot.h"
#include "instruments/devices/theo/EDMTheodolite.h"
#include "kernel/IwPolyBrep.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/PolySurf.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "objects/VectorTolerance.h"
#include "platform/ui/UserActions.h"
#include "testsupport/kernel/SampleModels.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace file_exports_test
{

// Runs the export bodies by operation name on picks placed straight into the document's selection,
// answers the save dialog with a path in a scratch folder and compares the file that results. The
// base fixture sets up a group for points and a working frame shifted from the world, so a file
// written in world coordinates would fail. A derived fixture adds a selected laser radar with
// measurements for the compensation data. Picks and dialog answers must be in place before the
// export runs. Some text file tests call the document's export directly to set options one by one.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // getline cuts at LF, so the CR is still the last character here; it is checked and then
    // removed. A missing CR is reported and the line kept, so the comparison that follows still
    // shows its text.
    for (std::string line; std::getline(stream, line);) {
        EXPECT_FALSE(line.empty() || line.back() != '\r') << "each line ends with CR LF: " << line;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Gives the six decimals of the DXF coordinates, such as 3.000000 for 3, whatever the job's own
// number of decimals.
std::string Fixed(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

// State common to the exports. Points are given in world coordinates and expected 100 less in X,
// so world (103, 7, -2) is written as (3, 7, -2).
class FileExports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        // The index is kept beside the pointer because AddPoint builds references from it.
        groupIndex = Objects().FindOrCreateGroup("G", false);
        group = static_cast<Container*>(Objects().GetAt(groupIndex));
        // The working frame stands at (100, 0, 0): working coordinates are world ones less 100 in X.
        auto* frame = new Frame;
        // Appears in the text file's head line that names the coordinate frame.
        frame->SetName("Shop");
        Transform working;
        working.SetTranslation(Vector(100, 0, 0));
        frame->SetTransform(working);
        // Added first, since the reference handed to SetWorkingFrame is to the frame in this
        // collection.
        Objects().Add(frame);
        ASSERT_TRUE(doc.SetWorkingFrame(frame->GetRef()));
    }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }

    // Takes world coordinates. The new point is the last of the group, so its index is the size
    // less one: the first point gets 0.
    TargetRef AddPoint(const char* name, const Vector& world)
    {
        group->AddTarget(world, name, 0.0);
        return TargetRef(BlobRef(doc.GetDatabase().GetActiveCollectionRef(), groupIndex),
                         TargetIndex(int(group->GetTargets().GetSize()) - 1));
    }

    // The operation name picks the body and the mode goes into its call, so the two have to name
    // the same export. A false return fails the test.
    void Run(const char* operation, SelectionMode mode)
    {
        SelectionBodyCall call(doc, view, mode);
        ASSERT_TRUE(SelectionBodies::Run(operation, call));
    }

    // The folder is the fixture's own, so a file from another test is never found here.
    std::string Path(const char* name) const { return folder / name; }

    platform::testing::ScriptedUi ui;
    ScratchFolder folder;
    CTDoc doc;
    CTView view;
    BlobIndex groupIndex;
    // Borrowed from the document's collection; set in SetUp.
    Container* group = nullptr;
};

// The header names the job's length unit ($INSUNITS), so other readers scale the drawing right.
TEST_F(FileExports, DxfHoldsTheSectionsAPointAndANamedTextOneInchToItsLeftInWorkingCoordinates)
{
    // Job unit 2 is millimetres, code 4 in $INSUNITS; job unit 4 is inches, code 1. The text
    // stands one inch to the left in job units: x = 3 - 25.4 = -22.4 in millimetres and 3 - 1 = 2
    // in inches.
    const struct {
        int unit;
        const char* unitCode;
        double inch;
    } cases[] = {{2, "4", 25.4}, {4, "1", 1.0}};
    const TargetRef point = AddPoint("P1", Vector(103, 7, -2));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        doc.m_nUnits = c.unit;
        // Picked afresh for each unit, so each drawing holds exactly one point.
        doc.m_pSelection->pointPicks.DeleteAll();
        doc.m_pSelection->pointPicks.Add(point);
        // One file per unit; neither run meets a file that is already there.
        const std::string path = Path(c.unit == 2 ? "mm.dxf" : "in.dxf");
        ui.AnswerFile(CString(path.c_str()));
        Run("CTDoc::ExportPointsToDXF", SelectionMode::ExportPointsToDXF);
        ui.VerifyAllAnswersUsed();

        const Vector p(3, 7, -2);
        // A DXF file is a run of pairs, a group code on one line and its value on the next. The
        // whole text is compared, so an extra, missing or reordered pair fails.
        std::string expected = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n" + std::string(c.unitCode) +
                               "\n0\nENDSEC\n"
                               "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n0\nENDTAB\n0\nTABLE\n2\nLAYER\n"
                               "0\nENDTAB\n0\nTABLE\n2\nSTYLE\n0\nENDTAB\n0\nTABLE\n2\nDIMSTYLE\n0\nENDTAB\n0\nENDSEC\n"
                               "0\nSECTION\n2\nBLOCKS\n0\nENDSEC\n"
                               "0\nSECTION\n2\nENTITIES\n";
        expected += "0\nPOINT\n8\n0\n10\n" + Fixed(p.x) + "\n20\n" + Fixed(p.y) + "\n30\n" + Fixed(p.z) + "\n";
        // Codes 10, 20 and 30 are the insertion point, 40 is the text height and 1 the text
        // itself, here the point's name without its group.
        expected += "0\nTEXT\n5\n2C\n8\n0\n10\n" + Fixed(p.x - c.inch) + "\n20\n" + Fixed(p.y) + "\n30\n" +
                    Fixed(p.z) + "\n40\n0.125\n1\nP1\n";
        expected += "0\nENDSEC\n0\nEOF\n";
        std::string lines;
        // SplitLines has checked and removed the CRs; LF is put back so that the file compares
        // with the expected text in one piece.
        for (const std::string& line : SplitLines(ScratchFolder::Read(path)))
            lines += line + "\n";
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(FileExports, DxfWithoutPickedPointsAsksNothing)
{
    // Nothing is queued: an empty pick ends this export without a save dialog or a message, unlike
    // the cloud file, which tells the operator.
    Run("CTDoc::ExportPointsToDXF", SelectionMode::ExportPointsToDXF);
    EXPECT_TRUE(ui.Prompts().empty());
}

TEST_F(FileExports, ImagewareCloudFileListsWorkingCoordinatesThenItsEndLine)
{
    // The first point lies on the working frame's origin and must come out as zeros; the second
    // becomes (1.5, -3, 2.25).
    const std::vector<Vector> world = {Vector(100, 0, 0), Vector(101.5, -3, 2.25)};
    for (size_t i = 0; i < world.size(); ++i)
        doc.m_pSelection->pointPicks.Add(AddPoint(i ? "B" : "A", world[i]));
    const std::string path = Path("cloud.asc");
    ui.AnswerFile(CString(path.c_str()));
    Run("CTDoc::ExportPointsToCloudFile", SelectionMode::ExportPointsToCloudFile);
    ui.VerifyAllAnswersUsed();

    const std::vector<std::string> lines = SplitLines(ScratchFolder::Read(path));
    // Stops the test here if lines are missing, as the next checks index into them. The names A
    // and B appear nowhere in the file.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "0.000000 0.000000 0.000000");
    EXPECT_EQ(lines[1], "1.500000 -3.000000 2.250000");
    EXPECT_EQ(lines[2], "**end cloud**");
}

TEST_F(FileExports, ImagewareCloudFileRefusesAnEmptyPick)
{
    // The message is the one answer queued; no path is offered for a file.
    ui.AnswerMessageBox(IDOK, "You must select points first");
    Run("CTDoc::ExportPointsToCloudFile", SelectionMode::ExportPointsToCloudFile);
    ui.VerifyAllAnswersUsed();
}

TEST_F(FileExports, StlOfThePickedMeshReadsBackInWorkingCoordinatesAndOtherPicksWriteNothing)
{
    auto* mesh = new PolySurf;
    mesh->SetName("Mesh");
    // The box spans 100 to 102 in world X and so 0 to 2 in the file. release() gives up the
    // sample's ownership to the surface.
    mesh->SetMesh(sample::BoxMesh({100, 0, 0}, {102, 4, 6}).release());
    Objects().Add(mesh);
    doc.m_pSelection->SetSelectedRefAt(0, mesh->GetRef());
    const std::string path = Path("mesh.stl");
    ui.AnswerFile(CString(path.c_str()));
    Run("CTDoc::ExportSTL", SelectionMode::ExportSTL);
    ui.VerifyAllAnswersUsed();

    std::unique_ptr<IwPolyBrep> read;
    // Read as binary STL, which stores 32-bit floats; hence the tolerance of 1e-4 below.
    ASSERT_EQ(IwPolyBrep::ReadFromSTLFile(path, IwFileType::StlBinary, read), IW_SUCCESS);
    const IwExtent3d extent = read->CalculateBoundingBox();
    EXPECT_NEAR(extent.min.x, 0.0, 1e-4);
    EXPECT_NEAR(extent.max.x, 2.0, 1e-4);
    EXPECT_NEAR(extent.min.y, 0.0, 1e-4);
    EXPECT_NEAR(extent.max.y, 4.0, 1e-4);
    EXPECT_NEAR(extent.max.z, 6.0, 1e-4);

    // Removed so that a file found after the second run could only have been written by it.
    std::filesystem::remove(path);
    doc.m_pSelection->Clear();
    // A point group is no mesh, so this pick must be passed over.
    doc.m_pSelection->SetSelectedRefAt(0, group->GetRef());
    Run("CTDoc::ExportSTL", SelectionMode::ExportSTL);
    // The prompts add up over the test: the one counted here is the save dialog of the first
    // export.
    EXPECT_TRUE(ui.Prompts().size() == 1u) << "no second save dialog";
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(FileExports, PointsTextFileTakesTheChosenOptionsAndAppendsWhenTheFileExists)
{
    doc.m_pSelection->pointPicks.Add(AddPoint("A", Vector(101, 2, 3)));
    doc.m_pSelection->pointPicks.Add(AddPoint("B", Vector(100, -0.5, 0)));
    const std::string path = Path("points.txt");
    // Blank separated, no names, no comment lines; the write mode is not offered for a new file.
    const auto answer = [&](bool exists, bool append) {
        ui.AnswerFile(CString(path.c_str()));
        // The handler runs inside the later Run call and keeps copies of both flags and the path.
        ui.AnswerModal<DExportFormat>([=](DExportFormat& dialog) {
            EXPECT_EQ(dialog.m_fileName, CString(path.c_str()));
            // The same starting values are expected in both runs, so the choices made in the first
            // must not carry over to the second.
            EXPECT_EQ(dialog.m_coordinateSystem, 0);
            EXPECT_EQ(dialog.m_separator, 1);
            EXPECT_EQ(dialog.m_nameStyle, 2);
            // The append choice is visible exactly when the chosen file exists already.
            EXPECT_EQ((dialog.GetDlgItem(DExportFormat::IDC_APPEND)->GetStyle() & WS_VISIBLE) != 0, exists);
            platform::UserActions::Click(dialog, DExportFormat::IDC_SPACES);
            platform::UserActions::Click(dialog, DExportFormat::IDC_NO_NAMES);
            // Both comment options start switched on; the click turns them off, which leaves bare
            // coordinate lines.
            platform::UserActions::Click(dialog, DExportFormat::IDC_VERSION_COMMENTS);
            platform::UserActions::Click(dialog, DExportFormat::IDC_AXIS_COMMENTS);
            if (append)
                platform::UserActions::Click(dialog, DExportFormat::IDC_APPEND);
            platform::UserActions::Click(dialog, IDOK);
        });
        Run("CTDoc::ExportPointsToTextFile", SelectionMode::ExportPointsToTextFile);
        ui.VerifyAllAnswersUsed();
    };
    answer(false, false);
    // World X 101 and 100 become 1 and 0. Three blanks separate the fields.
    const std::vector<std::string> once = {"1.000000   2.000000   3.000000", "0.000000   -0.500000   0.000000"};
    EXPECT_EQ(SplitLines(ScratchFolder::Read(path)), once);

    answer(true, true);
    // Appending keeps the old lines in front and adds the same two again; overwriting would leave
    // two lines, not four.
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(SplitLines(ScratchFolder::Read(path)), twice);
}

// The head lines and the optional fields, as plan commands ask for them: a field a point lacks is
// left out of its line only.
TEST_F(FileExports, PointsTextFileHeadAndOptionalFieldsFollowTheOptions)
{
    doc.m_nUnits = 2;
    const TargetRef a = AddPoint("A", Vector(101, 2, 3));
    const TargetRef b = AddPoint("B", Vector(100, 0, -4));
    Target& first = *doc.GetDatabase().GetTarget(a);
    // The first point gets offsets, notes and a tolerance, the second none of them, so the two
    // lines show which fields drop out.
    first.SetOffsets(0.5, 0.25);
    first.GetNoteLines().Add("near hole");
    first.GetNoteLines().Add("checked");
    VectorTolerance tolerance;
    // The vectors hold the upper and lower limits per axis. The file interleaves them: 1 and -1
    // for X, 2 and -2 for Y, zeros for Z, then the pair 0.5 and -0.5.
    tolerance.SetAll(Vector(1, 2, 0), Vector(-1, -2, 0), 0.5, -0.5, true, true, false, true);
    // Stored under the working frame, the frame the export writes in.
    first.GetTolerance().SetTolerance(doc.GetWorkingFrameRef(), tolerance);
    BKWObArray<TargetRef> points;
    points.Add(a);
    points.Add(b);
    const std::string path = Path("fields.txt");
    // The last argument chooses appending; false starts the file anew.
    ASSERT_TRUE(doc.ExportPointsToTextFile(path.c_str(), points, 1, 1, 1, true, true, true, false, true, true, true,
                                           false));
    const std::vector<std::string> lines = SplitLines(ScratchFolder::Read(path));
    // Three head lines and one line for each of the two points.
    ASSERT_EQ(5u, lines.size());
    EXPECT_EQ("// Veltrane " + std::string(ProgramVersionText().GetString()) + "  ", lines[0]) << "product, release, two blanks";
    const std::string collection = doc.GetDatabase().GetActiveCollection()->GetName().GetString();
    EXPECT_EQ("// Points Relative to Coordinate Frame '" + collection + "::Shop'", lines[1]);
    EXPECT_EQ("// AXES = CARTESIAN: X,  Y,  Z " + std::string(doc.GetUnitsLabel().GetString()), lines[2]);
    // Notes share one field, each followed by a semicolon. The point has no measurement, so its
    // time reads 00:00:00.
    EXPECT_EQ("G,  A,  1.000000,  2.000000,  3.000000,  0.500000,  0.250000,  1.000000,  -1.000000,  2.000000,  "
              "-2.000000,  0.000000,  0.000000,  0.500000,  -0.500000,  00:00:00,  near hole;checked;",
              lines[3]);
    // Offsets that were never set are still written, as zeros, and so is the empty time; the
    // tolerance and note fields are left out.
    EXPECT_EQ("G,  B,  0.000000,  0.000000,  -4.000000,  0.000000,  0.000000,  00:00:00", lines[4]);

    // Polar axes with the collection in front; appending writes the head again.
    ASSERT_TRUE(doc.ExportPointsToTextFile(path.c_str(), points, 0, 0, 3, false, false, false, false, false, false,
                                           true, true));
    const std::vector<std::string> appended = SplitLines(ScratchFolder::Read(path));
    // The 5 earlier lines stay, then come one axes line and two points: 5 + 1 + 2 = 8. The product
    // and frame lines are not repeated with these options.
    ASSERT_EQ(8u, appended.size());
    const std::string unit = doc.GetUnitsLabel().GetString(), angle = doc.GetAngleUnitsLabel().GetString();
    EXPECT_EQ("// AXES = POLAR: R" + unit + "   Theta" + angle + "   Phi" + angle, appended[5]);
    // rfind from position 0 tests for a prefix. B lies at (0, 0, -4) in the working frame, so R is
    // 4; the angles after it are not compared.
    EXPECT_EQ(0u, appended[7].rfind(collection + "   G   B   4.000000   ", 0)) << appended[7];
}

TEST_F(FileExports, VectorGroupLinesHoldWorkingCoordinatesAndAFailedWriteIsReported)
{
    // The job shows 2 decimals, yet the lines below are expected with four.
    doc.m_nDecimalPlaces = 2;
    auto* vectors = new VectorContainer;
    vectors->SetName("Deviations");
    // The start point moves to (1, 2, 3); the direction keeps its values, since the working frame
    // is shifted but not turned.
    vectors->AddNamedVector("V1", Vector(101, 2, 3), Vector(0, 0, 0.5));
    Objects().Add(vectors);
    doc.m_pSelection->SetSelectedRefAt(0, vectors->GetRef());
    const std::string path = Path("vectors.txt");
    ui.AnswerFile(CString(path.c_str()));
    Run("CTDoc::ExportVectorGroup", SelectionMode::ExportVectorGroup);
    ui.VerifyAllAnswersUsed();
    // The sign is taken from the vector itself; the test fixes only the size, 0.5.
    const double length = vectors->GetVectors().GetAt(0)->GetSignedLength();
    EXPECT_NEAR(std::fabs(length), 0.5, 1e-12);
    char expected[200];
    std::snprintf(expected, sizeof expected, "V1, 1.0000, 2.0000, 3.0000,  0.0000, 0.0000, 0.5000,  %.4f\n", length);
    // Compared unsplit: these lines end with LF alone, which SplitLines would report.
    EXPECT_EQ(ScratchFolder::Read(path), expected);

    // The folder "missing" does not exist, so the file cannot be created and the operator must be
    // told.
    ui.AnswerFile(CString(Path("missing/vectors.txt").c_str()));
    ui.AnswerMessageBox(IDOK, "Unable to export file.");
    Run("CTDoc::ExportVectorGroup", SelectionMode::ExportVectorGroup);
    ui.VerifyAllAnswersUsed();
}

// Adds a radar that is both the selected object and the instrument of the measured points. The
// export needs the two together: a picked point without a measurement by it is skipped.
class CompensationData : public FileExports
{
protected:
    void SetUp() override
    {
        // Comes first, because the radar goes into the collection of the document made there.
        FileExports::SetUp();
        doc.m_nUnits = 2; // millimetres
        radar = new EDMTheodolite;
        radar->SetName("Radar");
        Transform placement;
        // Straight below the working frame's origin (100, 0, 0), which makes the distance of the
        // reference line exactly 1000 mm.
        placement.SetTranslation(Vector(100, 0, -1000));
        radar->SetPlacement(placement);
        doc.GetDatabase().GetActiveCollection()->GetInstruments().Add(radar);
        doc.m_pSelection->SetSelectedRefAt(0, radar->GetRef());
    }

    // A point measured by the radar, with the note given to its measurement.
    void AddMeasured(const char* name, const Vector& world, const char* note, double distance)
    {
        // A point counts as measured through a chain: the shot lies in the radar's list, and the
        // point's own list refers to it by instrument and index. The shot must be added before its
        // index can be taken.
        const TargetRef point = AddPoint(name, world);
        auto* shot = static_cast<EDMShot*>(radar->MakeMeasurementToPoint(world));
        shot->SetAngles(12.5, 80.25);
        // Set apart from the real geometry: P1 is about 998 mm from the radar but gets 1200, so
        // the file shows whether the shot's own distance is written.
        shot->SetDistance(distance);
        // A null note leaves the shot without info lines.
        if (note)
            shot->GetInfoLines().Add(note);
        radar->GetMeasurements().Add(shot);
        const MeasurementIndex index(int(radar->GetMeasurements().GetSize()) - 1);
        doc.GetDatabase().GetTarget(point)->GetMeasurementList().Add(new MeasurementRef(radar->GetRef(), index));
        doc.m_pSelection->pointPicks.Add(point);
    }

    // expectedReport must be set before this is called. The save dialog is answered first, then
    // the closing count of points.
    std::vector<std::string> Export()
    {
        const std::string path = Path("radar.mvcmp");
        ui.AnswerFile(CString(path.c_str()));
        ui.AnswerMessageBox(IDOK, expectedReport.c_str());
        Run("CTDoc::ExportMVICompensationData", SelectionMode::ExportMVICompensationData);
        ui.VerifyAllAnswersUsed();
        return SplitLines(ScratchFolder::Read(path));
    }

    EDMTheodolite* radar = nullptr;
    std::string expectedReport;
};

TEST_F(CompensationData, ThePointsTimeStampIsTheLastActiveMeasurementOfItsList)
{
    // The list holds an active shot, an older active one and a newer inactive one, in that order.
    AddMeasured("P1", Vector(103, 7, -2), nullptr, 1200.0);
    // A copy of the reference, used to reach the target and to fill the export's list.
    const TargetRef point = *doc.m_pSelection->pointPicks.GetAt(0);
    const struct {
        LONGLONG time;
        bool active;
    } shots[] = {{2000000000, true}, {1000000000, true}, {1900000000, false}};
    Target& target = *doc.GetDatabase().GetTarget(point);
    // Drops the reference to the shot AddMeasured made. That shot stays in the radar at index 0,
    // so the three made below get indexes 1 to 3.
    target.GetMeasurementList().RemoveAll();
    for (const auto& s : shots) {
        Measurement* shot = radar->MakeMeasurementToPoint(Vector(103, 7, -2));
        shot->SetTime(s.time);
        shot->SetActive(s.active);
        radar->GetMeasurements().Add(shot);
        target.GetMeasurementList().Add(
            new MeasurementRef(radar->GetRef(), MeasurementIndex(int(radar->GetMeasurements().GetSize()) - 1)));
    }
    // Index 2 is the shot with time 1000000000. It is older than the first but stands later in the
    // list, and the inactive one after it does not count: list order decides, not the time.
    const CString second = radar->GetMeasurements().GetAt(2)->GetTimeText();
    // With equal texts the check below could not tell the two active shots apart.
    ASSERT_NE(second, radar->GetMeasurements().GetAt(1)->GetTimeText());
    BKWObArray<TargetRef> points;
    points.Add(new TargetRef(point));
    const std::string path = Path("stamped.txt");
    const auto stamp = [&] {
        EXPECT_TRUE(doc.ExportPointsToTextFile(CString(path.c_str()), points, 1, 2, 0, false, false, false, false, true,
                                               false, false, false));
        // The point's line is the last in the file, after any head lines.
        return SplitLines(ScratchFolder::Read(path)).back();
    };
    const auto endsWith = [](const std::string& line, const std::string& tail) {
        // The length is tested first, so a line shorter than the tail gives false instead of an
        // invalid position.
        return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
    };
    EXPECT_TRUE(endsWith(stamp(), ",  " + std::string(second))) << stamp();

    // None active: no time.
    for (unsigned long m = 0; m < radar->GetMeasurements().GetSize(); ++m)
        radar->GetMeasurements().GetAt(m)->SetActive(false);
    EXPECT_TRUE(endsWith(stamp(), ",  00:00:00")) << stamp();
}

TEST_F(CompensationData, PointsMeasuredByTheRadarAreWrittenInMetresAfterTheReferenceLine)
{
    // The number in brackets in the note becomes the confidence, here 95. In the next note no
    // number follows the bracket, and 99 is written instead.
    AddMeasured("P1", Vector(103, 7, -2), "Shot (95) near edge", 1200.0);
    AddMeasured("P2", Vector(100, 1, 0), "no number (x", 1000.0);
    doc.m_pSelection->pointPicks.Add(AddPoint("Unmeasured", Vector(0, 0, 0)));
    // The reference line counts as written: 1 and two measured points make 3, with the unmeasured
    // one skipped.
    expectedReport = "Points written / skipped: 3 / 1";
    const std::vector<std::string> lines = Export();

    // Seven head lines (0 to 6), the reference line (7), two points (8 and 9), the trailer and the
    // count.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "transform = 0. 0. 0. 0. 0. 0.");
    EXPECT_EQ(lines[1], "units = meters");
    EXPECT_EQ(lines[6], "data = ascii");
    EXPECT_EQ(lines[10], "trailer");
    EXPECT_EQ(lines[11], "num lines = 3");

    // The reference line: the working frame's origin, 1000 mm from the radar.
    char name[64];
    int confidence = 0, type = 0;
    double v[9], radius = 0;
    // All 13 fields must convert: the name, a whole number, nine decimals, another whole number
    // and the radius.
    ASSERT_EQ(std::sscanf(lines[7].c_str(), "%s%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%d%lf", name, &confidence, &v[0], &v[1],
                          &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &type, &radius),
              13);
    EXPECT_EQ(std::string(name), "tri");
    EXPECT_EQ(confidence, 99);
    // The position is written twice, and the reference stands on the working origin both times.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(v[i], 0.0);
    EXPECT_NEAR(v[6], 1.0, 1e-6); // 1000 mm
    EXPECT_EQ(type, -14);
    EXPECT_NEAR(radius, 0.00635, 1e-9);
    // The name field is 30 characters wide and the twelve others 20 each, 270 in all.
    EXPECT_EQ(lines[7].size(), 30u + 12 * 20);

    // Group and point names joined; coordinates in the working frame, in metres; the note's number.
    const Vector p(0.003, 0.007, -0.002);
    char expected[400];
    // 1200 mm becomes 1.2. The second angle is written as its complement to 90 degrees, 90 - 80.25
    // = 9.75, while the first stays 12.5.
    std::snprintf(expected, sizeof expected, "%30s%20d%20f%20f%20f%20f%20f%20f%20f%20f%20f%20d%20f", "GP1", 95, p.x,
                  p.y, p.z, p.x, p.y, p.z, 1.2, 12.5, 90 - 80.25, 100, 0.00635);
    EXPECT_EQ(lines[8], expected);
    // Only the name and the confidence are read here; P1 has already shown the full layout.
    ASSERT_EQ(std::sscanf(lines[9].c_str(), "%s%d", name, &confidence), 2);
    EXPECT_EQ(std::string(name), "GP2");
    EXPECT_EQ(confidence, 99);
}

TEST_F(CompensationData, WithoutMeasuredPointsTheFileHoldsTheReferenceLineOnly)
{
    doc.m_pSelection->pointPicks.Add(AddPoint("Unmeasured", Vector(1, 2, 3)));
    // The one written is the reference line; the picked point is skipped, yet the file is still
    // made.
    expectedReport = "Points written / skipped: 1 / 1";
    const std::vector<std::string> lines = Export();
    // Seven head lines, the reference line, the trailer and the count.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[9], "num lines = 1");
}

TEST_F(CompensationData, AnInstrumentOfAnotherKindIsRefused)
{
    // Takes the radar out of the selection, so that the plain instrument is the one the export
    // finds.
    doc.m_pSelection->Clear();
    auto* other = new Instrument;
    doc.GetDatabase().GetActiveCollection()->GetInstruments().Add(other);
    doc.m_pSelection->SetSelectedRefAt(0, other->GetRef());
    // No path is queued: the refusal is expected in place of the save dialog.
    ui.AnswerMessageBox(IDOK, "Invalid instrument type.");
    Run("CTDoc::ExportMVICompensationData", SelectionMode::ExportMVICompensationData);
    ui.VerifyAllAnswersUsed();
}

} // namespace file_exports_test
