// CAD export through the document's operations, read back with the kernel's readers: each
// object's entities in the working frame, with its name, colour and the job's unit.
#include "CadReadBack.h"
#include "SampleModels.h"
#include "cad/BKWCADExporter.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionWrapper.h"
#include "kernel/HwCadReaders.h"
#include "kernel/HwCadWriters.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwSurfaces.h"
#include "objects/BSCurve.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Cone.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/GVector.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/ui/UiProgressSink.h"
#include "platform/ui/MessageBoxTypes.h"
#include "surfacing/Cloud.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <gtest/gtest.h>
#include <numbers>
#include <regex>
#include <set>
#include <string>

namespace {

double Distance(const IwVector3d& a, const IwVector3d& b) { return (a - b).Length(); }

class CadExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The writers' message logs go to the current folder.
        std::filesystem::current_path(folder.path());
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = 2; // millimetres
        SetCurrentDoc(&doc);
        // The working frame: at (10, 0, 0), turned a quarter about Z, so world (x, y, z) is
        // working (y, 10 - x, z).
        auto* frame = new Frame;
        Transform working;
        working.SetRotation(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
        working.SetTranslation(10, 0, 0);
        frame->SetTransform(working);
        Blobs().Add(frame);
        ASSERT_TRUE(doc.SetWorkingFrame(frame->GetRef()));

        auto* plane = Add<Plane>("PL1");
        Transform placement;
        placement.SetTranslation(1, 2, 3);
        plane->SetTransform(placement);
        auto* line = Add<Line>("L1");
        line->SetFromPoints(Vector(0, 0, 1), Vector(0, 0, 5));
        line->GetColor().SetColorRef(RGB(0, 255, 0));
        auto* vectors = Add<VectorContainer>("VG");
        vectors->AddVector(new GVector("V1", Vector(1, 1, 1), Vector(0, 0, 2)));
        vectors->GetColor().SetColorRef(RGB(0, 0, 255));
        auto* group = Add<Container>("G1");
        group->AddTarget(Vector(1, 2, 3), "P1", 0.0);
        group->AddTarget(Vector(4, 5, 6), "P2", 0.0);
        auto* cloud = Add<Cloud>("Scan");
        cloud->AddPoint(Vector(7, 0, 0));
        cloud->AddPoint(Vector(8, 0, 0));
        auto* surface = Add<TrimmedSurf>("S1");
        surface->SetBrep(sample::Cylinder().release());
        surface->GetColor().SetColorRef(RGB(255, 255, 0));
    }
    void TearDown() override
    {
        SetCurrentDoc(nullptr);
        std::filesystem::current_path(startFolder);
    }

    CollectionBlobs& Blobs() { return doc.GetDatabase().GetAt(0ul)->GetBlobs(); }
    template <class T> T* Add(const char* name)
    {
        auto* object = new T;
        object->SetName(name);
        Blobs().Add(object);
        refs.Add(object->GetRef());
        return object;
    }
    static sample::ReadBack Read(const std::string& path, bool iges)
    {
        sample::ReadBack read = sample::ReadCadFile(path, iges ? 1 : 3);
        EXPECT_EQ(IW_SUCCESS, read.status);
        return read;
    }
    CString LastLog() const
    {
        const LogWrapper& log = doc.GetJobLog();
        return log.GetCount() ? log.GetEntry(log.GetCount() - 1).GetTitle() : CString();
    }

    const std::filesystem::path startFolder = std::filesystem::current_path();
    ScratchFolder folder{true};
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    BKWObArray<BlobRef> refs;
    CString failure;
};

