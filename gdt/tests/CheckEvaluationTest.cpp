// Evaluating GD&T checks through the engine: the iterations of a datum reference frame, the values
// of a measured plate against hand-worked ones and the messages of what cannot be evaluated.
#include "MeasuredPlate.h"
#include "app/CTApp.h"
#include "gdt/GDTEvaluationCounter.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/StopNow.h"
#include "platform/paths/AppFolders.h"
#include "platform/ui/CCommandLineInfo.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace
{

class CheckEvaluation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    static std::vector<double> PositionValues(GDTCheckBase& check)
    {
        std::vector<double> values;
        for (unsigned long f = 0; f < check.GetFeatures().GetSize(); ++f) {
            BKWObArray<GDTResult>& results = check.GetFeatures()[f].GetResults();
            values.push_back(results.GetSize() == 1 ? results[0].m_value : -1.0);
        }
        return values;
    }
    static std::vector<CString> Messages(const GDTCheckBase& check)
    {
        std::vector<CString> messages;
        for (INT_PTR i = 0; i < check.GetMessages().GetSize(); ++i)
            messages.push_back(check.GetMessages()[i]);
        return messages;
    }

    CTDoc doc;
};

TEST_F(CheckEvaluation, PositionOfABorePatternAgainstThreeDatumFaces)
{
    MeasuredPlate plate(doc);
    GDTCheckTruePosition* check =
        plate.AddPositionCheck("Bores", 0.25, {plate.AddDatum("A"), plate.AddDatum("B"), plate.AddDatum("C")});

    EXPECT_EQ(check->Evaluate(), 1) << (check->GetMessages().GetSize() ? check->GetMessages()[0].GetString() : "");
    const std::vector<double> values = PositionValues(*check);
    const double expected[] = {0.0, 0.1, 0.2, 0.3};
    ASSERT_EQ(values.size(), 4u);
    for (size_t b = 0; b < 4; ++b)
        EXPECT_NEAR(values[b], expected[b], 1e-6) << b;
    // The worst bore's axis lies 0.15 from its true position, 0.025 beyond the zone's radius.
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::failed);
    EXPECT_NEAR(check->GetMeasuredValue(), 0.3, 1e-6);
    EXPECT_TRUE(check->HasOutOfTolerance());
    EXPECT_NEAR(check->GetOutOfTolerance(), 0.025, 1e-6);
    // Datum faces measured where they belong: nothing moves, so the fourth iteration ends the
    // stand-alone datum alignment (counts 0 to 3) and the fourth after it ends the check (4 to 7).
    EXPECT_EQ(GDTEvaluationCounter, 7);
    EXPECT_NEAR(check->GetPointTransform().GetTranslation().Length(), 0.0, 1e-9);
    ASSERT_EQ(check->GetDatumResiduals().size(), 3u);
    EXPECT_EQ(check->GetDatumResiduals()[0].first, CString("A"));
    EXPECT_EQ(check->GetDatumResiduals()[0].second.size(), 9u);
    for (const auto& datum : check->GetDatumResiduals())
        for (const auto& [point, residual] : datum.second)
            EXPECT_NEAR(residual, 0.0, 1e-9) << point.GetString();
}

// Under the developer option GDTLOGGING every iteration's tolerance is traced with the check's
// name and each feature's type name and identifier.
TEST_F(CheckEvaluation, TheTraceNamesTheToleranceAndItsFeatures)
{
    ScratchFolder home{true};
    platform::SetCommandLineArguments({"/DEV:GDTLOGGING"});
    CTApp app;
    MainWindowOnDocument shown(app, doc);
    app.ReadDevOptions();
    platform::SetCommandLineArguments({});
    MeasuredPlate plate(doc);
    GDTCheckTruePosition* check = plate.AddPositionCheck("Bores", 0.25, {plate.AddDatum("A")});
    check->Evaluate();

    CString expected = "GD&T Annotation: Bores";
    for (unsigned long f = 0; f < check->GetFeatures().GetSize(); ++f)
        expected += " (" + check->GetFeatures()[f].GetTypeName() + " [" + check->GetFeatures()[f].GetIdentifier() +
                    "])";
    const std::string trace =
        ScratchFolder::Read(std::string(platform::GetAppFolder(platform::AppFolder::Logs).GetString()) + "GDTLOG.TXT");
    EXPECT_NE(trace.find(std::string(expected.GetString()) + "\n"), std::string::npos) << trace.substr(0, 2000);
    // The iteration's lines, each transform with its translation and rotation.
    for (const char* line :
         {"=> Initial Stand-Alone Datum Alignment succeeded; using the result as an initial point transform for "
          "evaluation\n\ttx=",
          "Point Transform to be used for this iteration\n\ttx=", "=> Evaluate() returned TRUE\n",
          "=> Resultant Eval Point Transform generated from this evaluation\n\ttx="})
        EXPECT_NE(trace.find(line), std::string::npos) << line;
    // The pool's lines give each fitted feature's actual geometry to full precision.
    const std::string number = R"([-+]?[0-9]\.[0-9]{16}e[-+][0-9]+)", triple = number + "," + number + "," + number;
    for (const std::string& line :
         {"Plane Feature \\[[^\\]]+\\], solved as Plane, ActPlane Pt \\(" + triple + "\\) Normal \\(" + triple + "\\)\n",
          "Cylinder Feature \\[[^\\]]+\\], solved as [A-Za-z]+, ActCylinder Pt \\(" + triple + "\\) Normal \\(" + triple +
              "\\) Diameter " + number + "\n"})
        EXPECT_TRUE(std::regex_search(trace, std::regex(line))) << line;
}

