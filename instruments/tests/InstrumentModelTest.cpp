// Instrument 3-D models: model files read into part groups, their poses, scaling, extents and drawing.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "instruments/InstrumentGraphics.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/app/ModelFileWriter.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace
{

constexpr const char* kMissingModel = "Could not open Instrument NBX File.";

} // namespace

TEST(InstrumentModel, ModelFileGivesItsPartsWithMaterialGeometryAndShading)
{
    ScratchFolder folder;
    WriteModel(folder / "two.nbx", {Triangle(RGB(10, 20, 30), 0.0), Triangle(RGB(40, 50, 60), 5.0, true)});
    InstrumentGraphics::Group group;
    ASSERT_TRUE(group.ReadModelFile((folder / "two.nbx").c_str(), 2.0));
    ASSERT_EQ(group.GetPartCount(), 2);
    const Prop& first = group.GetPart(0);
    const Prop& second = group.GetPart(1);
    EXPECT_EQ(first.GetMaterial().m_diffuseColor, RGB(10, 20, 30));
    EXPECT_EQ(second.GetMaterial().m_diffuseColor, RGB(40, 50, 60));
    ASSERT_EQ(first.GetFaceCount(), 1);
    EXPECT_EQ(first.GetSmoothFlags()[0], 0);
    EXPECT_EQ(second.GetSmoothFlags()[0], 1);
    EXPECT_EQ(second.GetFace(0), (BlobFace{0, 1, 2}));
    // Scaled by the loader's factor; the face normal follows the winding, twice the face's area long.
    EXPECT_EQ(second.GetVertex(1), Vector(2, 0, 10));
    EXPECT_EQ(first.GetFaceNormal(0), Vector(0, 0, 4));
}