// The STEP file's entity instances ("#12=PLANE(...)"), each on one line, by their numbers.
std::map<std::string, std::string> StepInstances(std::string text)
{
    std::erase(text, '\n');
    std::erase(text, '\r');
    std::map<std::string, std::string> instances;
    const std::regex instance(R"((#\d+)\s*=\s*([^;]*);)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), instance); it != std::sregex_iterator(); ++it)
        instances[(*it)[1]] = (*it)[2];
    return instances;
}

// World (x, y, z) in the working frame of the fixture.
IwVector3d Working(double x, double y, double z) { return {y, 10 - x, z}; }

TEST_F(CadExport, IgesHoldsEveryObjectInTheWorkingFrameWithItsNameAndColour)
{
    const std::string path = folder / "objects.igs";
    EXPECT_TRUE(doc.ExportIGESFile(refs, path.c_str(), failure)) << failure.GetString();
    sample::ReadBack read = Read(path, true);
    EXPECT_EQ(1, read.header.unitCode);
    EXPECT_EQ("Veltrane", read.header.softwareSource);
    EXPECT_EQ("Veltrane PP2.00", read.header.preprocessor);
    EXPECT_EQ(CString(("Export IGES file: " + path).c_str()), LastLog());
    EXPECT_TRUE(std::filesystem::exists(folder / "VX-Iges.msg"));

    struct Expected
    {
        const char* name;
        const char* kind;
        IwVector3d a, b;
    };
    const Expected expected[] = {
        {"PL1", "frame", Working(1, 2, 3), {}},
        {"L1", "curve", Working(0, 0, 1), Working(0, 0, 5)},
        {"V1", "curve", Working(1, 1, 1), Working(1, 1, 3)},
        {"P1", "point", Working(1, 2, 3), {}},
        {"P2", "point", Working(4, 5, 6), {}},
        {"Scan0", "point", Working(7, 0, 0), {}},
        {"Scan1", "point", Working(8, 0, 0), {}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        ASSERT_EQ(1u, read.entities.count(e.name));
        const sample::ReadEntity& entity = read.entities[e.name];
        EXPECT_EQ(e.kind, entity.kind);
        EXPECT_LT(Distance(entity.a, e.a), 1e-9);
        if (entity.kind == "curve") {
            EXPECT_LT(Distance(entity.b, e.b), 1e-9);
        }
        EXPECT_TRUE(entity.attributes.hasColor);
    }
    // The plane as an unbounded plane entity of display size 20, read back as a plane.
    EXPECT_TRUE(read.entities["PL1"].attributes.plane);
    EXPECT_DOUBLE_EQ(20.0, read.entities["PL1"].attributes.planeSize);
    EXPECT_NEAR(1.0, read.entities["L1"].attributes.green, 1e-6);
    EXPECT_NEAR(0.0, read.entities["L1"].attributes.red, 1e-6);
    EXPECT_NEAR(1.0, read.entities["V1"].attributes.blue, 1e-6);
    // The cylinder: its side and two caps.
    const double pi = std::numbers::pi;
    EXPECT_NEAR(2 * pi * 10 * 30 + 2 * pi * 100, read.entities["S1"].area, 1e-3);
}

// The IGES entity types of a file's directory, one per entity (the first of its two directory lines).
std::multiset<int> IgesEntityTypes(const std::string& path)
{
    std::multiset<int> types;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.size() >= 80 && line[72] == 'D' && std::stoi(line.substr(73, 7)) % 2 == 1)
            types.insert(std::stoi(line.substr(0, 8)));
    }
    return types;
}

// A line and each vector of a group are the kernel's line segments: the file holds them as lines
// (IGES entity 110), not as B-spline curves (126).
TEST_F(CadExport, LinesAndVectorsAreWrittenAsLineEntities)
{
    BKWObArray<BlobRef> segments;
    for (unsigned long i = 0; i < refs.GetSize(); ++i) {
        const CString name = doc.GetDatabase().GetBlob(refs[i])->GetName();
        if (name == "L1" || name == "VG")
            segments.Add(refs[i]);
    }
    ASSERT_EQ(segments.GetSize(), 2u);
    const std::string path = folder / "segments.igs";
    EXPECT_TRUE(doc.ExportIGESFile(segments, path.c_str(), failure)) << failure.GetString();
    const std::multiset<int> types = IgesEntityTypes(path);
    EXPECT_EQ(types.count(110), 2u);
    EXPECT_EQ(types.count(126), 0u);
    sample::ReadBack read = Read(path, true);
    EXPECT_LT(Distance(read.entities["L1"].a, Working(0, 0, 1)), 1e-9);
    EXPECT_LT(Distance(read.entities["L1"].b, Working(0, 0, 5)), 1e-9);
    EXPECT_LT(Distance(read.entities["V1"].b, Working(1, 1, 3)), 1e-9);
}

// A frame is written as its origin and axes in the working frame, carrying its name and its colour.
TEST_F(CadExport, AFrameCarriesItsNameAndColour)
{
    auto* frame = new Frame;
    frame->SetName("F1");
    frame->GetColor().SetColorRef(RGB(255, 0, 255));
    Transform placement;
    placement.SetTranslation(1, 2, 3);
    frame->SetTransform(placement);
    Blobs().Add(frame);
    BKWObArray<BlobRef> only;
    only.Add(frame->GetRef());
    const std::string path = folder / "frame.igs";
    EXPECT_TRUE(doc.ExportIGESFile(only, path.c_str(), failure)) << failure.GetString();
    sample::ReadBack read = Read(path, true);
    ASSERT_EQ(1u, read.entities.count("F1"));
    const sample::ReadEntity& entity = read.entities["F1"];
    EXPECT_EQ("frame", entity.kind);
    EXPECT_LT(Distance(entity.a, Working(1, 2, 3)), 1e-9);
    EXPECT_FALSE(entity.attributes.plane);
    ASSERT_TRUE(entity.attributes.hasColor);
    EXPECT_NEAR(1.0, entity.attributes.red, 1e-6);
    EXPECT_NEAR(0.0, entity.attributes.green, 1e-6);
    EXPECT_NEAR(1.0, entity.attributes.blue, 1e-6);
}

