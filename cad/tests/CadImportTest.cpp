/*
 * Writes small CAD files from known solids, imports them into a job document and checks what
 * arrives there. A test scripts the answers to expected dialogs first, then calls an import on the
 * document, then reads back the first collection, the source names, the face id counter and the
 * job log. The imports return 1 on success and 0 on failure or cancel, and tests compare results
 * with the original models or with a direct reading of the file. Document, current-document
 * pointer, import flags and source list are shared state, so the outcome of one import in a test
 * carries into the next.
 */
#include "SampleModels.h"
#include "cad/DCADImportOptions.h"
#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/DatabaseBranchItem.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/files/CADFlags.h"
#include "document/files/DVXImportFilter.h"
#include "document/settings/VXLayerManager.h"
#include "document/surfaces/ShapeManager.h"
#include "gdt/Annotation.h"
#include "kernel/HwCadWriters.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "objects/CadFace.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/Frame.h"
#include "objects/Plane.h"
#include "relationships/PointsToObjectsRel.h"
#include "surfacing/SurfProjOpts.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/LogEntry.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/StopNow.h"
#include "platform/ui/UserActions.h"
#include "relationships/PointsToObjectsRel.h"
#include "res/resource.h"
#include "surfacing/SurfProjOpts.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "testsupport/app/FaceIds.h"
#include "testsupport/app/LoadedLanguage.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {
using platform::UserActions;

// Members are built from top to bottom and destroyed in reverse, so the document goes before the
// scripted dialogs and the scratch folder. The models belong to the fixture, and the writers only
// borrow raw pointers to them.
class CadImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes the framework skip the test body, so the tests can rely on a
        // usable document.
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = 2; // millimetres, as the sample files
        // The current document is a global pointer to a fixture member. A test that works on a
        // second document has to point it back before that document goes out of scope.
        SetCurrentDoc(&doc);
    }
    // Runs before the fixture's members are destroyed, so the global pointer is cleared while the
    // document still exists.
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Collects from the first collection only, in storage order. The list is a snapshot of
    // borrowed pointers, so call it again after another import; a merged job's surfaces lie in a
    // second collection and are not found here.
    std::vector<TrimmedSurf*> Surfaces()
    {
        std::vector<TrimmedSurf*> surfaces;
        CollectionBlobs& blobs = doc.GetDatabase().GetAt(0)->GetBlobs();
        // The qualified call picks the array's accessor by position; GetAt on the collection
        // itself is used further down with a BlobIndex.
        for (unsigned long b = 0; b < blobs.GetSize(); ++b)
            if (auto* surface = dynamic_cast<TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b)))
                surfaces.push_back(surface);
        return surfaces;
    }
    // Writes three models in fixed order: plate (7 faces), cylinder (3) and free-form face (1),
    // the source of the 3 surfaces and 11 faces expected below. A function that returns a value
    // cannot use ASSERT, so a failed write is recorded and the test runs on.
    std::string Write(const char* name, sample::Format format)
    {
        std::string path = folder / name;
        EXPECT_TRUE(sample::Write({plate.get(), cylinder.get(), face.get()}, path, format));
        return path;
    }

    ScratchFolder folder{true};
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    std::unique_ptr<IwBrep> plate = sample::PlateWithHole();
    std::unique_ptr<IwBrep> cylinder = sample::Cylinder();
    std::unique_ptr<IwBrep> face = sample::BSplineFace();
};

// Face by face, the job holds what Open CASCADE reads from the file directly.
void ExpectSameFaces(const std::vector<TrimmedSurf*>& surfaces, const std::string& path, sample::Format format,
                     double scale)
{
    // The faces of all surfaces are flattened into one list, so the comparison depends on surfaces
    // and faces coming in the file's order, not on how faces are grouped into surfaces.
    std::vector<sample::FaceFigures> imported;
    for (TrimmedSurf* surface : surfaces) {
        // The copy belongs to the caller and is in world coordinates, so a surface's own transform
        // is included in the figures.
        std::unique_ptr<IwBrep> world(surface->CopyBrepToWorld());
        for (const auto& f : sample::Faces(*world))
            imported.push_back(f);
    }
    std::vector<sample::FaceFigures> direct = sample::ReadFaces(path, format);
    // Guards the indexing below. A fatal failure leaves only this helper; the calling test
    // continues.
    ASSERT_EQ(direct.size(), imported.size());
    for (size_t i = 0; i < direct.size(); ++i) {
        // Lengths scale by the factor and areas by its square: with 1 / 25.4, a face of 645.16
        // square millimetres must arrive as 1 square inch. The area tolerance is relative to the
        // unscaled area, while the box corners below use a fixed 1e-6 in job units.
        EXPECT_NEAR(direct[i].area * scale * scale, imported[i].area, 1e-6 * direct[i].area);
        EXPECT_LT((direct[i].box.min * scale - imported[i].box.min).Length(), 1e-6);
        EXPECT_LT((direct[i].box.max * scale - imported[i].box.max).Length(), 1e-6);
    }
}

TEST_F(CadImport, SilentStepImportMakesSurfacesWithSourceAndUniqueFaceIds)
{
    std::string path = Write("parts.stp", sample::Format::Step);
    // Starting the counter at a value of the test's choosing shows that ids are taken from it: 11
    // faces use 10 to 20 and leave 21 as the next.
    doc.m_nNextFaceId = 10;
    ASSERT_EQ(1, doc.ImportSTEPFile(path.c_str(), true, true));
    std::vector<TrimmedSurf*> surfaces = Surfaces();
    ASSERT_EQ(3u, surfaces.size());
    ExpectSameFaces(surfaces, path, sample::Format::Step, 1.0);
    // The list holds one entry before any import, so the first file is entry 1 and a surface's
    // source index points straight into the list.
    ASSERT_EQ(2, doc.m_objectSourceNames.GetSize());
    EXPECT_EQ(CString(path.c_str()), doc.m_objectSourceNames[1]);
    std::set<unsigned> ids;
    for (TrimmedSurf* surface : surfaces) {
        EXPECT_EQ(1, surface->GetSourceIndex());
        for (unsigned id : FaceIdsOf(*surface))
            ids.insert(id);
    }
    // The set drops duplicates, so 11 entries mean that no id was given twice, within a surface or
    // between surfaces.
    EXPECT_EQ(11u, ids.size()); // 7 + 3 + 1 faces
    EXPECT_EQ(10u, *ids.begin());
    EXPECT_EQ(21, doc.m_nNextFaceId);

    // A second file gets the next source number, and its faces new ids.
    ASSERT_EQ(1, doc.ImportSTEPFile(path.c_str(), true, true));
    // The path is the same as before, yet it gets an entry of its own: sources are counted by
    // import, not by distinct name. The counter moves on by 11, from 21 to 32.
    EXPECT_EQ(2, Surfaces().back()->GetSourceIndex());
    EXPECT_EQ(32, doc.m_nNextFaceId);
}

