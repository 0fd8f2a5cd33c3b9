// VDA-FS files through the plan steps of a headless run of the program the build made: files as senders
// write them import what can be taken, saying what was not; a step that imported nothing fails saying
// why; the program's own files (the empty model too) are read again under their names.
#include "HeadlessPlanRunFixture.h"
#include "app/CTApp.h"
#include "app/HeadlessPlanRun.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/BSCurve.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/LogEntry.h"
#include "olmarek/LogWrapper.h"
#include "plans/tests/PlanTestSupport.h"
#include "surfacing/Cloud.h"

#include <set>
#include <string>
#include <vector>

namespace
{
using namespace headless_plan_test;

// The names of the point group's targets, in order.
std::vector<std::string> TargetNames(CTDoc& job, const char* group)
{
    std::vector<std::string> names;
    BlobIndex found;
    CollectionBlobs& blobs = job.GetDatabase().GetAt(0)->GetBlobs();
    if (blobs.FindGroup(group, found))
        if (const auto* points = dynamic_cast<const Container*>(blobs.GetAt(found)))
            for (unsigned long i = 0; i < points->GetTargets().GetSize(); ++i)
                names.emplace_back(points->GetTargets().GetAt(i)->GetName().GetString());
    return names;
}

// The names of the job's objects of the class.
template <class T> std::multiset<std::string> Names(CTDoc& job)
{
    std::multiset<std::string> names;
    CollectionBlobs& blobs = job.GetDatabase().GetAt(0)->GetBlobs();
    for (unsigned long b = 0; b < blobs.GetSize(); ++b)
        if (dynamic_cast<T*>(blobs.BKWObArray<Blob>::GetAt(b)))
            names.insert(blobs.BKWObArray<Blob>::GetAt(b)->GetName().GetString());
    return names;
}

bool LogHas(const CTDoc& job, const std::string& title)
{
    const LogWrapper& log = job.GetJobLog();
    for (int i = 0; i < log.GetCount(); ++i)
        if (log.GetEntry(i).GetTitle() == CString(title.c_str()))
            return true;
    return false;
}

using HeadlessVdafsFiles = HeadlessPlanRun;

// A sender's file (no END record, a comment among its header records, a name given twice, a point set,
// an MDI, a face whose boundary the file does not give) imports what can be taken, each thing taken
// otherwise or left out named; a file whose only surface cannot be made imports nothing, and its step
// (the plan's last) fails saying so.
TEST_F(HeadlessVdafsFiles, ASendersFileImportsWhatCanBeTakenAndAStepThatImportedNothingFails)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const std::string square = "1, 1, 0., 1., 0., 1., 2, 2, 0., 1., 0., 0.,  0., 0., 1., 0.,  0., 0., 0., 0.\n";
    const std::string senders = plans / "senders.vda";
    ScratchFolder::Write(senders, "PART     = HEADER / 1\n"
                                  "$$ written by the sender's system\n"
                                  "SENDING SYSTEM    :  CAD\n"
                                  "P1       = POINT / 1., 2., 3.\n"
                                  "P1       = POINT / 4., 5., 6.\n"
                                  "SCAN     = PSET / 3, 0., 0., 0., 1., 0., 0., 2., 0., 0.\n"
                                  "M        = MDI / 2, 1., 2., 3., 0., 0., 1., 4., 5., 6., 0., 1., 0.\n"
                                  "S        = SURF / " +
                                      square + "F        = FACE / S, 1, 1, K, 0., 1.\n" + "T        = SURF / " + square);
    const std::string unreadable = plans / "unreadable.vda";
    ScratchFolder::Write(unreadable, "GAPS = HEADER / 0\n"
                                     "G1 = SURF / 2, 1, 0., 1., 2., 0., 1.,\n"
                                     "  2, 2, 0., 1., 0., 0.,  0., 0., 1., 0.,  0., 0., 0., 0.,\n"
                                     "  2, 2, 2., 1., 0., 0.,  0., 0., 1., 0.,  0., 0., 0., 0.\n"
                                     "GAPS = END\n");
    const std::string saved = plans / "imported.dov";
    MPWrapper plan;
    SetText(AddCommandStep(plan, 2105), 0, senders.c_str());
    SetText(AddCommandStep(plan, 2004), 0, saved.c_str());
    SetText(AddCommandStep(plan, 2105), 0, unreadable.c_str());
    SavePlan(plan, plans / "import.mp");
    EXPECT_EQ(RunProgram("/MP '" + (plans / "import.mp") + "'"), headless_plan::kCompletedWithFailures) << Errors();