// Every cloud point is a point entity of its own, named by the cloud's name and its running number
// from 0, in the cloud's colour.
TEST_F(CadExport, EveryCloudPointIsAPointNamedByTheCloudAndItsNumber)
{
    BKWObArray<BlobRef> clouds;
    auto* cloud = Add<Cloud>("Bay");
    for (int i = 0; i < 11; ++i)
        cloud->AddPoint(Vector(i, 0, 0));
    cloud->GetColor().SetColorRef(RGB(255, 0, 0));
    clouds.Add(cloud->GetRef());
    const std::string path = folder / "clouds.igs";
    ASSERT_TRUE(doc.ExportIGESFile(clouds, path.c_str(), failure)) << failure.GetString();
    sample::ReadBack read = Read(path, true);
    EXPECT_EQ(11u, read.entities.size());
    for (int i : {0, 1, 10}) {
        const std::string name = "Bay" + std::to_string(i);
        ASSERT_EQ(1u, read.entities.count(name)) << name;
        const sample::ReadEntity& point = read.entities[name];
        EXPECT_EQ("point", point.kind);
        EXPECT_LT(Distance(point.a, Working(i, 0, 0)), 1e-9) << name;
        EXPECT_NEAR(1.0, point.attributes.red, 1e-6);
        EXPECT_NEAR(0.0, point.attributes.green, 1e-6);
    }
}

TEST_F(CadExport, StepOfTheWholeModelInFeetKeepsUnitSurfaceColourAndPlanes)
{
    doc.m_nUnits = 3; // feet
    const std::string path = folder / "model.stp";
    EXPECT_TRUE(doc.ExportEntireSTEPFile(path.c_str(), failure)) << failure.GetString();
    sample::ReadBack read = Read(path, false);
    EXPECT_EQ(2, read.header.unitCode);
    ASSERT_EQ(1u, read.entities.count("PL1"));
    const sample::ReadEntity& plane = read.entities["PL1"];
    EXPECT_TRUE(plane.attributes.plane);
    EXPECT_LT(Distance(plane.a, Working(1, 2, 3)), 1e-9);
    EXPECT_LT(Distance(plane.b, {0, -1, 0}), 1e-9); // its X axis (1, 0, 0) in working axes

    // Readers that follow the products find the plane: an item of the shape representation of a
    // product named as the plane, not a loose entity.
    const auto instances = StepInstances(ScratchFolder::Read(path));
    std::string planeId, representationId;
    for (const auto& [id, body] : instances)
        if (body.rfind("PLANE('PL1'", 0) == 0)
            planeId = id;
    ASSERT_FALSE(planeId.empty());
    for (const auto& [id, body] : instances)
        if (body.rfind("SHAPE_REPRESENTATION(", 0) == 0 &&
            std::regex_search(body, std::regex(planeId + "[,)]")))
            representationId = id;
    ASSERT_FALSE(representationId.empty()) << "the plane is an item of no shape representation";
    bool ofItsProduct = false;
    for (const auto& [id, body] : instances)
        if (body.rfind("SHAPE_DEFINITION_REPRESENTATION(", 0) == 0 &&
            std::regex_search(body, std::regex(representationId + "\\)")))
            ofItsProduct = true;
    EXPECT_TRUE(ofItsProduct);
    bool named = false;
    for (const auto& [id, body] : instances)
        named = named || body.rfind("PRODUCT('PL1'", 0) == 0;
    EXPECT_TRUE(named);
    ASSERT_EQ(1u, read.entities.count("S1"));
    const sample::ReadEntity& surface = read.entities["S1"];
    EXPECT_NEAR(1.0, surface.attributes.red, 1e-6);
    EXPECT_NEAR(1.0, surface.attributes.green, 1e-6);
    EXPECT_NEAR(0.0, surface.attributes.blue, 1e-6);
    EXPECT_LT(Distance(read.entities["P2"].a, Working(4, 5, 6)), 1e-9);
    EXPECT_LT(Distance(read.entities["L1"].b, Working(0, 0, 5)), 1e-9);
}