TEST_F(CadImport, AnyUtf8PathIsImportedAndRecordedAsGiven)
{
    // The bytes are spelled as escapes so that the name does not depend on the encoding of this
    // source. A hex escape swallows any hex digits after it, so the spaces following the escapes
    // also end them.
    std::string path = Write("Bauteil \xC3\x84\xC3\x96 \xE6\xA8\xA1\xE5\x9E\x8B long name.step", sample::Format::Step);
    ASSERT_EQ(1, doc.ImportSTEPFile(path.c_str(), true, true));
    EXPECT_EQ(3u, Surfaces().size());
    EXPECT_EQ(CString(path.c_str()), doc.m_objectSourceNames[1]);
}

TEST_F(CadImport, MenuCommandImportsEveryChosenFileInOrder)
{
    const std::string first = Write("first.stp", sample::Format::Step);
    const std::string second = Write("second.stp", sample::Format::Step);
    // One file dialog returns both paths. All answers must be in place before the command is sent,
    // because the whole run of imports happens inside that one call.
    ui.AnswerFile(std::vector<CString>{first.c_str(), second.c_str()});
    for (int file = 0; file < 2; ++file) {
        // A group named by the operator is not offered again: each import offers the format's own.
        ui.AnswerModal<DCADImportOptions>([](DCADImportOptions& dialog) {
            EXPECT_EQ("STEP pts", dialog.m_strGroupName);
            EXPECT_EQ("Entity data will be imported relative to the working frame!", dialog.m_strNote1);
            // Changes the offered name in the first round, so that the check on the name in the
            // second round can show that the typed name is not offered again.
            UserActions::Type(dialog, IDC_CAD_GROUP_NAME, "Operator's points");
            UserActions::Click(dialog, IDOK);
        });
        ui.AnswerModal<DResiduals>([](DResiduals& summary) { UserActions::Click(summary, IDOK); });
        ui.AnswerMessageBox(IDOK, "Read 11 faces in 3 shells");
    }
    // Sends the menu command through the document's command routing, so the route from menu to
    // import is tested along with the import.
    doc.OnCmdMsg(ID_FILE_IMPORT_STEP, CN_COMMAND, nullptr, nullptr);
    // The typed name stays in the job's flags afterwards, although the second import offered the
    // format's own name.
    EXPECT_EQ("Operator's points", doc.m_pCADFlags->m_strGroupName);
    ASSERT_EQ(3, doc.m_objectSourceNames.GetSize());
    EXPECT_EQ(CString(first.c_str()), doc.m_objectSourceNames[1]);
    EXPECT_EQ(CString(second.c_str()), doc.m_objectSourceNames[2]);
    // Two files of three models make 6 surfaces; the first and last carry sources 1 and 2, which
    // shows that the files were read in the order chosen.
    ASSERT_EQ(6u, Surfaces().size());
    EXPECT_EQ(1, Surfaces().front()->GetSourceIndex());
    EXPECT_EQ(2, Surfaces().back()->GetSourceIndex());
}