// Under the developer option GDTDEBUG a check makes the debug objects of its datums and features,
// named after the iteration, the datum or the check; without it nothing.
TEST_F(CheckEvaluation, DebugObjectsAreNamedAfterTheIterationAndTheirOwner)
{
    ScratchFolder home{true};
    MeasuredPlate plate(doc);
    GDTCheckFlatness* check = plate.AddFlatnessCheck("Flat", 0.1, "A");
    check->GetFeatures()[0].SetName("Top");
    DatumBase* datum = plate.AddDatum("B");
    datum->GetFeature()->SetName("Side");
    check->GetDatums().GetPrimary().GetPairs().Add(new DatumMaterialPair(datum->GetDatumRef(), MCM(0)));
    CollectionBlobs& blobs = plate.collection->GetBlobs();
    BlobIndex found;

    EXPECT_EQ(check->CreateDebugObjects(), 0);
    EXPECT_FALSE(blobs.FindByName("GDTDebug-Iter0-Check-Flat-Plane-Top", found));

    platform::SetCommandLineArguments({"/DEV:GDTDEBUG"});
    CTApp app;
    MainWindowOnDocument shown(app, doc);
    app.ReadDevOptions();
    platform::SetCommandLineArguments({});
    GDTEvaluationCounter = 4;
    EXPECT_EQ(check->CreateDebugObjects(), 1);
    EXPECT_TRUE(blobs.FindByName("GDTDebug-Iter4-Check-Flat-Plane-Top", found));
    EXPECT_TRUE(blobs.FindByName("GDTDebug-Iter4-Datum-B-Plane-Side", found));
    GDTEvaluationCounter = 0;
}

TEST_F(CheckEvaluation, FeaturesAndDatumsWithoutCADFacesAreEngineFeaturesOfTheirOwn)
{
    MeasuredPlate plate(doc, Transform(), false);
    GDTCheckTruePosition* check =
        plate.AddPositionCheck("Bores", 0.25, {plate.AddDatum("A"), plate.AddDatum("B"), plate.AddDatum("C")});

    EXPECT_EQ(check->Evaluate(), 1) << (check->GetMessages().GetSize() ? check->GetMessages()[0].GetString() : "");
    // Each bore's result is filed under its own feature.
    const std::vector<double> values = PositionValues(*check);
    const double expected[] = {0.0, 0.1, 0.2, 0.3};
    ASSERT_EQ(values.size(), 4u);
    for (size_t b = 0; b < 4; ++b)
        EXPECT_NEAR(values[b], expected[b], 1e-6) << b;
    EXPECT_NEAR(check->GetMeasuredValue(), 0.3, 1e-6);
    EXPECT_NEAR(check->GetOutOfTolerance(), 0.025, 1e-6);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::failed);
}

TEST_F(CheckEvaluation, AMeasurementStandingElsewhereIsBroughtOntoTheDatumsByTheIterations)
{
    Transform elsewhere;
    elsewhere.SetTranslationRotation(Vector(1.5, -1.0, 0.5), Vector(0.4, -0.3, 1.0));
    MeasuredPlate plate(doc, elsewhere);
    GDTCheckTruePosition* check =
        plate.AddPositionCheck("Bores", 0.35, {plate.AddDatum("A"), plate.AddDatum("B"), plate.AddDatum("C")});

    EXPECT_EQ(check->Evaluate(), 1);
    const std::vector<double> values = PositionValues(*check);
    const double expected[] = {0.0, 0.1, 0.2, 0.3};
    ASSERT_EQ(values.size(), 4u);
    for (size_t b = 0; b < 4; ++b)
        EXPECT_NEAR(values[b], expected[b], 1e-5) << b;
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::passed);
    EXPECT_GE(GDTEvaluationCounter, 3);
    // The point transform undoes the motion of the measurement.
    const Transform back = check->GetPointTransform() * elsewhere;
    EXPECT_NEAR(back.GetTranslation().Length(), 0.0, 1e-6);
    Vector rotation;
    back.GetRotation(rotation);
    EXPECT_NEAR(rotation.Length(), 0.0, 1e-6);
}