// A surface whose model the kernel's check finds unsound (a solid whose shell does not close) is written
// face by face, under its name and colour; a sound one stays one solid.
TEST_F(CadExport, AnUnsoundSurfaceModelIsWrittenFaceByFaceAndASoundOneWhole)
{
    refs.RemoveAll();
    Add<TrimmedSurf>("OPEN")->SetBrep(sample::CylinderWithoutLid().release());
    Add<TrimmedSurf>("WHOLE")->SetBrep(sample::Cylinder().release());
    const std::string path = folder / "open.stp";
    ASSERT_TRUE(doc.ExportSTEPFile(refs, path.c_str(), failure)) << failure.GetString();
    sample::ReadBack read = Read(path, false);
    const double pi = std::numbers::pi;
    ASSERT_EQ(1u, read.entities.count("OPEN"));
    EXPECT_NEAR(2 * pi * 10 * 30 + pi * 100, read.entities["OPEN"].area, 1e-3);
    EXPECT_TRUE(read.entities["OPEN"].attributes.hasColor);
    ASSERT_EQ(1u, read.entities.count("WHOLE"));
    EXPECT_NEAR(2 * pi * 10 * 30 + 2 * pi * 100, read.entities["WHOLE"].area, 1e-3);

    std::vector<std::string> solids, surfaces;
    for (const auto& [id, body] : StepInstances(ScratchFolder::Read(path))) {
        if (body.rfind("MANIFOLD_SOLID_BREP(", 0) == 0)
            solids.push_back(body.substr(0, body.find(',')));
        if (body.rfind("SHELL_BASED_SURFACE_MODEL(", 0) == 0)
            surfaces.push_back(body);
    }
    EXPECT_EQ(solids, std::vector<std::string>{"MANIFOLD_SOLID_BREP('WHOLE'"});
    EXPECT_EQ(surfaces.size(), 2u) << "one surface model for each face of OPEN";
}

// A STEP plane whose normal has no length, or whose X axis runs along it, is passed over.
TEST_F(CadExport, StepPlanesWithoutUsableAxesArePassedOver)
{
    const std::string path = folder / "planes.stp";
    ASSERT_TRUE(doc.ExportSTEPFile(refs, path.c_str(), failure)) << failure.GetString();
    std::string text = ScratchFolder::Read(path);
    text.insert(text.rfind("ENDSEC;"), "#9001=CARTESIAN_POINT('',(0.,0.,0.));\n"
                                       "#9002=DIRECTION('',(0.,0.,0.));\n"
                                       "#9003=AXIS2_PLACEMENT_3D('',#9001,#9002,$);\n"
                                       "#9004=PLANE('ZERO',#9003);\n"
                                       "#9005=DIRECTION('',(0.,0.,1.));\n"
                                       "#9006=AXIS2_PLACEMENT_3D('',#9001,#9005,#9005);\n"
                                       "#9007=PLANE('ALONG',#9006);\n");
    std::ofstream(path, std::ios::binary) << text;
    sample::ReadBack read = Read(path, false);
    EXPECT_EQ(1u, read.entities.count("PL1"));
    EXPECT_EQ(0u, read.entities.count("ZERO"));
    EXPECT_EQ(0u, read.entities.count("ALONG"));
}

// VDA-FS holds the points, lines, vectors and surfaces in the working frame, in millimetres whatever the
// job's unit, under the format's names; a plane has no entity of the format.
TEST_F(CadExport, VdaFsHoldsEveryObjectInTheWorkingFrameInMillimetres)
{
    for (const auto& [unit, millimetres] : {std::pair{2, 1.0}, std::pair{4, 25.4}}) {
        SCOPED_TRACE(unit);
        doc.m_nUnits = unit;
        const std::string path = folder / "objects.vda";
        EXPECT_TRUE(unit == 2 ? doc.ExportVDAFile(refs, path.c_str(), failure)
                              : doc.ExportEntireVDAFile(path.c_str(), failure))
            << failure.GetString();
        EXPECT_EQ(CString(("Export VDA file: " + path).c_str()), LastLog());
        EXPECT_TRUE(std::filesystem::exists(folder / "VX-Vdafs.msg"));
        sample::ReadBack read = sample::ReadCadFile(path, 2);
        ASSERT_EQ(IW_SUCCESS, read.status);
        EXPECT_EQ(1, read.header.unitCode);
        EXPECT_EQ("Veltrane", read.header.softwareSource);
        const struct
        {
            const char* name;
            const char* kind;
            IwVector3d a, b;
        } expected[] = {
            {"L1", "curve", Working(0, 0, 1), Working(0, 0, 5)},
            {"V1", "curve", Working(1, 1, 1), Working(1, 1, 3)},
            {"P1", "point", Working(1, 2, 3), {}},
            {"P2", "point", Working(4, 5, 6), {}},
        };
        for (const auto& e : expected) {
            SCOPED_TRACE(e.name);
            ASSERT_EQ(1u, read.entities.count(e.name));
            const sample::ReadEntity& entity = read.entities[e.name];
            EXPECT_EQ(e.kind, entity.kind);
            EXPECT_LT(Distance(entity.a, e.a * millimetres), 1e-9);
            if (entity.kind == "curve") {
                EXPECT_LT(Distance(entity.b, e.b * millimetres), 1e-9);
            }
        }
        // Each cloud point is a point of its own, named by the cloud and its number in the format's capitals.
        for (const auto& [name, x] : {std::pair{"SCAN0", 7.0}, {"SCAN1", 8.0}}) {
            ASSERT_EQ(1u, read.entities.count(name)) << name;
            EXPECT_EQ("point", read.entities[name].kind);
            EXPECT_LT(Distance(read.entities[name].a, Working(x, 0, 0) * millimetres), 1e-9) << name;
        }
        EXPECT_EQ(0u, read.entities.count("PL1"));
        const double pi = std::numbers::pi;
        ASSERT_EQ(1u, read.entities.count("S1"));
        EXPECT_NEAR((2 * pi * 10 * 30 + 2 * pi * 100) * millimetres * millimetres, read.entities["S1"].area,
                    1e-6 * read.entities["S1"].area);
    }
}