TEST(InstrumentModel, BrokenModelFilesAreRefusedWholeAndTheGroupKeepsWhatItHeld)
{
    ScratchFolder folder;
    WriteModel(folder / "good.nbx", {Triangle(RGB(9, 9, 9), 0.0)});
    const std::string path = folder / "broken.nbx";
    struct Case {
        const char* name;
        ModelPart last;
        int bytesCut;
    };
    // Each file's first part is sound; only its last one is broken.
    const std::vector<Case> cases = {
        {"polygon names a vertex beyond the part", {RGB(1, 1, 1), {Vector(0, 0, 0)}, {{false, {0, 3}}}}, 0},
        {"file ends inside the vertices", Triangle(RGB(1, 1, 1), 0.0), 40},
        {"file ends inside the polygon indices", Triangle(RGB(1, 1, 1), 0.0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteModel(path, {Triangle(RGB(2, 2, 2), 0.0), c.last});
        std::filesystem::resize_file(path, std::filesystem::file_size(path) - c.bytesCut);
        InstrumentGraphics::Group group;
        ASSERT_TRUE(group.ReadModelFile((folder / "good.nbx").c_str(), 1.0));
        EXPECT_THROW(group.ReadModelFile(path.c_str(), 1.0), CArchiveException);
        ASSERT_EQ(group.GetPartCount(), 1);
        EXPECT_EQ(group.GetPart(0).GetMaterial().m_diffuseColor, RGB(9, 9, 9));
    }
}

TEST(InstrumentModel, MissingModelFileWarnsAndLeavesTheGroupEmpty)
{
    ScratchFolder folder;
    platform::ScriptedUiHost host;
    host.AnswerMessageBox(IDOK, kMissingModel);
    InstrumentGraphics::Group group;
    EXPECT_FALSE(group.ReadModelFile((folder / "absent.nbx").c_str(), 1.0));
    EXPECT_EQ(group.GetPartCount(), 0);
    host.VerifyAllAnswersUsed();
}

class InstrumentModelJob : public ::testing::Test
{
protected:
    // Base row 7 with "base.nbx"; type 42 with a base and two moving parts, the last at 1, 2, 3 inches
    // turned 90 degrees about Z.
    void LoadModels(const char* headFile)
    {
        models.LoadFromText(std::string("10\n7\nStand\n1\nbase.nbx\n0 0 0 0 0 0\n"
                                        "3\n42\nTracker\n0 0 0 0\n3\nunused.nbx\n0 0 0 0 0 0\n") +
                            headFile + "\n0 0 0 0 0 0\nhead.nbx\n1 2 3 0 0 90\nEND\n");
    }

    InstrumentTestJob job;
    ScratchFolder folder;
    InstrumentListWrapper models;
};

TEST_F(InstrumentModelJob, ModelRowWithThreePartsGivesThreePosedGroups)
{
    std::filesystem::create_directory(folder / "Instrument Models");
    WriteModel(folder / "Instrument Models/base.nbx", {Triangle(RGB(1, 1, 1), 0.0)});
    WriteModel(folder / "Instrument Models/arm.nbx", {Triangle(RGB(2, 2, 2), 0.0)});
    WriteModel(folder / "Instrument Models/head.nbx", {Triangle(RGB(3, 3, 3), 0.0)});
    LoadModels("arm.nbx");
    XYZDevice& tracker = job.AddTracker();
    Transform placement;
    placement.SetTranslation(0, 50, 0);
    tracker.SetPlacement(placement);
    tracker.SetModelCode(7);
    ASSERT_TRUE(tracker.LoadModel(models, (folder.path() + "/").c_str()));
    InstrumentGraphics& model = tracker.GetGraphics();
    ASSERT_EQ(model.GetGroupCount(), 3);
    // Loading poses the model: the tracker's base and the next part sit at its placement.
    EXPECT_EQ(model.GetGroup(0).GetPart(0).GetVertex(1), Vector(1, 50, 0));
    EXPECT_EQ(model.GetGroup(1).GetTransform(), placement);
    EXPECT_TRUE(model.HasMovingParts());
    EXPECT_EQ(model.GetGroup(0).GetPart(0).GetMaterial().m_diffuseColor, RGB(1, 1, 1));
    EXPECT_EQ(model.GetGroup(1).GetPart(0).GetMaterial().m_diffuseColor, RGB(2, 2, 2));
    // The row placement is built into the part: (1, 0, 0) turned to (0, 1, 0), then moved.
    const Vector head = model.GetGroup(2).GetPart(0).GetVertex(1);
    EXPECT_NEAR(head.Distance(Vector(1, 3, 3)), 0.0, 1e-9);

    // Posing one group moves only its parts.
    Transform pose;
    pose.SetTranslation(100, 0, 0);
    tracker.SetModelPartTransform(1, pose);
    tracker.SetModelPartTransform(5, pose);
    EXPECT_EQ(model.GetGroup(0).GetPart(0).GetVertex(1), Vector(1, 50, 0));
    EXPECT_EQ(model.GetGroup(1).GetPart(0).GetVertex(1), Vector(101, 0, 0));
    EXPECT_EQ(model.GetGroup(1).GetTransform(), pose);

    // The tracker has no moving head: its placement poses the base and the next part again.
    tracker.UpdateModelPose();
    EXPECT_EQ(model.GetGroup(1).GetPart(0).GetVertex(1), Vector(1, 50, 0));
    EXPECT_NEAR(model.GetGroup(2).GetPart(0).GetVertex(1).Distance(Vector(1, 3, 3)), 0.0, 1e-9);

    // Highlighting reaches every part; a change of length unit scales every part alike.
    tracker.ShowModel(true);
    EXPECT_TRUE(model.GetGroup(2).GetPart(0).IsHighlighted());
    tracker.ScaleLengths(25.4);
    tracker.UpdateModelPose();
    EXPECT_NEAR(model.GetGroup(0).GetPart(0).GetVertex(1).Distance(Vector(25.4, 50 * 25.4, 0)), 0.0, 1e-9);
    EXPECT_NEAR(model.GetGroup(2).GetPart(0).GetVertex(1).Distance(Vector(25.4, 76.2, 76.2)), 0.0, 1e-9);
}

TEST_F(InstrumentModelJob, MissingPartWarnsOnceAndTheOthersStay)
{
    WriteModel(folder / "base.nbx", {Triangle(RGB(1, 1, 1), 0.0)});
    WriteModel(folder / "head.nbx", {Triangle(RGB(3, 3, 3), 0.0)});
    LoadModels("gone.nbx");
    job.host.AnswerMessageBox(IDOK, kMissingModel);
    InstrumentGraphics& model = job.AddTracker().GetGraphics();
    ASSERT_TRUE(model.Load(models, 42, 7, (folder.path() + "/").c_str(), 1.0));
    ASSERT_EQ(model.GetGroupCount(), 3);
    EXPECT_EQ(model.GetGroup(0).GetPartCount(), 1);
    EXPECT_EQ(model.GetGroup(1).GetPartCount(), 0);
    EXPECT_EQ(model.GetGroup(2).GetPartCount(), 1);
    EXPECT_FALSE(model.Load(models, 99, 7, (folder.path() + "/").c_str(), 1.0));
}

TEST_F(InstrumentModelJob, BrokenPartFileLeavesTheLoadedModelAsItWas)
{
    WriteModel(folder / "base.nbx", {Triangle(RGB(1, 1, 1), 0.0)});
    WriteModel(folder / "arm.nbx", {Triangle(RGB(2, 2, 2), 0.0)});
    WriteModel(folder / "head.nbx", {Triangle(RGB(3, 3, 3), 0.0)});
    LoadModels("arm.nbx");
    InstrumentGraphics& model = job.AddTracker().GetGraphics();
    ASSERT_TRUE(model.Load(models, 42, 7, (folder.path() + "/").c_str(), 1.0));

    WriteModel(folder / "head.nbx", {Triangle(RGB(3, 3, 3), 0.0)});
    std::filesystem::resize_file(folder / "head.nbx", std::filesystem::file_size(folder / "head.nbx") - 1);
    WriteModel(folder / "arm.nbx", {Triangle(RGB(4, 4, 4), 0.0)});
    EXPECT_THROW(model.Load(models, 42, 7, (folder.path() + "/").c_str(), 1.0), CArchiveException);
    ASSERT_EQ(model.GetGroupCount(), 3);
    EXPECT_EQ(model.GetGroup(1).GetPart(0).GetMaterial().m_diffuseColor, RGB(2, 2, 2));
    EXPECT_EQ(model.GetGroup(2).GetPartCount(), 1);
}

TEST_F(InstrumentModelJob, ASecondInstrumentOfTheTypeCopiesTheMovingPartsOfTheFirst)
{
    std::filesystem::create_directory(folder / "Instrument Models");
    const std::filesystem::path modelFolder = folder / "Instrument Models";
    WriteModel(modelFolder / "base.nbx", {Triangle(RGB(1, 1, 1), 0.0)});
    WriteModel(modelFolder / "arm.nbx", {Triangle(RGB(2, 2, 2), 0.0)});
    WriteModel(modelFolder / "head.nbx", {Triangle(RGB(3, 3, 3), 0.0)});
    LoadModels("arm.nbx");
    XYZDevice& first = job.AddTracker();
    first.SetModelCode(7);
    ASSERT_TRUE(first.LoadModel(models, (folder.path() + "/").c_str()));
    first.ShowModel(true);

    // The files change on disk: only the base is read again for the second tracker.
    WriteModel(modelFolder / "base.nbx", {Triangle(RGB(4, 4, 4), 0.0)});
    WriteModel(modelFolder / "arm.nbx", {Triangle(RGB(5, 5, 5), 0.0)});
    std::filesystem::remove(modelFolder / "head.nbx");
    XYZDevice& second = job.AddTracker();
    second.SetModelCode(7);
    ASSERT_TRUE(second.LoadModel(models, (folder.path() + "/").c_str()));
    const InstrumentGraphics& model = second.GetGraphics();
    ASSERT_EQ(model.GetGroupCount(), 3);
    EXPECT_EQ(model.GetGroup(0).GetPart(0).GetMaterial().m_diffuseColor, RGB(4, 4, 4));
    EXPECT_EQ(model.GetGroup(1).GetPart(0).GetMaterial().m_diffuseColor, RGB(2, 2, 2));
    ASSERT_EQ(model.GetGroup(2).GetPartCount(), 1);
    EXPECT_EQ(model.GetGroup(2).GetPart(0).GetMaterial().m_diffuseColor, RGB(3, 3, 3));
    // The copied head keeps its row placement once, and no highlight of the first tracker.
    EXPECT_NEAR(model.GetGroup(2).GetPart(0).GetVertex(1).Distance(Vector(1, 3, 3)), 0.0, 1e-9);
    EXPECT_FALSE(model.GetGroup(2).GetPart(0).IsHighlighted());
}

TEST(InstrumentModel, CopiedGroupsKeepNoHighlightAndNoPose)
{
    ScratchFolder folder;
    WriteModel(folder / "one.nbx", {Triangle(RGB(5, 5, 5), 0.0)});
    Instrument source, copy;
    source.GetGraphics().AddGroup().ReadModelFile((folder / "one.nbx").c_str(), 1.0);
    source.ShowModel(true);
    Transform posed;
    posed.SetTranslation(5, 6, 7);
    source.GetGraphics().GetGroup(0).SetTransform(posed);
    copy.GetGraphics().CopyFrom(source.GetGraphics());
    ASSERT_EQ(copy.GetGraphics().GetGroupCount(), 1);
    // Clones: the parts without the other instrument's pose, which the copy's own pose replaces.
    EXPECT_EQ(copy.GetGraphics().GetGroup(0).GetPart(0).GetTransform(), Transform());
    EXPECT_EQ(copy.GetGraphics().GetGroup(0).GetPart(0).GetMaterial().m_diffuseColor, RGB(5, 5, 5));
    EXPECT_FALSE(copy.GetGraphics().GetGroup(0).GetPart(0).IsHighlighted());
    EXPECT_TRUE(source.GetGraphics().GetGroup(0).GetPart(0).IsHighlighted());
}

TEST(InstrumentExtents, OneMetreAroundTheOriginWhenShownOrForced)
{
    InstrumentTestJob job;
    job.doc.m_nUnits = 2; // millimetres
    XYZDevice& tracker = job.AddTracker();
    Transform placement;
    placement.SetTranslation(100, 0, 0);
    tracker.SetPlacement(placement);
    Transform view;
    view.SetTranslation(0, 10, 0);
    auto extents = [&](bool force, Vector& minimum, Vector& maximum) {
        minimum.Set(1e30, 1e30, 1e30);
        maximum.Set(-1e30, -1e30, -1e30);
        tracker.GetExtents(view, minimum, maximum, force);
    };
    Vector minimum, maximum;
    extents(false, minimum, maximum);
    EXPECT_NEAR(minimum.Distance(Vector(-900, -990, -1000)), 0.0, 1e-6);
    EXPECT_NEAR(maximum.Distance(Vector(1100, 1010, 1000)), 0.0, 1e-6);

    // A hidden instrument counts only when forced.
    tracker.SetShown(false);
    extents(false, minimum, maximum);
    EXPECT_EQ(minimum.x, 1e30);
    extents(true, minimum, maximum);
    EXPECT_NEAR(minimum.x, -900, 1e-6);
}
