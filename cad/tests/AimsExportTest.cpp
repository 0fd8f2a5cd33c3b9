// File > Export > "AIMS TDF": the measured points of the picked collections' datums and checks go
// into new pieces of the directory's TDF, through the TDF library (a fake here; none installed
// counts as not installed).
#include "app/CTApp.h"
#include "app/tests/MenuPath.h"
#include "tools/fake_aims_library/FakeAimsLibrary.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/Annotation.h"
#include "gdt/AnnotationRef.h"
#include "gdt/PointBucketPoint.h"
#include "gdt/tests/MeasuredPlate.h"
#include "objects/Target.h"
#include "platform/ui/CMenu.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"
#include "testsupport/platform/MainWindowOnDocument.h"
#include "view/CTView.h"
#include "view/selection/PickKind.h"
#include "view/selection/SelectionPrompts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <limits>
#include <memory>

namespace aims_export_test
{

// Fixture shared by the export tests: a new document made current, a measured plate in it, and a
// pick list naming the active collection. The fake library is left to the tests, because one of
// them needs a run with no library installed at all.
class AimsExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        plate = std::make_unique<MeasuredPlate>(doc);
        collection = doc.GetDatabase().GetActiveCollection();
        picked.Add(new CollectionRef(collection->GetRef()));
    }
    void TearDown() override
    {
        // The plate is released while its document is still the current one. Left to member
        // destruction it would go only after TearDown, when no document is current any more.
        plate.reset();
        SetCurrentDoc(nullptr);
    }

    // A datum on the face, tied to an annotation of that name.
    DatumBase& AddDatum(const char* face, const char* annotationName)
    {
        // The export finds a plan feature by the annotation's name, so a test passes the same text
        // here and as the first argument of the model's AddFeature. A name unknown to the plan,
        // such as "Nowhere" below, yields no measurement.
        DatumBase& datum = *plate->AddDatum(face);
        auto* annotation = new Annotation;
        annotation->SetAnnotationName(annotationName);
        collection->GetAnnotations().Add(annotation);
        // GetAnnotationReference hands out the datum's own reference for writing; this assignment
        // is what ties the datum to the annotation.
        datum.GetAnnotationReference() = annotation->GetAnnotationRef();
        return datum;
    }
    // Copies the components without converting units, so a caller comparing with job positions has
    // to scale them itself when the TDF is in inches.
    static Vector Of(const AIMSVec3d& v) { return Vector(v.x, v.y, v.z); }

    // Exports the picked collection to a fixed directory name that the fake merely records. The
    // result is 1 on success and 0 on failure, with the reason left in error.
    int Export(CString& error)
    {
        const CString directory = "/tdf";
        return doc.ExportTDFToDirectory(picked, &directory, error);
    }

    // Member order matters: the scripted answers exist before the document is constructed and
    // outlive it, and the plate comes after the document it is built on.
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    std::unique_ptr<MeasuredPlate> plate;
    Collection* collection = nullptr;
    BKWObArray<CollectionRef> picked;
};