// A new job writes the empty model in each format with a writer: the file of its format, whose reading
// finds no geometry (IGES, which has coordinate systems, holds the job's world frame alone).
TEST_F(CadExport, AnEmptyJobIsWrittenAsTheEmptyModelOfEachFormat)
{
    CTDoc empty;
    ASSERT_TRUE(empty.OnNewDocument());
    empty.m_nUnits = 2;
    SetCurrentDoc(&empty);
    const struct
    {
        int format;
        bool (CTDoc::*write)(const CString&, CString&);
        const char* file;
    } cases[] = {{1, &CTDoc::ExportEntireIGESFile, "empty.igs"},
                 {2, &CTDoc::ExportEntireVDAFile, "empty.vda"},
                 {3, &CTDoc::ExportEntireSTEPFile, "empty.stp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = folder / c.file;
        EXPECT_TRUE((empty.*c.write)(path.c_str(), failure)) << failure.GetString();
        EXPECT_EQ(c.format, HwDetectCadFormat(path));
        const sample::ReadBack read = sample::ReadCadFile(path, c.format);
        for (const auto& [name, entity] : read.entities)
            EXPECT_EQ("frame", entity.kind) << name;
        EXPECT_EQ(c.format == 1 ? 1u : 0u, read.entities.size());
    }
    SetCurrentDoc(&doc);
}

TEST_F(CadExport, SatHasNoWriterAndItsExportSaysSoAndWritesNothing)
{
    const int before = doc.GetJobLog().GetCount();
    const std::string path = folder / "model.sat";
    BKWCADExporter sat;
    sat.SetFormat(BKWCADExporter::kSat);
    sat.SetEntireModel(true);
    sat.SetPath(path.c_str());
    EXPECT_NE(1000, sat.Export());
    EXPECT_EQ(CString("SAT export is not available here: this installation has no writer for SAT files."),
              sat.GetFailureText());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(before, doc.GetJobLog().GetCount());
}

TEST_F(CadExport, AFailedWriteIsFalseAndNamesTheFile)
{
    const int before = doc.GetJobLog().GetCount();
    const std::string igs = folder / "no-such-folder/objects.igs", stp = folder / "no-such-folder/model.stp";
    EXPECT_FALSE(doc.ExportIGESFile(refs, igs.c_str(), failure));
    const std::string why = " was not written: the file could not be written there (No such file or directory).";
    EXPECT_EQ(CString(("The IGES file " + igs + why).c_str()), failure);
    EXPECT_FALSE(doc.ExportEntireSTEPFile(stp.c_str(), failure));
    EXPECT_EQ(CString(("The STEP file " + stp + why).c_str()), failure);
    EXPECT_EQ(before, doc.GetJobLog().GetCount());
}

// An object whose entity the writer did not take: its export answers the kernel's status.
class RefusedByTheWriter : public Line
{
public:
    int ExportToCAD(HwTSLibViaNlibExporter&) override { return IW_ERR_GENERAL; }
};

TEST_F(CadExport, WithoutAPathTheEntitiesAreStillMadeThenTheWriteFails)
{
    UiProgressSink sink;
    ProgressSink::Install(&sink);
    const int before = doc.GetJobLog().GetCount();
    const size_t prompts = ui.Prompts().size();
    EXPECT_FALSE(doc.ExportEntireIGESFile("", failure));
    ProgressSink::Install(nullptr);
    EXPECT_EQ(CString("The IGES file  was not written: no file name was given."), failure);
    EXPECT_EQ(before, doc.GetJobLog().GetCount()) << "nothing logged";
    bool built = false;
    for (size_t i = prompts; i < ui.Prompts().size(); ++i)
        built |= ui.Prompts()[i].kind == platform::PromptKind::Progress &&
                 ui.Prompts()[i].text == "Exporting CAD Entities...";
    EXPECT_TRUE(built) << "the entities were made before the write failed";

    // An object the writer refuses ends it while the entities are made, before the missing path.
    Add<RefusedByTheWriter>("R1");
    EXPECT_FALSE(doc.ExportEntireIGESFile("", failure));
    EXPECT_EQ(CString("The IGES file  was not written: its entities could not be made."), failure);
}

TEST_F(CadExport, ACloudPointTheWriterDoesNotTakeFailsTheExportWithItsMessage)
{
    // Before its file is started the writer takes nothing: the cloud says so; a point group's points
    // are each handed over, and a point the writer refuses answers 0, as every refused entity does.
    HwMessageLogger logger("", false);
    HwTSLibViaNlibExporter unstarted(1, logger);
    Container group;
    group.AddTarget(Vector(1, 2, 3), "P1", 0.0);
    group.AddTarget(Vector(4, 5, 6), "P2", 0.0);
    Cloud cloud;
    cloud.AddPoint(Vector(7, 0, 0));
    EXPECT_EQ(0, group.ExportToCAD(unstarted));
    EXPECT_EQ(IW_ERR_GENERAL, cloud.ExportToCAD(unstarted));
    EXPECT_EQ(0, Container().ExportToCAD(unstarted)); // nothing to hand over

    // The export stops at such an object, writes no file and says why.
    Add<RefusedByTheWriter>("R1");
    const int before = doc.GetJobLog().GetCount();
    const std::string igs = folder / "objects.igs";
    EXPECT_FALSE(doc.ExportEntireIGESFile(igs.c_str(), failure));
    EXPECT_EQ(CString(("The IGES file " + igs + " was not written: its entities could not be made.").c_str()), failure);
    EXPECT_FALSE(std::filesystem::exists(igs));
    EXPECT_FALSE(doc.ExportIGESFile(refs, igs.c_str(), failure));
    EXPECT_FALSE(std::filesystem::exists(igs));
    EXPECT_EQ(before, doc.GetJobLog().GetCount());
}

TEST_F(CadExport, StopOnTheProgressKeepsTheObjectsExportedSoFar)
{
    UiProgressSink sink;
    ProgressSink::Install(&sink);
    // Opening the display takes two ticks and each object two; the list is line, vector group,
    // point group, cloud, surface: stop once the point group is written.
    BKWObArray<BlobRef> objects;
    for (unsigned long i = 1; i < refs.GetSize(); ++i)
        objects.Add(*refs.GetAt(i));
    ui.StopProgressAfter(2 + 2 * 3);
    const std::string path = folder / "part.igs";
    doc.ExportIGESFile(objects, path.c_str(), failure);
    ProgressSink::Install(nullptr);
    sample::ReadBack read = Read(path, true);
    EXPECT_EQ(1u, read.entities.count("L1"));
    EXPECT_EQ(1u, read.entities.count("P2"));
    EXPECT_EQ(0u, read.entities.count("Scan0"));
    EXPECT_EQ(0u, read.entities.count("S1"));
}

TEST_F(CadExport, SelectedObjectsGoToTheFileChosenInTheFormatsDialog)
{
    for (unsigned long i = 0; i < 2; ++i)
        doc.m_pSelection->picks.Add(new BlobRef(*refs.GetAt(i)));
    const std::string path = folder / "picked.Stp";
    ui.AnswerFile(CString(path.c_str()));
    doc.ExportSelectedSTEP();
    ASSERT_FALSE(ui.Prompts().empty());
    EXPECT_EQ(CString("Export STEP File"), ui.Prompts().front().text);
    EXPECT_EQ(0, doc.m_pSelection->GetSelectedCount());
    sample::ReadBack read = Read(path, false);
    EXPECT_EQ(1u, read.entities.count("L1"));
    EXPECT_EQ(0u, read.entities.count("V1"));

    // A cancelled dialog writes nothing.
    doc.m_pSelection->picks.Add(new BlobRef(*refs.GetAt(1)));
    ui.AnswerFile(std::vector<CString>{});
    const int before = doc.GetJobLog().GetCount();
    doc.ExportSelectedIGES();
    EXPECT_EQ(before, doc.GetJobLog().GetCount());
}

TEST_F(CadExport, EachSelectedObjectsExportAsksForItsOwnFormat)
{
    const struct {
        void (CTDoc::*run)();
        const char* title;
    } cases[] = {
        {&CTDoc::ExportSelectedSTEP, "Export STEP File"},
        {&CTDoc::ExportSelectedVDA, "Export VDAfs File"},
        {&CTDoc::ExportSelectedIGES, "Export IGES File"},
    };
    for (const auto& c : cases) {
        doc.m_pSelection->picks.Add(new BlobRef(*refs.GetAt(1)));
        const size_t asked = ui.Prompts().size();
        ui.AnswerFile(std::vector<CString>{});
        (doc.*c.run)();
        ASSERT_EQ(asked + 1, ui.Prompts().size()) << c.title;
        EXPECT_EQ(CString(c.title), ui.Prompts().back().text);
        EXPECT_EQ(0, doc.m_pSelection->GetSelectedCount()) << c.title;
    }
}

// The picked objects go to the file the dialog chose; a write that fails is shown with the file's name.
TEST_F(CadExport, SelectedObjectsAreWrittenToTheChosenFileAndAFailedWriteIsShown)
{
    doc.m_pSelection->picks.Add(new BlobRef(*refs.GetAt(1)));
    const std::string picked = folder / "picked.vda";
    ui.AnswerFile(CString(picked.c_str()));
    doc.ExportSelectedVDA();
    EXPECT_EQ(0, doc.m_pSelection->GetSelectedCount());
    sample::ReadBack read = sample::ReadCadFile(picked, 2);
    ASSERT_EQ(IW_SUCCESS, read.status);
    EXPECT_EQ(1u, read.entities.size());
    EXPECT_EQ(1u, read.entities.count("L1"));

    doc.m_pSelection->picks.Add(new BlobRef(*refs.GetAt(1)));
    const std::string path = folder / "no-such-folder/picked.igs";
    ui.AnswerFile(CString(path.c_str()));
    ui.AnswerMessageBox(IDOK, CString(("The IGES file " + path + " was not written").c_str()));
    doc.ExportSelectedIGES();
    EXPECT_EQ(0, ui.PendingAnswers());
    EXPECT_EQ(1u, ui.MessageTexts().size());
}

TEST_F(CadExport, CylindersConesBallsCirclesAndCurvesBecomeTheirExactShapes)
{
    const double pi = std::numbers::pi;
    const double margin = 0.001 * 25.4; // a thousandth of an inch in millimetres
    auto* tube = Add<Cylinder>("TUBE");
    tube->m_diameter = 10;
    tube->m_length = 20;
    auto* down = Add<Cylinder>("DOWN"); // the same tube, measured the other way
    down->m_diameter = 10;
    down->m_length = -20;
    auto* cone = Add<Cone>("CONE");
    cone->m_length = 10;
    cone->m_includedAngle = 90; // rim radius 10
    auto* ball = Add<Ball>("BALL");
    ball->m_radius = 3;
    auto* half = Add<Circle>("HALF");
    Transform at;
    at.SetTranslation(1, 2, 3);
    half->SetTransform(at);
    half->m_radius = 2;
    half->m_sweep = 180;
    auto* full = Add<Circle>("FULL");
    full->m_radius = 2;
    full->m_sweep = 400;
    auto* spline = Add<BSCurve>("SPLINE");
    spline->SetCurve(IwBSplineCurve::CreateLineSegment({0, 0, 0}, {1, 0, 0}).release());
    Transform moved;
    moved.SetTranslation(0, 0, 7);
    spline->SetTransform(moved); // the curve is placed by the object

    const std::string path = folder / "shapes.igs";
    EXPECT_TRUE(doc.ExportIGESFile(refs, path.c_str(), failure)) << failure.GetString();
    sample::ReadBack read = Read(path, true);
    const struct
    {
        const char* name;
        double area;
    } surfaces[] = {
        {"TUBE", 2 * pi * 5 * (20 + 2 * margin)},
        {"DOWN", 2 * pi * 5 * (20 + 2 * margin)},
        {"CONE", pi * 10 * std::sqrt(200.0)},
        {"BALL", 4 * pi * 9},
    };
    for (const auto& surface : surfaces) {
        SCOPED_TRACE(surface.name);
        ASSERT_EQ(1u, read.entities.count(surface.name));
        EXPECT_NEAR(surface.area, read.entities[surface.name].area, 1e-6 * surface.area);
    }
    // The tube of negative length, given to the kernel as the length plus the margins, would have a
    // height below zero: no patch, "Error generating surface", and no DOWN in the file.
    std::unique_ptr<IwConePatch> asGiven;
    EXPECT_NE(IW_SUCCESS, IwConePatch::CreateCanonical(IwAxis2Placement({0, 0, margin}, {1, 0, 0}, {0, 1, 0}), 5, 5,
                                                       down->m_length + 2 * margin, 0.0, 360.0, asGiven));
    // Like the points and frames of the same file, the shapes lie in the working frame: each box is
    // centred on the shape's own centre there.
    const struct
    {
        const char* name;
        IwVector3d centre;
    } centres[] = {
        {"TUBE", Working(0, 0, 10)},
        {"DOWN", Working(0, 0, -10)},
        {"CONE", Working(0, 0, 5)},
        {"BALL", Working(0, 0, 0)},
    };
    for (const auto& shape : centres) {
        SCOPED_TRACE(shape.name);
        const IwExtent3d& box = read.entities[shape.name].box;
        ASSERT_FALSE(box.IsEmpty());
        const IwVector3d centre{(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, (box.min.z + box.max.z) / 2};
        EXPECT_LT(Distance(centre, shape.centre), 1e-3);
    }
    // Circles are written as circles: the half circle about its centre in the working frame, from its
    // X axis over half a turn; a sweep past a full turn is a full circle, in the job's circle too.
    ASSERT_EQ(1u, read.entities.count("HALF"));
    EXPECT_EQ(read.entities["HALF"].kind, "circle");
    EXPECT_LT(Distance(read.entities["HALF"].a, Working(1, 2, 3)), 1e-9);
    EXPECT_NEAR(read.entities["HALF"].radius, 2.0, 1e-9);
    EXPECT_NEAR(read.entities["HALF"].sweep, pi, 1e-9);
    EXPECT_LT(Distance(read.entities["HALF"].b, {0, -1, 0}), 1e-9) << "the arc starts on its X axis";
    ASSERT_EQ(1u, read.entities.count("FULL"));
    EXPECT_EQ(read.entities["FULL"].kind, "circle");
    EXPECT_NEAR(read.entities["FULL"].sweep, 2 * pi, 1e-9);
    EXPECT_EQ(full->m_sweep, 360.0);
    ASSERT_EQ(1u, read.entities.count("SPLINE"));
    EXPECT_LT(Distance(read.entities["SPLINE"].a, Working(0, 0, 7)), 1e-9);
    EXPECT_LT(Distance(read.entities["SPLINE"].b, Working(1, 0, 7)), 1e-9);

    // A STEP file holds them as circles too.
    const std::string step = folder / "shapes.stp";
    EXPECT_TRUE(doc.ExportSTEPFile(refs, step.c_str(), failure)) << failure.GetString();
    sample::ReadBack stepRead = Read(step, false);
    EXPECT_EQ(stepRead.entities["HALF"].kind, "circle");
    EXPECT_NEAR(stepRead.entities["HALF"].radius, 2.0, 1e-9);
    EXPECT_NEAR(stepRead.entities["HALF"].sweep, pi, 1e-9);
    EXPECT_EQ(stepRead.entities["FULL"].kind, "circle");
}

// A cylinder of no radius is no surface the kernel makes: it is told and left out, the others are written.
TEST_F(CadExport, ACylinderWithoutRadiusIsToldAndLeftOut)
{
    auto* flat = Add<Cylinder>("FLAT");
    flat->m_diameter = 0;
    flat->m_length = 20;
    auto* tube = Add<Cylinder>("TUBE");
    tube->m_diameter = 10;
    tube->m_length = 20;
    const std::string path = folder / "flat.igs";
    ui.AnswerMessageBox(IDOK, "Error generating surface");
    EXPECT_TRUE(doc.ExportIGESFile(refs, path.c_str(), failure)) << failure.GetString();
    ui.VerifyAllAnswersUsed();
    sample::ReadBack read = Read(path, true);
    EXPECT_EQ(0u, read.entities.count("FLAT"));
    EXPECT_EQ(1u, read.entities.count("TUBE"));
    EXPECT_EQ(1u, read.entities.count("L1"));
}

// A job's own STEP and IGES export imported again: each fitted cylinder and line comes back under the
// name the file gives it, however long and in whatever script; the STEP file is valid UTF-8.
TEST_F(CadExport, ExportedNamesComeBackOnImportEvenInLongChineseText)
{
    std::string chinese; // 24 characters of three bytes each and more
    for (int i = 0; i < 26; ++i)
        chinese += i % 2 ? "\xE5\xAD\x94" : "\xE5\x9C\x86"; // 孔 and 圆
    refs.RemoveAll();
    for (const std::string& name : std::vector<std::string>{"Bore H1", "Bore H2", chinese}) {
        auto* bore = Add<Cylinder>(name.c_str());
        bore->m_diameter = 10;
        bore->m_length = 20;
    }
    Add<Line>(("L " + chinese).c_str())->SetFromPoints(Vector(0, 0, 1), Vector(0, 0, 5));

    for (const bool iges : {false, true}) {
        const std::string path = folder / (iges ? "bores.igs" : "bores.stp");
        SCOPED_TRACE(path);
        ASSERT_TRUE(iges ? doc.ExportIGESFile(refs, path.c_str(), failure)
                         : doc.ExportSTEPFile(refs, path.c_str(), failure))
            << failure.GetString();
        if (!iges) {
            const std::string text = ScratchFolder::Read(path);
            EXPECT_TRUE(sample::IsValidUtf8(text));
        }

        CTDoc again;
        ASSERT_TRUE(again.OnNewDocument());
        again.m_nUnits = 2;
        SetCurrentDoc(&again);
        ASSERT_EQ(1, iges ? again.ImportIGESFile(path.c_str(), true) : again.ImportSTEPFile(path.c_str(), true, true));
        SetCurrentDoc(&doc);
        std::multiset<std::string> names;
        CollectionBlobs& blobs = again.GetDatabase().GetAt(0ul)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b)
            names.insert(blobs.BKWObArray<Blob>::GetAt(b)->GetName().GetString());
        for (const std::string& name : std::vector<std::string>{"Bore H1", "Bore H2", chinese, "L " + chinese})
            EXPECT_EQ(1u, names.count(name)) << name;
    }
}
} // namespace