TEST_F(CheckEvaluation, WhatCannotBeEvaluatedLeavesTheCheckIncompleteWithItsReasons)
{
    struct Case {
        const char* what;
        bool withDatumPoints;
        size_t bores;
        bool boreWithoutPoints;
        std::vector<CString> messages;
        // The stand-alone datum alignment counts its iterations (0 to 3) when it can run.
        int counter;
        // A language table loaded for the case, or none.
        const char* language = nullptr;
    };
    const Case cases[] = {
        {"a datum without points", false, 1, false, {"Need measurements for datum C"}, 0},
        {"a bore without points",
         true,
         2,
         true,
         {"1 Features Failed to Associate with any Measurements", "Unable to create GD&T feature object(s)"},
         4},
        {"a bore without points, the count's format translated",
         true,
         2,
         true,
         {"1 x Features Failed to Associate with any Measurements", "Unable to create GD&T feature object(s)"},
         4,
         "%d %s\t%d x %s\n"},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const std::string language = folder / "language.txt";
        if (c.language) {
            std::ofstream(language) << c.language;
            ASSERT_TRUE(BKWLang.LoadLanguage(language.c_str()));
        }
        struct Unload {
            ~Unload() { BKWLang.Unload(); }
        } unload;
        CTDoc job;
        ASSERT_TRUE(job.OnNewDocument());
        SetCurrentDoc(&job);
        MeasuredPlate plate(job);
        DatumBase* a = plate.AddDatum("A");
        DatumBase* b = plate.AddDatum("B");
        DatumBase* datumC = plate.AddDatum("C");
        if (!c.withDatumPoints)
            datumC->GetMeasuredPoints().DeleteAll();
        GDTCheckTruePosition* check = plate.AddPositionCheck("Bores", 0.25, {a, b, datumC}, c.bores);
        if (c.boreWithoutPoints) {
            check->GetMeasuredPoints().DeleteAll();
            check->GetMeasuredPoints().AddGroup(plate.bores[0]);
        }
        EXPECT_EQ(check->Evaluate(), 0) << c.what;
        EXPECT_EQ(check->GetStatus(), FeatureCheckBase::incomplete) << c.what;
        EXPECT_EQ(Messages(*check), c.messages) << c.what;
        EXPECT_EQ(GDTEvaluationCounter, c.counter) << c.what;
        SetCurrentDoc(&doc);
    }
}

// A datum reference of a job file that names no datum of the job leaves the check unevaluated.
TEST_F(CheckEvaluation, ADatumThatIsNotInTheJobLeavesTheCheckIncomplete)
{
    MeasuredPlate plate(doc);
    GDTCheckTruePosition* check = plate.AddPositionCheck("Bores", 0.25, {plate.AddDatum("A"), plate.AddDatum("B")});
    check->GetDatums().GetTertiary().GetPairs().Add(
        new DatumMaterialPair(DatumRef(plate.collection->GetRef(), DatumIndex(40)), MCM(0)));
    EXPECT_EQ(check->Evaluate(), 0);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::incomplete);
    EXPECT_EQ(check->HasValidResults(), 0);
}

TEST_F(CheckEvaluation, TheEngineRefusingTheToleranceGivesItsMessages)
{
    // The bore is its own primary datum.
    MeasuredPlate plate(doc);
    auto* datum = new DatumBase;
    datum->SetName("D");
    datum->SetFeature(plate.BoreFeature(0));
    datum->GetMeasuredPoints().AddGroup(plate.bores[0]);
    plate.collection->GetDatums().Add(datum);
    GDTCheckTruePosition* check = plate.AddPositionCheck("Bore", 0.25, {datum}, 1);
    EXPECT_EQ(check->Evaluate(), 0);
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::incomplete);
    ASSERT_FALSE(check->GetMessages().IsEmpty());
    for (const CString& message : Messages(*check))
        EXPECT_NE(message.Find(" [GD&T]"), -1) << message.GetString();
}

// The iterations end only where the datum fit settles: a Stop pressed for other work does not cut
// the evaluation short, and the evaluation shows no progress of its own.
TEST_F(CheckEvaluation, TheIterationsRunUntilTheDatumFitSettlesWhateverTheStopFlag)
{
    class Opened : public ProgressSink
    {
    public:
        void OnProgressOpened(const BKWProgress&) override { ++count; }
        void OnProgressChanged(const BKWProgress&) override {}
        void OnProgressClosed(const BKWProgress&) override {}
        int count = 0;
    } sink;
    MeasuredPlate plate(doc);
    GDTCheckTruePosition* check =
        plate.AddPositionCheck("Bores", 0.25, {plate.AddDatum("A"), plate.AddDatum("B"), plate.AddDatum("C")});
    ProgressSink::Install(&sink);
    StopNow = 1;
    const int evaluated = check->Evaluate();
    StopNow = 0;
    ProgressSink::Install(nullptr);

    EXPECT_EQ(evaluated, 1);
    EXPECT_TRUE(Messages(*check).empty());
    EXPECT_EQ(GDTEvaluationCounter, 7);
    EXPECT_EQ(sink.count, 0);
    EXPECT_NEAR(check->GetMeasuredValue(), 0.3, 1e-6);
}

} // namespace