// The chain for a point feature: the datum's gathered points are averaged, the mean is converted
// to the TDF's unit and stored as measured, and its distance to the CAD point becomes the
// deviation. The points themselves go along as a list.
TEST_F(AimsExport, ADatumsPointsBecomeAPointMeasurementOfItsPlanFeatureInTheTdfsUnit)
{
    fake_aims::Library library;
    library.metric = AIMS_METRIC_INCHES; // the job is in millimetres
    // A piece with the collection's name is already in the TDF, which forces the new piece to take
    // the name with "2" appended.
    library.model.existingPieces = {std::string(collection->GetName().GetString())};
    fake_aims::Feature& feature = library.model.AddFeature("DatumA", "PT_A", AIMS_FEATURE_POINT);
    // This nominal point is in inches, the TDF's unit, and is compared with the converted mean
    // without further scaling.
    feature.Own(std::make_unique<fake_aims::CadPoint>(0.5, 0.5, 0.1));
    DatumBase& datum = AddDatum("A", "DatumA");

    CString error;
    ASSERT_EQ(Export(error), 1) << error.GetString();
    EXPECT_EQ(library.model.readFrom, "/tdf");
    EXPECT_EQ(library.model.writes, 1);
    ASSERT_EQ(library.model.pieces.size(), 1u);
    const fake_aims::Piece& piece = *library.model.pieces[0];
    EXPECT_EQ(piece.name, std::string(collection->GetName().GetString()) + "2") << "the TDF had that name";
    ASSERT_EQ(piece.measurements.size(), 1u);
    const fake_aims::Measurement& made = *piece.measurements[0];
    EXPECT_EQ(made.feature, "PT_A");

    // The expected mean is worked out from the datum's own points, gathered through its cloud
    // thinner, so the number of points in the exported list can be compared as well.
    BKWObArray<PointBucketPoint> points;
    datum.GetMeasuredPoints().GatherPoints(points, &datum.GetCloudThinner());
    ASSERT_GT(points.GetSize(), 0u);
    Vector mean;
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        mean += points.GetAt(i)->m_position;
    // The sum is divided by the count and then by 25.4: a mean of 12.7 mm becomes 0.5 in.
    mean = mean * (1.0 / double(points.GetSize())) * (1.0 / 25.4);
    ASSERT_TRUE(made.hasMeasured);
    EXPECT_LT(Of(made.measured).Distance(mean), 1e-9);
    ASSERT_TRUE(made.hasNominal);
    EXPECT_NEAR(made.deviation, mean.Distance(Vector(0.5, 0.5, 0.1)), 1e-9);
    ASSERT_TRUE(made.list);
    EXPECT_EQ(made.list->points.size(), points.GetSize());
    // The first point's time as ctime writes it: the day of the month is padded with a blank.
    const std::time_t first = std::time_t(points.GetAt(0ul)->m_time);
    // For a four-digit year ctime_r writes 26 bytes, counting the newline and the terminator, so
    // 32 are enough. The newline stays in the expected text and therefore has to be in the time
    // stamp too.
    char expected[32] = {0};
    ASSERT_TRUE(ctime_r(&first, expected));
    EXPECT_EQ(made.timeStamp, expected);
    EXPECT_EQ(piece.deviceId, "N/A");
    EXPECT_EQ(piece.deviceName, "simulated");
    EXPECT_EQ(piece.accuracy, 0.0);
    EXPECT_TRUE(library.model.freed) << "the model goes with the command";
}

// With the program running, the piece names it and its version as the measuring software.
class AimsExportInTheProgram : public AimsExport
{
protected:
    // Members of the derived fixture are constructed after the base's document and destroyed
    // before it; the main window follows app because it is built from both.
    CTApp app;
    MainWindowOnDocument mainWindow{app, doc};
};

TEST_F(AimsExportInTheProgram, ThePieceNamesTheProgramAndItsVersion)
{
    fake_aims::Library library;
    library.metric = AIMS_METRIC_MILLIMETRES;
    fake_aims::Feature& feature = library.model.AddFeature("DatumA", "PT_A", AIMS_FEATURE_POINT);
    feature.Own(std::make_unique<fake_aims::CadPoint>(0.5, 0.5, 0.1));
    AddDatum("A", "DatumA");
    CString error;
    ASSERT_EQ(Export(error), 1) << error.GetString();
    ASSERT_EQ(library.model.pieces.size(), 1u);
    EXPECT_EQ(library.model.pieces[0]->software, std::string("Veltrane ") + app.GetVersion().GetString());
}