    const std::string said = Errors();
    for (const std::string& line :
         {"The VDA-FS file was imported: " + senders, std::string("The file ends without its END record; it is read to its end."),
          std::string("POINT P1 (record 5) has a name given before; it is read as P1-2."),
          std::string("MDI M (record 7): the directions of its points are not read, its points are."),
          std::string("FACE F (record 9) was not read: it refers to the curve on a surface K, which the file does not "
                      "give."),
          "Nothing was imported from the VDA-FS file " + unreadable + ".",
          std::string("SURF G1 (record 2) was not read: its patches do not meet")})
        EXPECT_NE(said.find(line), std::string::npos) << line << "\n" << said;

    CTApp app;
    CTDoc job;
    ASSERT_TRUE(job.OnOpenDocument(saved.c_str())) << said;
    EXPECT_EQ(TargetNames(job, "VDA pts"),
              (std::vector<std::string>{"P1", "P1-2", "SCAN0", "SCAN1", "SCAN2", "M0", "M1"}));
    EXPECT_EQ(Names<TrimmedSurf>(job), (std::multiset<std::string>{"T"}));
    EXPECT_TRUE(LogHas(job, "VDA file imported: " + senders));
}

// The program's own file read again by its import step: a cloud's point set comes back as points named
// after the cloud, an arc of radius 1e308, whose polynomials would not be finite, is left out of the file
// rather than written as numbers no reader takes, and a file name with a line break keeps the header
// whole.
TEST_F(HeadlessVdafsFiles, TheProgramsOwnFileIsReadAgainUnderItsNames)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const std::string job = plans / "job.dov";
    {
        CTApp app;
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = 2;
        CollectionBlobs& blobs = doc.GetDatabase().GetAt(0)->GetBlobs();
        auto* cloud = new Cloud;
        cloud->SetName("Scan");
        for (int i = 0; i < 3; ++i)
            cloud->AddPoint(Vector(i, 0, 0));
        blobs.Add(cloud);
        auto* huge = new Circle;
        huge->SetName("Huge");
        huge->m_radius = 1e308;
        huge->m_sweep = 90;
        blobs.Add(huge);
        auto* line = new Line;
        line->SetName("Edge");
        line->SetFromPoints(Vector(0, 0, 0), Vector(10, 0, 0));
        blobs.Add(line);
        ASSERT_TRUE(doc.SaveTo(job.c_str()));
    }
    const std::string file = plans / "two\nlines.vda", saved = plans / "again.dov";
    MPWrapper plan;
    SetText(AddCommandStep(plan, 2210), 0, file.c_str());
    SetText(AddCommandStep(plan, 2105), 0, file.c_str());
    SetText(AddCommandStep(plan, 2004), 0, saved.c_str());
    SavePlan(plan, plans / "again.mp");
    EXPECT_EQ(RunProgram("'" + job + "' /MP '" + (plans / "again.mp") + "'"), headless_plan::kCompleted) << Errors();
    const std::string text = ScratchFolder::Read(file);
    EXPECT_EQ(text.find("NAN"), std::string::npos);
    EXPECT_NE(text.find("FILE NAME         :  two lines.vda"), std::string::npos) << text.substr(0, 2000);

    CTApp app;
    CTDoc again;
    ASSERT_TRUE(again.OnOpenDocument(saved.c_str())) << Errors();
    EXPECT_EQ(TargetNames(again, "VDA pts"), (std::vector<std::string>{"SCAN0", "SCAN1", "SCAN2"}));
    EXPECT_EQ(Names<BSCurve>(again), (std::multiset<std::string>{}));
    EXPECT_EQ(Names<Circle>(again), (std::multiset<std::string>{"Huge"})) << "the job's own alone";
    EXPECT_EQ(Names<Line>(again), (std::multiset<std::string>{"EDGE", "Edge"}));
}

// A job with nothing to write is exported by each format's step as the empty model of the format.
TEST_F(HeadlessVdafsFiles, AnEmptyJobIsExportedByEachFormatsStep)
{
    ASSERT_FALSE(BuiltProgram().empty()) << "the program is not built";
    const struct
    {
        int command;
        const char* file;
        const char* begins;
    } cases[] = {{2209, "empty.stp", "ISO-10303-21;"}, {2204, "empty.igs", ""}, {2210, "empty.vda", "VELTRANE = HEADER"}};
    MPWrapper plan;
    for (const auto& c : cases)
        SetText(AddCommandStep(plan, c.command), 0, (plans / c.file).c_str());
    SavePlan(plan, plans / "export.mp");
    EXPECT_EQ(RunProgram("/MP '" + (plans / "export.mp") + "'"), headless_plan::kCompleted) << Errors();
    EXPECT_EQ(Errors().find("kernel error"), std::string::npos) << Errors();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string text = ScratchFolder::Read(plans / c.file);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.rfind(c.begins, 0), 0u) << text.substr(0, 200);
    }
}

} // namespace
