// Plan steps that export the model or a list of its objects to CAD files, on disk or into the job.
#include "CommandRunFixture.h"
#include "SampleModels.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/EmbeddedFile.h"
#include "cad/DCADImportOptions.h"
#include "cad/DResiduals.h"
#include "kernel/HwCadReaders.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/TrimmedSurf.h"
#include "plans/arguments/MPNameArguements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
constexpr LONG kSuccess = 2, kFailure = 3, kPartial = 4;

class CadExportCommands : public CommandRun
{
protected:
    CadExportCommands()
    {
        std::filesystem::current_path(folder.path()); // for the writers' message logs
        Collection& part = *document.GetDatabase().GetAt(0);
        part.SetName("Part");
        auto* line = new Line;
        line->SetName("L1");
        line->SetFromPoints(Vector(0, 0, 0), Vector(1, 0, 0));
        part.GetBlobs().Add(line);
    }
    // The whole model exported to IGES and STEP, then both files imported into the job.
    void ExportAndImportAgain()
    {
        MPWrapper& plan = NewCurrentPlan();
        ExportStep(plan, 2204, folder / "model.igs");
        ExportStep(plan, 2209, folder / "model.stp");
        SetText(AddCommandStep(plan, 2104), 0, (folder / "model.igs").c_str());
        MPStep& step = AddCommandStep(plan, 2103);
        SetText(step, 0, (folder / "model.stp").c_str());
        SetText(step, 1, "FALSE");
        SetText(step, 2, "FALSE");
        ASSERT_TRUE(RunPlan(plan));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Status(plan, i), kSuccess) << i;
    }
    MPStep& ExportStep(MPWrapper& plan, int command, const std::string& path, std::vector<const char*> objects = {})
    {
        MPStep& step = AddCommandStep(plan, command);
        if (path.rfind("new::", 0) == 0) {
            step.GetArgumentAt(0)->SetMode(0, 0, "New Embedded File", nullptr);
            SetText(step, 0, path.substr(3).c_str());
        } else {
            SetText(step, 0, path.c_str());
        }
        for (const char* name : objects)
            AddListEntry<MPCollectionObjectNameArguement>(step, 1, name);
        return step;
    }
    ~CadExportCommands() override { std::filesystem::current_path(startFolder); }

    const std::filesystem::path startFolder = std::filesystem::current_path();
    ScratchFolder folder;
};

TEST_F(CadExportCommands, ModelAndListsAreWrittenToDiskOrEmbedded)
{
    MPWrapper& plan = NewCurrentPlan();
    ExportStep(plan, 2209, folder / "model.stp");
    ExportStep(plan, 2204, folder / "model.igs");
    ExportStep(plan, 2212, folder / "some.stp", {"Part::L1", "Part::Missing"});
    ExportStep(plan, 2222, folder / "none.igs", {"Part::Missing"});
    ExportStep(plan, 2222, "new::line.igs", {"Part::L1"});
    ExportStep(plan, 2210, folder / "model.vda");
    ExportStep(plan, 2213, folder / "some.vda", {"Part::L1"});
    ExportStep(plan, 2204, folder / "no-such-folder/model.igs");
    ExportStep(plan, 2212, "new::line.stp", {"Part::L1"});
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> expected = {kSuccess, kSuccess, kPartial, kFailure, kSuccess,
                                        kSuccess, kSuccess, kFailure, kSuccess};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Status(plan, int(i)), expected[i]) << i;
    EXPECT_EQ(HwDetectCadFormat(folder / "model.stp"), 3);
    EXPECT_EQ(HwDetectCadFormat(folder / "model.igs"), 1);
    EXPECT_EQ(HwDetectCadFormat(folder / "some.stp"), 3);
    EXPECT_FALSE(std::filesystem::exists(folder / "none.igs"));
    EXPECT_EQ(HwDetectCadFormat(folder / "model.vda"), 2);
    EXPECT_EQ(HwDetectCadFormat(folder / "some.vda"), 2);
    // A failed write fails its step with the file's name and why.
    EXPECT_EQ(Log(150), (std::vector<std::string>{"No Objects Found",
                                                  "The IGES file " + (folder / "no-such-folder/model.igs") +
                                                      " was not written: the file could not be written there (No "
                                                      "such file or directory)."}));
    EmbeddedFileIndex found;
    CollectionEmbeddedFiles& embedded = document.GetDatabase().GetActiveCollection()->GetEmbeddedFiles();
    ASSERT_TRUE(embedded.FindByName("line.igs", found));
    const std::vector<BYTE> bytes = embedded.GetAt(found)->GetContent();
    EXPECT_GT(bytes.size(), 80u);
    EXPECT_EQ(bytes[72], 'S'); // the first line of an IGES start section
    EXPECT_TRUE(embedded.FindByName("line.stp", found));
}