// A surface feature differs from a point feature: instead of one averaged measurement it gets one
// per point, each with a list holding that single point. The deviation carries no sign, even for a
// point inside the material.
TEST_F(AimsExport, SurfaceDeviationsAreDistancesOnePerPoint)
{
    fake_aims::Library library;
    // The feature is given no CAD geometry; the nominals checked below lie on the plate's face B.
    library.model.AddFeature("DatumB", "SURF_B", AIMS_FEATURE_SURFACE);
    DatumBase& datum = AddDatum("B", "DatumB");
    // One point of face B (y = 0, outward -Y) 0.5 into the material.
    Container& group = *dynamic_cast<Container*>(doc.GetDatabase().GetBlob(plate->FaceGroup('B')));
    // Moving one target by 0.5 makes it the farthest point from the face. With the TDF in
    // millimetres like the job, the largest deviation must come out as 0.5 unscaled.
    Target& moved = *group.GetTargets().GetTarget(TargetIndex(0));
    *moved.GetPosition() += Vector(0, 0.5, 0);

    CString error;
    ASSERT_EQ(Export(error), 1) << error.GetString();
    BKWObArray<PointBucketPoint> points;
    datum.GetMeasuredPoints().GatherPoints(points, &datum.GetCloudThinner());
    // at(0) throws if no piece was made, which fails the test instead of reading past an empty
    // list.
    const std::vector<fake_aims::Measurement*>& made = library.model.pieces.at(0)->measurements;
    ASSERT_EQ(made.size(), points.GetSize());
    double largest = 0.0;
    for (const fake_aims::Measurement* surface : made) {
        EXPECT_EQ(surface->kind, AIMS_FEATURE_SURFACE);
        EXPECT_GE(surface->deviation, 0.0);
        EXPECT_NEAR(surface->deviation, Of(surface->measured).Distance(Of(surface->nominal)), 1e-9);
        EXPECT_NEAR(std::fabs(surface->nominal.y), 0.0, 1e-9) << "the nominal lies on the face";
        largest = std::max(largest, surface->deviation);
        ASSERT_TRUE(surface->list);
        EXPECT_EQ(surface->list->points.size(), 1u);
    }
    EXPECT_NEAR(largest, 0.5, 1e-9);
}

TEST_F(AimsExport, AHoleChecksPointsAreFittedFromTheTdfsHoleAndReportedAsAHoleMeasurement)
{
    fake_aims::Library library; // TDF and job both in millimetres
    fake_aims::Feature& feature = library.model.AddFeature("Bore1", "HOLE_1", AIMS_FEATURE_HOLE);
    feature.Own(std::make_unique<fake_aims::CadPoint>(0, 0, 0)); // not a hole: passed over
    // The hole is 10 across and 20 deep. Its axis has length 2, yet the measured axis is expected
    // with a z of 1, so the export has to deliver a unit direction.
    feature.Own(
        std::make_unique<fake_aims::CadHole>(AIMSVec3d(20, 20, 0), AIMSVec3d(0, 0, 2), 10.0, 20.0));
    // The limits 9.9 and 10.1 enclose the hole's 10.0, and the last argument selects the plate's
    // first bore.
    GDTCheckDiameter& check = *plate->AddDiameterCheck("D1", 9.9, 10.1, 0);
    auto* annotation = new Annotation;
    annotation->SetAnnotationName("Bore1");
    collection->GetAnnotations().Add(annotation);
    check.GetAnnotationReference() = annotation->GetAnnotationRef();

    CString error;
    ASSERT_EQ(Export(error), 1) << error.GetString();
    const std::vector<fake_aims::Measurement*>& made = library.model.pieces.at(0)->measurements;
    ASSERT_EQ(made.size(), 1u);
    const fake_aims::Measurement& hole = *made[0];
    EXPECT_EQ(hole.kind, AIMS_FEATURE_HOLE);
    EXPECT_EQ(hole.feature, "HOLE_1");
    EXPECT_TRUE(hole.calculated);
    EXPECT_EQ(hole.nominalDiameter, 10.0);
    // The first bore is measured on its nominal axis at the nominal size.
    EXPECT_NEAR(hole.measuredDiameter, 10.0, 1e-6);
    // The fitted axis may point either way along the bore, hence the absolute value.
    EXPECT_NEAR(std::fabs(hole.measuredAxis.z), 1.0, 1e-9);
    const Vector centre = Of(hole.measured);
    // The fitted centre may sit at any depth along the axis, so z is dropped and just the distance
    // from the bore's axis at (20, 20) is compared.
    EXPECT_NEAR(Vector(centre.x, centre.y, 0).Distance(Vector(20, 20, 0)), 0.0, 1e-6);
    ASSERT_TRUE(hole.list);
    // Unlike a surface, a hole gives one measurement whose list holds every measured point of the
    // check.
    EXPECT_EQ(hole.list->points.size(), check.GetMeasuredPoints().GetPointCount());
}