TEST_F(CadImport, IgesImportAsksOptionsShowsSummaryAndScalesToTheJobUnit)
{
    std::string path = Write("parts.igs", sample::Format::Iges);
    // The sample is in millimetres, so a job in inches brings up the units question and, on Yes, a
    // scale of 1 / 25.4.
    doc.m_nUnits = 4; // inches
    ui.AnswerModal<DCADImportOptions>([](DCADImportOptions& dialog) {
        EXPECT_EQ("IGES pts", dialog.m_strGroupName);
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerModal<DResiduals>([](DResiduals& summary) {
        // The summary has other lines as well, so the units line is searched for rather than
        // expected at a fixed place.
        bool unitsShown = false;
        for (const CString& line : (*summary.m_pLines))
            unitsShown |= line == "File Units = Millimeters";
        EXPECT_TRUE(unitsShown);
        UserActions::Click(summary, IDOK);
    });
    ui.AnswerMessageBox(IDYES, "File units differ from job units");
    ui.AnswerMessageBox(IDOK, ("The IGES file was imported: " + path).c_str());
    ASSERT_EQ(1, doc.ImportIGESFile(path.c_str(), false));
    ExpectSameFaces(Surfaces(), path, sample::Format::Iges, 1.0 / 25.4);
}

TEST_F(CadImport, AnsweringNoToTheUnitsQuestionKeepsFileCoordinates)
{
    std::string path = Write("parts.igs", sample::Format::Iges);
    doc.m_nUnits = 4;
    // A quiet import skips the options and the summary but still asks about units, so this answer
    // is needed here too.
    ui.AnswerMessageBox(IDNO, "File units differ from job units");
    ASSERT_EQ(1, doc.ImportIGESFile(path.c_str(), true));
    // With No the numbers are taken over as they stand: 25.4 in the file stays 25.4 in the job,
    // although the job is in inches. Hence the scale of 1.
    ExpectSameFaces(Surfaces(), path, sample::Format::Iges, 1.0);
}

TEST_F(CadImport, DamagedMislabelledAndUnreadableFilesImportNothing)
{
    std::string good = Write("good.stp", sample::Format::Step);
    std::ifstream in(good);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string damaged = folder / "damaged.stp";
    // Keeps the header up to and including the five characters of "DATA;" and follows it with a
    // broken entity, so the file starts like a STEP file and fails in its data. The temporary
    // stream closes at the end of the statement, so the text is on disk before the import opens
    // it.
    std::ofstream(damaged) << text.substr(0, text.find("DATA;") + 5) << "\n#1 = GARBAGE((\n";

    // Each is handed to its reader, which fails: the path stays in the source list and the failure is
    // logged.
    const int entries = doc.GetJobLog().GetCount();
    // These failures are reported in a message box although the imports are quiet, so each one
    // needs an answer.
    ui.AnswerMessageBox(IDOK, "The STEP file could not be read");
    EXPECT_EQ(0, doc.ImportSTEPFile(damaged.c_str(), true, true));
    ui.AnswerMessageBox(IDOK, "The IGES file could not be read");
    EXPECT_EQ(0, doc.ImportIGESFile(good.c_str(), true)); // STEP content named as IGES
    ui.AnswerMessageBox(IDOK, "The VDA-FS file could not be read");
    EXPECT_EQ(0, doc.ImportVDAFile(good.c_str(), true));
    EXPECT_TRUE(Surfaces().empty());
    // One initial entry plus three failed attempts make 4: a path is recorded even when its reader
    // gets nothing from it.
    ASSERT_EQ(4, doc.m_objectSourceNames.GetSize());
    EXPECT_EQ(CString(damaged.c_str()), doc.m_objectSourceNames[1]);
    EXPECT_EQ(CString(good.c_str()), doc.m_objectSourceNames[3]);
    std::vector<CString> titles;
    // Looks only at entries added since the count was taken and keeps those with the failure
    // wording, so other log entries do not disturb the comparison.
    for (int i = entries; i < doc.GetJobLog().GetCount(); ++i)
        if (doc.GetJobLog().GetEntry(i).GetTitle().Find("problems encountered") >= 0)
            titles.push_back(doc.GetJobLog().GetEntry(i).GetTitle());
    // Compares whole titles in order, so wording, path and sequence are all fixed, including the
    // space before the comma.
    EXPECT_EQ((std::vector<CString>{"Step file import attempted , problems encountered: " + CString(damaged.c_str()),
                                    "IGES file import attempted , problems encountered: " + CString(good.c_str()),
                                    "VDA file import attempted , problems encountered: " + CString(good.c_str())}),
              titles);

    // A format without a reader here: its options are asked, its path recorded, and its reader says it
    // has none.
    ui.AnswerModal<DCADImportOptions>([](DCADImportOptions& dialog) {
        EXPECT_EQ("SAT pts", dialog.m_strGroupName);
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerMessageBox(IDOK, "SAT files cannot be read by this installation");
    // Not quiet, so the options dialog appears first. Its path becomes the fifth source entry
    // although nothing is imported.
    EXPECT_EQ(0, doc.ImportSATFile(good.c_str(), false));
    EXPECT_EQ(5, doc.m_objectSourceNames.GetSize());
    EXPECT_TRUE(Surfaces().empty());
}

// Writes a VDA-FS file in millimetres of what `put` hands the exporter.
void WriteVda(const std::string& path, const std::function<void(HwTSLibViaNlibExporter&)>& put)
{
    // The exporter is given the logger, which is declared first and so outlives it.
    HwMessageLogger logger("", false);
    HwTSLibViaNlibExporter exporter(2, logger);
    // The exporter is driven in a fixed order: prelude, header, entities, postlude, write. The
    // callback runs after the header is set and needs only to add entities. A fatal failure here
    // ends this helper but not the test that called it.
    ASSERT_EQ(IW_SUCCESS, exporter.Prelude(path));
    HwHeader header;
    header.hasUnits = true;
    header.unitCode = 1;
    exporter.SetHeader(header);
    put(exporter);
    ASSERT_EQ(IW_SUCCESS, exporter.Postlude());
    ASSERT_EQ(IW_SUCCESS, exporter.Write(path));
}

// A VDA-FS file (millimetres, as the format has it), imported by its extension through the options and
// the summary: its models are surfaces of the file's source in the job's unit, its curves and points
// objects of the job, and the import is logged; a damaged file imports nothing and says why.
TEST_F(CadImport, AVdaFileImportsItsModelsCurvesAndPointsAndADamagedOneNothing)
{
    // The upper-case extension also checks that the choice by extension ignores case.
    const std::string path = folder / "parts.VDA";
    WriteVda(path, [&](HwTSLibViaNlibExporter& exporter) {
        // One attribute object serves all entities, so its name must be set anew before each Put
        // call. The names are in mixed case and are expected back in capitals.
        HwAttributes named;
        for (const auto& [model, name] : {std::pair{plate.get(), "Plate"}, std::pair{face.get(), "Face"}}) {
            named.name = name;
            EXPECT_TRUE(exporter.PutBrep(*model, named));
        }
        named.name = "Edge";
        const auto curve = IwBSplineCurve::CreateInterpolating({{0, 0, 0}, {10, 5, 0}, {20, 0, 3}, {30, 2, 1}}, 1e-6);
        EXPECT_TRUE(exporter.PutCurve(*curve, named));
        named.name = "Nest";
        EXPECT_TRUE(exporter.PutPoint({1, 2, 3}, named));
    });
    doc.m_nUnits = 4; // inches
    CADFlags& flags = *doc.m_pCADFlags;
    // The options dialog is confirmed unchanged below, so the kinds this file contains are
    // switched on beforehand.
    flags.m_bPoints = flags.m_bCurves = flags.m_bSurfaces = 1;
    ui.AnswerModal<DCADImportOptions>([](DCADImportOptions& dialog) {
        EXPECT_EQ("VDA pts", dialog.m_strGroupName);
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerModal<DResiduals>([](DResiduals& summary) {
        // Copied into a set to test for presence; a line that occurs twice would still count as 1.
        std::set<CString> lines((*summary.m_pLines).begin(), (*summary.m_pLines).end());
        EXPECT_EQ(1u, lines.count("File Units = Millimeters"));
        UserActions::Click(summary, IDOK);
    });
    ui.AnswerMessageBox(IDYES, "File units differ from job units");
    ui.AnswerMessageBox(IDOK, ("The VDA-FS file was imported: " + path).c_str());
    ASSERT_EQ(1, doc.ImportFileByExtension(path.c_str(), false));
    // The title is expected in the last entry but one, so a successful import must log exactly one
    // more entry after it.
    EXPECT_EQ(CString(("VDA file imported: " + path).c_str()),
              doc.GetJobLog().GetEntry(doc.GetJobLog().GetCount() - 2).GetTitle());

    const std::vector<TrimmedSurf*> surfaces = Surfaces();
    ASSERT_EQ(2u, surfaces.size());
    // Listed in the order in which the models were handed to the exporter, because the surfaces
    // are matched to them by position.
    const IwBrep* originals[] = {plate.get(), face.get()};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(1, surfaces[i]->GetSourceIndex());
        std::unique_ptr<IwBrep> world(surfaces[i]->CopyBrepToWorld());
        double area = 0.0, originalArea = 0.0, volume = 0.0;
        ASSERT_EQ(IW_SUCCESS, world->ComputePreciseMassProperties(1e-9, area, volume));
        ASSERT_EQ(IW_SUCCESS, originals[i]->ComputePreciseMassProperties(1e-9, originalArea, volume));
        // Turns square inches back into square millimetres before comparing. Only the areas are
        // compared; the volume is just a required output of the call.
        EXPECT_NEAR(originalArea, area * 25.4 * 25.4, 1e-6 * originalArea);
        EXPECT_EQ(originals[i]->GetFaceCount(), world->GetFaceCount());
    }
    EXPECT_EQ("PLATE", surfaces[0]->GetName());
    CollectionBlobs& blobs = doc.GetDatabase().GetAt(0)->GetBlobs();
    std::vector<BSCurve*> curves;
    for (unsigned long b = 0; b < blobs.GetSize(); ++b)
        if (auto* bspline = dynamic_cast<BSCurve*>(blobs.BKWObArray<Blob>::GetAt(b)))
            curves.push_back(bspline);
    ASSERT_EQ(1u, curves.size());
    EXPECT_EQ("EDGE", curves[0]->GetName());
    EXPECT_EQ(1, curves[0]->GetSourceIndex());
    BlobIndex found;
    // The point does not become an object on its own: it is a target in the group whose name the
    // options dialog offered.
    ASSERT_TRUE(blobs.FindGroup("VDA pts", found));
    const Container* group = dynamic_cast<const Container*>(blobs.GetAt(found));
    ASSERT_EQ(1u, group->GetTargets().GetSize());
    EXPECT_EQ("NEST", group->GetTargets().GetAt(0)->GetName());
    // The point (1, 2, 3) in millimetres must arrive as about (0.0394, 0.0787, 0.1181) inches, so
    // points are scaled like the surfaces.
    EXPECT_LT(group->GetTargets().GetAt(0)->GetPosition()->Distance(Vector(1, 2, 3) / 25.4), 1e-12);

    const std::string damaged = folder / "damaged.vda";
    // The point set declares a thousand million points but carries three values. The expected
    // message shows that the count is checked against the values present.
    ScratchFolder::Write(damaged, "BAD = HEADER / 0\nP = PSET / 1000000000, 1., 2., 3.\nBAD = END\n");
    ui.AnswerModal<DCADImportOptions>([](DCADImportOptions& dialog) { UserActions::Click(dialog, IDOK); });
    ui.AnswerMessageBox(IDOK, "its point count 1000000000 asks for more values than it holds");
    EXPECT_EQ(0, doc.ImportVDAFile(damaged.c_str(), false));
    // The two surfaces are those of the first import; the failed one neither adds to them nor
    // removes them.
    EXPECT_EQ(2u, Surfaces().size());
    EXPECT_EQ(CString(("VDA file import attempted , problems encountered: " + damaged).c_str()),
              doc.GetJobLog().GetEntry(doc.GetJobLog().GetCount() - 2).GetTitle());
}

TEST_F(CadImport, PointsToObjectsDeviationsAreSignedAgainstTheTrimmedPlate)
{
    std::string path = folder / "plate.stp";
    ASSERT_TRUE(sample::Write({plate.get()}, path, sample::Format::Step));
    ASSERT_EQ(1, doc.ImportSTEPFile(path.c_str(), true, true));
    ASSERT_EQ(1u, Surfaces().size());
    CollectionBlobs& blobs = doc.GetDatabase().GetAt(0)->GetBlobs();
    // The group must exist before targets are added, and its reference is what the relationship
    // receives further down.
    auto* group = static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Measured", false)));
    // Above the top, below the bottom, inside the material, and on the axis of the hole (radius 10),
    // where the nearest surface is the hole's wall.
    group->AddTarget(Vector(20, 20, 7), "Above", 0.0);
    group->AddTarget(Vector(20, 20, -1), "Below", 0.0);
    group->AddTarget(Vector(80, 30, 4), "Inside", 0.0);
    // At mid-height the point is 2.5 from the levels of both top and bottom, so measuring to
    // untrimmed planes would give 2.5. The faces are cut away there, so the wall at 10 is the
    // nearest material.
    group->AddTarget(Vector(50, 30, 2.5), "Hole", 0.0);
    BKWObArray<BlobRef> groups, objects;
    groups.Add(group->GetRef());
    objects.Add(Surfaces()[0]->GetRef());
    // Filled in by the call through the pointer's address; the null start lets the check below
    // detect that nothing was created.
    PointsToObjectsRel* relationship = nullptr;
    doc.CreateGroupsToObjectsRel("", "Plate", groups, objects, SurfProjOpts(), &relationship);
    ASSERT_TRUE(relationship);
    EXPECT_EQ(1, relationship->Evaluate());
    ASSERT_EQ(4, relationship->GetValues().GetSize());
    // In the order the targets were added; positive is outside the material and negative inside.
    // The top is at z = 5 and the bottom at 0, so z = 7 gives 2, z = -1 gives 1, and z = 4, one
    // below the top, gives -1.
    const double expected[] = {2.0, 1.0, -1.0, 10.0};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(expected[i], relationship->GetValues()[i], 1e-6) << i;
}

// Presses Stop once the receptacle's progress has moved past its first entity.
class StopAfterFirstEntity : public ProgressSink
{
public:
    void OnProgressOpened(const BKWProgress&) override {}
    void OnProgressChanged(const BKWProgress& progress) override
    {
        // An import may open other progress displays, so the title picks out the one of interest.
        if (progress.GetTitle() != "Constructing CAD Entities")
            return;
        total = progress.GetTotal();
        hasStop = progress.HasStopButton();
        // Sets the global stop flag, as the sink has no other way to reach the running import. The
        // flag stays set until someone clears it.
        if (progress.GetPosition() >= 1)
            StopNow = 1;
    }
    // Overwritten at every close, so in the end it tells whether the progress closed last was the
    // one for the entities.
    void OnProgressClosed(const BKWProgress& progress) override { closed = progress.GetTitle() == "Constructing CAD Entities"; }
    long total = 0;
    bool hasStop = false;
    bool closed = false;
};

TEST_F(CadImport, StopKeepsWhatWasMadeAndLogsTheImportAsFailed)
{
    std::string path = Write("parts.stp", sample::Format::Step);
    StopAfterFirstEntity sink;
    // The sink lives on this test's stack, so the earlier one is remembered and put back;
    // otherwise the global would point to a dead object after the test.
    ProgressSink* previous = ProgressSink::Installed();
    ProgressSink::Install(&sink);
    // The result is kept and checked later, so that no failing check can leave the test before the
    // sink and the stop flag are restored.
    const int result = doc.ImportSTEPFile(path.c_str(), true, true);
    ProgressSink::Install(previous);
    // The flag is global, and left set it could stop the imports of later tests.
    StopNow = 0;
    EXPECT_EQ(0, result);
    EXPECT_TRUE(sink.hasStop);
    EXPECT_EQ(3, sink.total); // the three models
    EXPECT_TRUE(sink.closed);
    EXPECT_EQ(2u, Surfaces().size()); // the display showed 1 after the second model was made
    // A stopped import keeps its source entry, which the surfaces already made refer to.
    EXPECT_EQ(2, doc.m_objectSourceNames.GetSize());
    const LogWrapper& log = doc.GetJobLog();
    ASSERT_GT(log.GetCount(), 0);
    // Find returns -1 when the text is missing. The path at the end of the title is left out of
    // the comparison.
    EXPECT_NE(-1, log.GetEntry(log.GetCount() - 1).GetTitle().Find("Step file import attempted , problems encountered"));
}

TEST_F(CadImport, StepColoursGoToTheirSurfaces)
{
    std::string path = folder / "coloured.stp";
    ASSERT_TRUE(sample::WriteColouredStep({{plate.get(), {1, 0, 0}}, {cylinder.get(), {0, 0, 1}}}, path));
    ASSERT_EQ(1, doc.ImportSTEPFile(path.c_str(), true, true));
    std::vector<TrimmedSurf*> surfaces = Surfaces();
    ASSERT_EQ(2u, surfaces.size());
    // Collected as a set because the check is on which colours arrive, not on their order.
    // Components of 0 and 1 in the file become 0 and 255 here.
    std::set<COLORREF> colours;
    for (TrimmedSurf* surface : surfaces)
        colours.insert(surface->GetColor().GetColorRef());
    EXPECT_EQ((std::set<COLORREF>{RGB(255, 0, 0), RGB(0, 0, 255)}), colours);

    // Without styles the working colour serves.
    std::string plain = Write("plain.stp", sample::Format::Step);
    // Read before the import, so the comparison is with the colour in force when the surfaces are
    // made.
    const COLORREF working = doc.m_pWorkingColor->GetWorkingColor().GetColorRef();
    ASSERT_EQ(1, doc.ImportSTEPFile(plain.c_str(), true, true));
    EXPECT_EQ(working, Surfaces().back()->GetColor().GetColorRef());
}

// A STEP layer named by a level number puts its surfaces on the job layer of that number; a layer
// named otherwise gives no level, so the surface goes on layer 0 alone.
TEST_F(CadImport, StepLayersNamedByNumberBecomeLevels)
{
    std::string path = folder / "layered.stp";
    ASSERT_TRUE(sample::WriteLayeredStep({{plate.get(), "12"}, {cylinder.get(), "Walls"}}, path));
    ASSERT_EQ(1, doc.ImportSTEPFile(path.c_str(), true, true));
    std::vector<TrimmedSurf*> surfaces = Surfaces();
    ASSERT_EQ(2u, surfaces.size());
    // Surfaces store layer ids, not layer numbers, so number 12 is first translated to its id. As
    // this call would create a missing layer, it is the comparison with the surface's ids that
    // proves the assignment.
    const int twelve = doc.GetLayerManager().GetOrAddLayerByNumber(12);
    int onTwelve = 0, onDefaultAlone = 0;
    for (TrimmedSurf* surface : surfaces) {
        const CDWordArray& ids = surface->GetLayerData().GetLayerIds();
        // Requires a single id, so a surface that lay on layer 12 and also on the default layer
        // would not count.
        if (ids.GetSize() == 1 && int(ids[0]) == twelve)
            ++onTwelve;
        if (ids.GetSize() == 1 && ids[0] == 0)
            ++onDefaultAlone;
    }
    EXPECT_EQ(1, onTwelve);
    EXPECT_EQ(1, onDefaultAlone);
}

// Coordinate systems of an IGES file (a coordinate-system form, and a transformation no entity
// uses) arrive as frames relative to the working frame.
TEST_F(CadImport, IgesCoordinateSystemsArriveAsFrames)
{
    std::string path = folder / "frames.igs";
    // Each frame is given as origin, X axis, Y axis, form and name. Z follows as X cross Y: (0, 1,
    // 0) and (-1, 0, 0) give (0, 0, 1), as checked below.
    ASSERT_TRUE(sample::WriteIgesWithFrames({plate.get()},
                                            {{{10, 20, 30}, {0, 1, 0}, {-1, 0, 0}, 10, "DATUM"},
                                             {{1, 2, 3}, {1, 0, 0}, {0, 0, 1}, 0, ""}},
                                            path));
    // The working frame is moved 100 along X and has to be set before the import, since the file's
    // coordinates are taken relative to it: an origin at x = 10 arrives at 110, one at x = 1 at
    // 101.
    Transform working;
    working.SetTranslation(Vector(100, 0, 0));
    BlobRef workingFrame;
    doc.AddNamedFrame(workingFrame, working, "Work");
    ASSERT_TRUE(doc.SetWorkingFrame(workingFrame));
    ASSERT_EQ(1, doc.ImportIGESFile(path.c_str(), true));

    std::vector<Frame*> frames;
    CollectionBlobs& blobs = doc.GetDatabase().GetAt(0)->GetBlobs();
    for (unsigned long b = 0; b < blobs.GetSize(); ++b)
        if (auto* frame = dynamic_cast<Frame*>(blobs.BKWObArray<Blob>::GetAt(b)))
            if (frame->GetName() != "WORLD" && frame->GetName() != "Work")
                frames.push_back(frame);
    ASSERT_EQ(2u, frames.size());
    EXPECT_EQ(frames[0]->GetName(), "DATUM");
    EXPECT_LT(frames[0]->GetTranslation().Distance(Vector(110, 20, 30)), 1e-9);
    EXPECT_LT(frames[0]->GetTransform().GetXAxis().Distance(Vector(0, 1, 0)), 1e-9);
    EXPECT_LT(frames[0]->GetTransform().GetZAxis().Distance(Vector(0, 0, 1)), 1e-9);
    EXPECT_EQ(frames[1]->GetName(), "Frame") << "unnamed: a name made from Frame";
    EXPECT_LT(frames[1]->GetTranslation().Distance(Vector(101, 2, 3)), 1e-9);
    EXPECT_LT(frames[1]->GetTransform().GetYAxis().Distance(Vector(0, 0, 1)), 1e-9);
    EXPECT_FALSE(Surfaces().empty());
}

// Plane entities arrive as planes of their display size, frames as frames, each only when the
// import options ask for its kind.
TEST_F(CadImport, IgesPlanesArriveAsPlanesWhenTheOptionsAskForPlanes)
{
    std::string path = folder / "planes.igs";
    // A plane is given by its four coefficients, then symbol position, size and name. The first is
    // z = 5, the second 2x = 4 and so x = 2, without symbol, size or name.
    ASSERT_TRUE(sample::WriteIgesWithFrames({plate.get()}, {{{10, 20, 30}, {0, 1, 0}, {-1, 0, 0}, 10, "DATUM"}}, path,
                                            {{0, 0, 1, 5, {1, 2, 9}, 30, "TABLE"}, {2, 0, 0, 4, {0, 7, 7}, 0, ""}}));
    // Flips one check box and confirms. The choice is kept in the job's options, so the calls
    // build on one another: frames off, then planes off as well, then frames on again.
    auto import = [&](int clicked) {
        ui.AnswerModal<DCADImportOptions>([clicked](DCADImportOptions& dialog) {
            UserActions::Click(dialog, clicked);
            UserActions::Click(dialog, IDOK);
        });
        ui.AnswerModal<DResiduals>([](DResiduals& summary) { UserActions::Click(summary, IDOK); });
        ui.AnswerMessageBox(IDOK, "The IGES file was imported");
        ASSERT_EQ(1, doc.ImportIGESFile(path.c_str(), false));
    };
    // The argument is a typed null pointer that serves only to name the kind to collect; it is not
    // read. Results cover all imports so far, not just the latest.
    auto made = [&]<class Kind>(Kind*) {
        std::vector<Kind*> objects;
        CollectionBlobs& blobs = doc.GetDatabase().GetAt(0)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b)
            if (auto* object = dynamic_cast<Kind*>(blobs.BKWObArray<Blob>::GetAt(b)); object && object->GetName() != "WORLD")
                objects.push_back(object);
        return objects;
    };

    import(IDC_CAD_FRAMES); // planes, no frames
    std::vector<Plane*> planes = made((Plane*)nullptr);
    EXPECT_TRUE(made((Frame*)nullptr).empty());
    ASSERT_EQ(2u, planes.size());
    EXPECT_EQ(planes[0]->GetName(), "TABLE");
    // The symbol at (1, 2, 9) is not on the plane z = 5; the plane is placed at the foot of its
    // perpendicular, (1, 2, 5).
    EXPECT_LT(planes[0]->GetTranslation().Distance(Vector(1, 2, 5)), 1e-9);
    EXPECT_LT(planes[0]->GetTransform().GetZAxis().Distance(Vector(0, 0, 1)), 1e-9);
    ASSERT_EQ(4u, planes[0]->GetOutline().size());
    // The outline is centred on the plane's origin, so a size of 30 puts a corner at 15. The
    // absolute value leaves open which corner comes first.
    EXPECT_DOUBLE_EQ(15.0, std::abs(planes[0]->GetOutline()[0].x));
    EXPECT_EQ(planes[1]->GetName(), "Plane") << "unnamed: a name made from Plane";
    EXPECT_LT(planes[1]->GetTranslation().Distance(Vector(2, 0, 0)), 1e-9) << "no symbol: the point nearest the origin";
    // The normal may point either way along X, so only its size is compared.
    EXPECT_NEAR(1.0, std::abs(planes[1]->GetTransform().GetZAxis().x), 1e-9);
    EXPECT_DOUBLE_EQ(10.0, std::abs(planes[1]->GetOutline()[0].x)) << "no size: 20";

    import(IDC_CAD_PLANES); // the options kept no frames; now no planes either
    // Still the two planes of the first import, which means this one added none.
    EXPECT_EQ(2u, made((Plane*)nullptr).size());
    EXPECT_TRUE(made((Frame*)nullptr).empty());
    import(IDC_CAD_FRAMES); // frames, no planes
    EXPECT_EQ(2u, made((Plane*)nullptr).size());
    ASSERT_EQ(1u, made((Frame*)nullptr).size());
    EXPECT_EQ(made((Frame*)nullptr)[0]->GetName(), "DATUM");
}

// A quiet import takes every entity kind whatever the job chose last; it names the point group, takes
// no annotations and drops blanked entities.
TEST_F(CadImport, QuietImportTakesEveryKindAndSetsGroupAnnotationsAndBlanking)
{
    std::string path = folder / "frames.igs";
    ASSERT_TRUE(sample::WriteIgesWithFrames({plate.get()}, {{{10, 20, 30}, {0, 1, 0}, {-1, 0, 0}, 10, "DATUM"}}, path,
                                            {{0, 0, 1, 5, {1, 2, 9}, 30, "TABLE"}}));
    CADFlags& flags = *doc.m_pCADFlags;
    // Everything is set to the opposite of what a quiet import should leave behind, so a setting
    // that was not touched shows up in the checks below.
    flags.m_bPoints = flags.m_bLines = flags.m_bPlanes = flags.m_bCircles = 0;
    flags.m_bCurves = flags.m_bSurfaces = flags.m_bFrames = 0;
    flags.m_bAnnotations = 1;
    flags.m_bIgnoreNoShows = 0;
    flags.m_strGroupName = "mine";
    flags.m_nPointNumber = 7;
    ASSERT_EQ(1, doc.ImportIGESFile(path.c_str(), true));
    CollectionBlobs& blobs = doc.GetDatabase().GetAt(0)->GetBlobs();
    bool plane = false, frame = false;
    for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
        Blob* object = blobs.BKWObArray<Blob>::GetAt(b);
        // The name is tested as well as the kind, because the job has a frame of its own that
        // would satisfy a test by kind alone.
        plane |= dynamic_cast<Plane*>(object) && object->GetName() == "TABLE";
        frame |= dynamic_cast<Frame*>(object) && object->GetName() == "DATUM";
    }
    EXPECT_TRUE(plane);
    EXPECT_TRUE(frame);
    EXPECT_FALSE(Surfaces().empty());
    // The values are copied into the list at this point, after the import, so they show what it
    // left in the flags.
    for (int kind : {flags.m_bPoints, flags.m_bLines, flags.m_bPlanes, flags.m_bCircles, flags.m_bCurves,
                     flags.m_bSurfaces, flags.m_bFrames})
        EXPECT_EQ(kind, 1);
    EXPECT_EQ(flags.m_strGroupName, "IGES pts");
    EXPECT_EQ(flags.m_bAnnotations, 0);
    EXPECT_EQ(flags.m_bIgnoreNoShows, 1);
    EXPECT_EQ(flags.m_nPointNumber, 0u) << "no point in the file: the count starts again";
}

// The point group an import offers, and the one its points go to, is named in the program's
// language: in the options of File > Import > VDA as in a quiet import.
TEST_F(CadImport, ThePointGroupIsNamedInTheProgramsLanguage)
{
    const std::string path = folder / "point.vda";
    WriteVda(path, [](HwTSLibViaNlibExporter& exporter) {
        HwAttributes named;
        named.name = "Nest";
        EXPECT_TRUE(exporter.PutPoint({1, 2, 3}, named));
    });
    // Each line pairs a program text with its translation, separated by a tab. The object lives to
    // the end of the test, so both imports below run under this language.
    const LoadedLanguage language("VDA pts\tVDA-Punkte\nIGES pts\tIGES-Punkte\n");
    ui.AnswerFile(CString(path.c_str()));
    ui.AnswerModal<DCADImportOptions>([](DCADImportOptions& dialog) {
        CString offered;
        // Reads the text from the control itself, so the check is on what the operator sees.
        dialog.GetDlgItemText(IDC_CAD_GROUP_NAME, offered);
        EXPECT_EQ("VDA-Punkte", offered);
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerModal<DResiduals>([](DResiduals& summary) { UserActions::Click(summary, IDOK); });
    ui.AnswerMessageBox(IDOK, "The VDA-FS file was imported");
    doc.OnCmdMsg(ID_FILE_IMPORT_VDA, CN_COMMAND, nullptr, nullptr);
    CollectionBlobs& blobs = doc.GetDatabase().GetAt(0)->GetBlobs();
    BlobIndex found;
    // The group must be found under the translated name, which shows that the points went where
    // the dialog said.
    ASSERT_TRUE(blobs.FindGroup("VDA-Punkte", found));
    const Container* group = dynamic_cast<const Container*>(blobs.GetAt(found));
    ASSERT_TRUE(group);
    ASSERT_EQ(1u, group->GetTargets().GetSize());
    EXPECT_EQ("NEST", group->GetTargets().GetAt(0)->GetName());

    ASSERT_EQ(1, doc.ImportIGESFile(Write("parts.igs", sample::Format::Iges).c_str(), true));
    // The quiet import shows no dialog, so the name it chose is read from the job's flags.
    EXPECT_EQ("IGES-Punkte", doc.m_pCADFlags->m_strGroupName);
}

TEST_F(CadImport, FreeCurvesArriveAsBSplineCurvesOnTheFileCurve)
{
    std::unique_ptr<IwBrep> wavy = sample::WavyCurve();
    // Points on the original edge serve as the reference for both formats.
    const std::vector<IwVector3d> expected = sample::SampleEdge(*wavy, 20);
    for (sample::Format format : {sample::Format::Iges, sample::Format::Step}) {
        SCOPED_TRACE(format == sample::Format::Iges ? "IGES" : "STEP");
        std::string path = folder / (format == sample::Format::Iges ? "curve.igs" : "curve.stp");
        // The plate goes along to show that only the free curve becomes a curve object: the edges
        // of a solid must not add to the count of 1 below.
        ASSERT_TRUE(sample::Write({wavy.get(), plate.get()}, path, format));
        ASSERT_EQ(1, format == sample::Format::Iges ? doc.ImportIGESFile(path.c_str(), true)
                                                    : doc.ImportSTEPFile(path.c_str(), true, true));
        CollectionBlobs& blobs = doc.GetDatabase().GetAt(0)->GetBlobs();
        std::vector<BSCurve*> curves;
        for (unsigned long b = 0; b < blobs.GetSize(); ++b)
            if (auto* curve = dynamic_cast<BSCurve*>(blobs.BKWObArray<Blob>::GetAt(b)))
                if (curve->GetSourceIndex() == doc.m_objectSourceNames.GetSize() - 1)
                    curves.push_back(curve);
        ASSERT_EQ(1u, curves.size());
        EXPECT_GT(curves[0]->GetEdgeCount(), 4); // drawn as a polyline
        // The job tree's B-spline folder holds it.
        BKWObArray<DatabaseBranchItem>& branches = doc.GetDatabase().GetAt(0)->GetBranches();
        // Compared by address, so the folder must hold this very object and not merely one with
        // the same name.
        bool listed = false;
        for (unsigned long i = 0; i < branches.GetSize(); ++i) {
            if (branches.GetAt(i)->GetLabel() != "BSplines")
                continue;
            BKWObArray<DatabaseItem> children;
            branches.GetAt(i)->GetChildItems(children);
            for (unsigned long c = 0; c < children.GetSize(); ++c)
                listed |= children.GetAt(c) == curves[0];
            children.RemoveAll();
        }
        EXPECT_TRUE(listed);
        for (const IwVector3d& p : expected) {
            Vector projected, normal;
            // Each reference point is projected onto the imported curve and must land within 1e-6
            // of itself. This holds however the file describes the curve.
            ASSERT_TRUE(curves[0]->ProjectPoint(Vector(p.x, p.y, p.z), projected, normal));
            EXPECT_LT(projected.Distance(Vector(p.x, p.y, p.z)), 1e-6);
        }
    }
}

TEST_F(CadImport, CancelledOptionsImportNothingAndRecordNoSource)
{
    std::string path = Write("parts.igs", sample::Format::Iges);
    // Two dots and mixed case in one name: taking the text after the first dot would yield
    // "v2.IgS" and find no format.
    std::rename(path.c_str(), (folder / "Parts.v2.IgS").c_str());
    // The extension after the last dot decides, in any case: the IGES import asks for its options.
    ui.AnswerModal<DCADImportOptions>([](DCADImportOptions& dialog) { UserActions::Click(dialog, IDCANCEL); });
    EXPECT_EQ(0, doc.ImportFileByExtension(CString((folder / "Parts.v2.IgS").c_str()), true));
    // Only the initial entry is left. Cancelling comes before the path is recorded, unlike a
    // failed read, which keeps its entry.
    EXPECT_EQ(1, doc.m_objectSourceNames.GetSize());
    EXPECT_TRUE(Surfaces().empty());
    // Without an extension there is no format to choose; the call returns 0, and no dialog answer
    // is provided for it.
    EXPECT_EQ(0, doc.ImportFileByExtension("no-extension", true));
}

TEST_F(CadImport, SavedJobReopensWithItsSurfaces)
{
    std::string path = Write("parts.stp", sample::Format::Step);
    ASSERT_EQ(1, doc.ImportSTEPFile(path.c_str(), true, true));
    Transform moved;
    moved.SetTranslation(5, -3, 2);
    TrimmedSurf* cylinderSurface = nullptr;
    for (TrimmedSurf* surface : Surfaces())
        if (surface->GetBrep()->GetFaceCount() == 3)
            cylinderSurface = surface;
    ASSERT_TRUE(cylinderSurface);
    // Moved before saving, so that the file must carry a transform that differs from the default.
    cylinderSurface->SetTransform(moved);
    std::string job = folder / "job.dov";
    ASSERT_TRUE(doc.OnSaveDocument(job.c_str()));

    // The original stays open beside the reopened job, so the two can be compared object by
    // object.
    CTDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(job.c_str()));
    std::vector<TrimmedSurf*> before = Surfaces();
    std::vector<TrimmedSurf*> after;
    // The fixture's collector reads only its own document, so the walk is repeated here for the
    // reopened one.
    CollectionBlobs& blobs = reopened.GetDatabase().GetAt(0)->GetBlobs();
    for (unsigned long b = 0; b < blobs.GetSize(); ++b)
        if (auto* surface = dynamic_cast<TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b)))
            after.push_back(surface);
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(FaceIdsOf(*before[i]), FaceIdsOf(*after[i]));
        EXPECT_EQ(before[i]->GetTransform(), after[i]->GetTransform());
        double a = 0, b = 0;
        ASSERT_TRUE(before[i]->GetArea(a));
        ASSERT_TRUE(after[i]->GetArea(b));
        EXPECT_NEAR(a, b, 1e-9 * a);
        EXPECT_EQ(before[i]->GetSourceIndex(), after[i]->GetSourceIndex());
    }
    Vector hit, normal;
    std::vector<CadFace> faces;
    // The probe is at (8, -3, 42), which is (3, 0, 40) before the move by (5, -3, 2). The top lies
    // at 30 in the cylinder's own coordinates and so at 32 here. Asking the reopened job's shape
    // manager shows that the surfaces can be searched, not just listed.
    ASSERT_TRUE(reopened.m_pShapeManager->FindClosestPoint(Vector(5 + 3, -3, 2 + 40), hit, normal, faces));
    EXPECT_NEAR(32.0, hit.z, 1e-6); // the moved cylinder's top
}
// A saved job with imported surfaces merged by the import by extension: the merged surfaces get
// face ids of their own, and an annotation on one of them follows its face.
TEST_F(CadImport, MergedJobFileBringsItsSurfacesWithNewFaceIds)
{
    std::string iges = Write("parts.igs", sample::Format::Iges);
    ASSERT_EQ(1, doc.ImportIGESFile(iges.c_str(), true));
    const size_t own = Surfaces().size();
    ASSERT_GT(own, 0u);

    // A second new job imports the same file, so its face ids would repeat those of the first
    // unless the merge gives out new ones.
    CTDoc other;
    ASSERT_TRUE(other.OnNewDocument());
    other.m_nUnits = 2;
    // The current document follows the job being filled and is set back before the merge, so the
    // pointer does not outlast this local job.
    SetCurrentDoc(&other);
    ASSERT_EQ(1, other.ImportIGESFile(iges.c_str(), true));
    CollectionBlobs& blobs = other.GetDatabase().GetAt(0)->GetBlobs();
    TrimmedSurf* marked = nullptr;
    for (unsigned long b = 0; b < blobs.GetSize() && !marked; ++b)
        marked = dynamic_cast<TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b));
    ASSERT_TRUE(marked);
    // The pointer belongs to the other job, so the name is what finds the same surface again after
    // the merge.
    const CString markedName = marked->GetName();
    auto* annotation = new Annotation;
    // Refers to the surface's last face; the check at the end looks for the same position on the
    // merged surface.
    annotation->m_faceIds.Add(DWORD(FaceIdsOf(*marked).back()));
    other.GetDatabase().GetAt(0)->GetAnnotations().Add(annotation);
    std::string job = folder / "other.dov";
    ASSERT_TRUE(other.OnSaveDocument(job.c_str()));
    SetCurrentDoc(&doc);

    ui.AnswerModal<DVXImportFilter>([](DVXImportFilter& dialog) { UserActions::Click(dialog, IDOK); });
    ASSERT_EQ(1, doc.ImportFileByExtension(job.c_str(), true));
    // The merged job arrives as a second collection beside the job's own.
    ASSERT_EQ(2u, doc.GetDatabase().GetSize());
    CollectionBlobs& merged = doc.GetDatabase().GetAt(1)->GetBlobs();
    std::set<unsigned> ids;
    size_t faces = 0;
    TrimmedSurf* arrived = nullptr;
    // Starts with the surfaces of the first collection; the loop adds those of the merged one, so
    // ids are compared across both.
    std::vector<TrimmedSurf*> all = Surfaces();
    for (unsigned long b = 0; b < merged.GetSize(); ++b)
        if (auto* surface = dynamic_cast<TrimmedSurf*>(merged.BKWObArray<Blob>::GetAt(b))) {
            all.push_back(surface);
            if (surface->GetName() == markedName)
                arrived = surface;
        }
    ASSERT_EQ(2 * own, all.size());
    for (TrimmedSurf* surface : all)
        for (unsigned id : FaceIdsOf(*surface)) {
            ids.insert(id);
            ++faces;
        }
    // Faces are counted one by one while the set drops repeats, so equal numbers mean that no id
    // occurs twice.
    EXPECT_EQ(faces, ids.size()) << "every face of the merged job has an id of its own";
    ASSERT_TRUE(arrived);
    Annotation& moved = *doc.GetDatabase().GetAt(1)->GetAnnotations().BKWObArray<Annotation>::GetAt(0);
    ASSERT_EQ(1, moved.m_faceIds.GetSize());
    // The faces were renumbered, so the annotation must hold the new id of the same face; keeping
    // the stored number would leave it on another face.
    EXPECT_EQ(FaceIdsOf(*arrived).back(), unsigned(moved.m_faceIds[0]));
}
} // namespace