// A plane exported by either step and imported again comes back as a plane where it was.
TEST_F(CadExportCommands, PlanesImportAgainAsPlanes)
{
    Collection& part = *document.GetDatabase().GetAt(0);
    auto* plane = new Plane;
    plane->SetName("PL1");
    Transform placement;
    placement.SetRotation(Vector(0, 1, 0), Vector(0, 0, 1), Vector(1, 0, 0));
    placement.SetTranslation(1, 2, 3);
    plane->SetTransform(placement);
    part.GetBlobs().Add(plane);

    ExportAndImportAgain();

    std::vector<const Plane*> planes;
    for (unsigned long i = 0; i < part.GetBlobs().GetSize(); ++i)
        if (const auto* found = dynamic_cast<const Plane*>(part.GetBlobs().GetAt(i)))
            planes.push_back(found);
    ASSERT_EQ(planes.size(), 3u);
    EXPECT_EQ(part.GetBlobs().GetSize(), 6u); // the line and the plane, and each once from each file
    for (const Plane* imported : planes) {
        const Transform& at = imported->GetTransform();
        EXPECT_LT((at.GetTranslation() - Vector(1, 2, 3)).Length(), 1e-9) << imported->GetName().GetString();
        EXPECT_LT((at.GetZAxis() - Vector(1, 0, 0)).Length(), 1e-9) << imported->GetName().GetString();
    }
}
// Named models exported by either step come back under their names.
TEST_F(CadExportCommands, NamedModelsImportAgainUnderTheirNames)
{
    Collection& part = *document.GetDatabase().GetAt(0);
    const char* names[] = {"Bore H1", "Bore H2"};
    for (const char* name : names) {
        auto* surface = new TrimmedSurf;
        surface->SetBrep(sample::Cylinder().release());
        surface->SetName(name);
        part.GetBlobs().Add(surface);
    }
    ExportAndImportAgain();

    std::vector<std::string> surfaces;
    for (unsigned long i = 0; i < part.GetBlobs().GetSize(); ++i)
        if (const auto* found = dynamic_cast<const TrimmedSurf*>(part.GetBlobs().GetAt(i)))
            surfaces.push_back(found->GetName().GetString());
    // IGES carries the faces of a model one by one, each under the model's name; STEP the models whole.
    ASSERT_GT(surfaces.size(), 4u);
    EXPECT_EQ(std::count(surfaces.begin(), surfaces.end(), "Bore H1"),
              std::count(surfaces.begin(), surfaces.end(), "Bore H2"));
    EXPECT_EQ(std::count(surfaces.begin(), surfaces.end(), "Bore H1") * 2, long(surfaces.size()));
    EXPECT_EQ(std::vector<std::string>(surfaces.end() - 2, surfaces.end()),
              (std::vector<std::string>{"Bore H1", "Bore H2"}));
}
// The whole model written by "Export VDA/FS File  - Entire Model" and part of it by "- Partial Model" are
// imported again by "Import VDA/FS File", which asks for its options, shows the file's summary and scales
// its millimetres to the job's unit: the line and the surface come back where they were, under the
// format's names.
TEST_F(CadExportCommands, VdaFilesWrittenByTheirStepsImportAgainThroughTheImportStep)
{
    Collection& part = *document.GetDatabase().GetAt(0);
    auto* surface = new TrimmedSurf;
    surface->SetBrep(sample::Cylinder().release());
    surface->SetName("Bore H1");
    part.GetBlobs().Add(surface);
    MPWrapper& plan = NewCurrentPlan();
    ExportStep(plan, 2210, folder / "model.vda");
    ExportStep(plan, 2213, folder / "line.vda", {"Part::L1"});
    SetText(AddCommandStep(plan, 2105), 0, (folder / "model.vda").c_str());
    SetText(AddCommandStep(plan, 2105), 0, (folder / "line.vda").c_str());
    for (const char* file : {"model.vda", "line.vda"}) {
        ui.AnswerModal<DCADImportOptions>([](DCADImportOptions& dialog) { dialog.EndDialog(IDOK); });
        ui.AnswerModal<DResiduals>([](DResiduals& summary) { summary.EndDialog(IDOK); });
        ui.AnswerMessageBox(IDYES, "File units differ from job units"); // the file in millimetres, the job not
        ui.AnswerMessageBox(IDOK, ("The VDA-FS file was imported: " + (folder / file)).c_str());
    }
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;

    std::vector<const Line*> lines;
    std::vector<TrimmedSurf*> surfaces;
    for (unsigned long i = 0; i < part.GetBlobs().GetSize(); ++i) {
        if (const auto* line = dynamic_cast<const Line*>(part.GetBlobs().GetAt(i)))
            lines.push_back(line);
        if (auto* found = dynamic_cast<TrimmedSurf*>(part.GetBlobs().GetAt(i)))
            surfaces.push_back(found);
    }
    ASSERT_EQ(lines.size(), 3u); // the line, then once from each file
    for (const Line* line : {lines[1], lines[2]}) {
        EXPECT_EQ(line->GetName(), "L1");
        Vector begin, end;
        line->GetEndPoints(begin, end);
        EXPECT_LT(begin.Length() + (end - Vector(1, 0, 0)).Length(), 1e-9);
    }
    ASSERT_EQ(surfaces.size(), 2u);
    EXPECT_EQ(surfaces[1]->GetName(), "BOREH1");
    double original = 0.0, read = 0.0;
    ASSERT_TRUE(surfaces[0]->GetArea(original));
    ASSERT_TRUE(surfaces[1]->GetArea(read));
    EXPECT_NEAR(original, read, 1e-6 * original);
}
} // namespace