// Counts the library reports past any list a TDF can hold are not walked: the export ends at once,
// the plan counting as empty and the feature as without geometry.
TEST_F(AimsExport, DamagedListCountsFromTheLibraryAreNotWalked)
{
    const struct {
        const char* what;
        bool damagedPlan;
    } cases[] = {{"operations", true}, {"geometry", false}};
    // The check and the datum are added once, before the loop, and serve both cases; the library
    // with its model is new for each.
    GDTCheckDiameter& check = *plate->AddDiameterCheck("D1", 9.9, 10.1, 0);
    auto* annotation = new Annotation;
    annotation->SetAnnotationName("Bore1");
    collection->GetAnnotations().Add(annotation);
    check.GetAnnotationReference() = annotation->GetAnnotationRef();
    AddDatum("A", "Nowhere"); // matches no GD&T feature of the plan
    for (const auto& c : cases) {
        fake_aims::Library library;
        fake_aims::Feature& bore = library.model.AddFeature("Bore1", "HOLE_1", AIMS_FEATURE_HOLE);
        if (c.damagedPlan)
            library.model.plan.operationCount = std::numeric_limits<int>::max();
        else
            bore.geometryCount = std::numeric_limits<int>::max();
        CString error;
        // Damaged counts do not make the export fail: it returns 1 and writes the TDF once, with a
        // piece that holds no measurements.
        EXPECT_EQ(Export(error), 1) << c.what << ": " << error.GetString();
        ASSERT_EQ(library.model.pieces.size(), 1u) << c.what;
        EXPECT_TRUE(library.model.pieces[0]->measurements.empty()) << c.what;
        EXPECT_EQ(library.model.writes, 1) << c.what;
    }
}

TEST_F(AimsExport, FailuresAreReportedWithTheirReasonAndWriteNothing)
{
    {
        // No fake library has been constructed at this point, which is what the first failure
        // needs.
        CString error;
        EXPECT_EQ(Export(error), 0);
        EXPECT_EQ(error, CString("Unable to initialize AIMS kernel")) << "no library installed";
    }
    struct Case {
        const char* reason;
        std::function<void(fake_aims::Library&)> arrange;
        bool withDatum;
    };
    // The order counts: "Nothing to export" has to run first, because the datum added for the
    // later cases stays in the document.
    const Case cases[] = {
        {"Nothing to export", [](fake_aims::Library&) {}, false},
        {"Unable to open AIMS TDF for export", [](fake_aims::Library& l) { l.model.readResult = 3; }, true},
        {"Unable to store data in the TDF", [](fake_aims::Library& l) { l.model.makePieces = false; }, true},
        {"Unable to write out the TDF files", [](fake_aims::Library& l) { l.model.writeResult = 1; }, true},
    };
    // Keeps the later cases from adding a second datum of the same name.
    bool datumAdded = false;
    for (const Case& c : cases) {
        fake_aims::Library library;
        library.model.AddFeature("DatumA", "PT_A", AIMS_FEATURE_POINT);
        c.arrange(library);
        if (c.withDatum && !datumAdded) {
            AddDatum("A", "DatumA");
            datumAdded = true;
        }
        CString error;
        EXPECT_EQ(Export(error), 0) << c.reason;
        EXPECT_EQ(error, CString(c.reason));
        // A write may have been tried only where the write itself is the failure; the other cases
        // must stop before it.
        EXPECT_LE(library.model.writes, c.reason == std::string("Unable to write out the TDF files") ? 1 : 0);
        // The model has to be released on the failing paths too, not just after a successful
        // export.
        EXPECT_TRUE(library.model.freed) << c.reason;
    }
    // A null directory also returns 0, but leaves the caller's error text as it was, unlike the
    // failures above.
    const CString* none = nullptr;
    CString untouched = "kept";
    EXPECT_EQ(doc.ExportTDFToDirectory(picked, none, untouched), 0);
    EXPECT_EQ(untouched, CString("kept"));
}

TEST_F(AimsExport, TheCommandAsksForTheDirectoryAndTellsTheOutcome)
{
    fake_aims::Library library;
    library.model.AddFeature("DatumA", "PT_A", AIMS_FEATURE_POINT);
    CTView view;
    // The collection is put straight into the selection's first slot, so the command body runs
    // without any picking.
    doc.m_pSelection->SetSelectedRefAt(0, CollectionRef(collection->GetRef()));
    // ASSERT_TRUE needs a function returning void, as this lambda is; a failure there leaves the
    // lambda alone and the test goes on.
    auto run = [&] {
        SelectionBodyCall call(doc, view, SelectionMode::ExportAIMSTDF);
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::ExportAIMSTDF", call));
    };
    // Cancelled: nothing read, nothing shown.
    ui.AnswerFolder("");
    run();
    EXPECT_TRUE(library.model.readFrom.empty());
    // Nothing measured yet.
    ui.AnswerFolder("/jobs/tdf");
    ui.AnswerMessageBox(IDOK, "Unable to export to AIMS TDF\n\nNothing to export");
    run();
    // The TDF has been read by the time the export finds nothing to write, so the directory is
    // recorded although the command failed.
    EXPECT_EQ(library.model.readFrom, "/jobs/tdf");
    AddDatum("A", "DatumA");
    ui.AnswerFolder("/jobs/tdf");
    ui.AnswerMessageBox(IDOK, "Exported to AIMS TDF Successfully");
    run();
    // The same library serves all three runs, so a count of 1 shows that the cancelled and the
    // failed run wrote nothing.
    EXPECT_EQ(library.model.writes, 1);
}

// The menu item starts the collection pick; picking one (as the job tree does) asks for the directory
// and writes the collection's piece.
TEST_F(AimsExport, TheMenuItemPicksACollectionAndExportsIt)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    std::string shown;
    EXPECT_EQ(menu_path::CommandAt(menu, {"File", "Export", "AIMS TDF"}, shown), 33728u);

    fake_aims::Library library;
    library.model.AddFeature("DatumA", "PT_A", AIMS_FEATURE_POINT);
    AddDatum("A", "DatumA");
    CTView view;
    // The command is sent through the view, so the view is first registered with the document and
    // made current.
    doc.AddView(&view);
    SetCurrentView(&view);
    // The prompt table is read further down and has to be set up before that.
    EnsureSelectionPromptTables();
    view.OnCmdMsg(ID_FILE_EXPORT_AIMS_TDF, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(doc.m_pSelection->mode, SelectionMode::ExportAIMSTDF);
    EXPECT_EQ(view.GetExpectedPickKind(), int(PickKind::Collection));
    const BKWObArray<Item>& steps = SelectionPrompts[int(SelectionMode::ExportAIMSTDF)];
    ASSERT_EQ(steps.GetSize(), 1u);
    EXPECT_EQ(steps[0].m_text, CString(" Select Collection "));
    EXPECT_TRUE(library.model.readFrom.empty()); // nothing asked before the pick

    // Stores the pick in the slot of the current step; AdvanceSelection then moves on as after a
    // real pick. As the mode has a single step, this completes it and runs the export.
    doc.m_pSelection->SetSelectedRefAt(doc.m_pSelection->step, CollectionRef(collection->GetRef()));
    ui.AnswerFolder("/jobs/tdf");
    ui.AnswerMessageBox(IDOK, "Exported to AIMS TDF Successfully");
    view.AdvanceSelection(1);
    EXPECT_EQ(library.model.readFrom, "/jobs/tdf");
    EXPECT_EQ(library.model.writes, 1);
    ASSERT_EQ(library.model.pieces.size(), 1u);
    // The TDF holds no piece of this name, so here the name stays without a number.
    EXPECT_EQ(library.model.pieces[0]->name, std::string(collection->GetName().GetString()));
    EXPECT_NE(doc.m_pSelection->mode, SelectionMode::ExportAIMSTDF);
    // The view is a local and dies before the fixture's document, so it is taken out of both
    // places that refer to it.
    SetCurrentView(nullptr);
    doc.RemoveView(&view);
}

} // namespace aims_export_test
