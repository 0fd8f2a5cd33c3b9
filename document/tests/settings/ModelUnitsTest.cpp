// Changing the job's unit of length: the question, the scaling of every kind of length the job
// holds, the log line, and a stop part-way.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionCallouts.h"
#include "document/settings/UserDefaultParameters.h"
#include "instruments/HiddenPointBar.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Target.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/StopNow.h"
#include "platform/ui/MessageBoxTypes.h"
#include "olmarek/BKWLanguageSupport.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

namespace model_units_test
{
constexpr const char* kInchesToMillimetres =
    "Convert Units of Length for Entire Model\nfrom Inches to Millimeters\nAre you sure?";

class ModelUnits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        first = &AddCylinder("C1", Vector(10, 20, 30));
        second = &AddCylinder("C2", Vector(-4, 0, 2));
        group = new Container;
        group->SetName("G");
        Objects().Add(group);
        group->AddTarget(Vector(1, 2, 3), "P1", 0.0);
        doc.m_hiddenPointBars.Add(new HiddenPointBar);
        StopNow = 0;
    }
    void TearDown() override { StopNow = 0; }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    Cylinder& AddCylinder(const char* name, const Vector& origin)
    {
        auto* cylinder = new Cylinder;
        cylinder->SetName(name);
        Transform placement;
        placement.Set(origin, Vector(0, 0, 1));
        cylinder->SetTransform(placement);
        cylinder->m_diameter = 2.0;
        Objects().Add(cylinder);
        return *cylinder;
    }
    Vector PointPosition() const { return *group->GetTargets().GetTarget(TargetIndex(0))->GetPosition(); }
    // The job log's entries of that title.
    std::vector<const LogEntry*> Entries(const CString& title) const
    {
        std::vector<const LogEntry*> found;
        const LogWrapper& log = doc.GetJobLog();
        for (int i = 0; i < log.GetCount(); ++i)
            if (log.GetEntry(i).GetTitle() == title)
                found.push_back(&log.GetEntry(i));
        return found;
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    Cylinder* first = nullptr;
    Cylinder* second = nullptr;
    Container* group = nullptr;
};

void ExpectNear(const Vector& actual, const Vector& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

TEST(UnitConversion, FactorsBetweenUnits)
{
    struct Case {
        int from, to;
        double factor;
    };
    const Case cases[] = {{2, 2, 1.0}, {0, 4, 1 / 0.0254}, {4, 2, 25.4}, {3, 4, 12.0}, {1, 0, 0.01}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CTDoc::UnitConversionFactor(c.from, c.to), c.factor) << c.from << " to " << c.to;
    EXPECT_EQ(CTDoc::UnitConversionFactor(2, 2), 1.0);
}

// Inches to millimetres multiplies every length by 25.4; back again restores them.
TEST_F(ModelUnits, ConfirmedConversionScalesTheWholeJobAndBack)
{
    const double step = doc.m_pUserDefaults->m_fLinearSpinStep;
    const double lengthTolerance = doc.m_optimizationParameters.m_lengthTolerance;
    auto* page = new CalloutPageView;
    page->m_viewpoint.m_viewCenter = Vector2D{4, -2};
    page->m_viewpoint.m_viewScale = 2.0;
    doc.GetDatabase().GetActiveCollection()->GetCallouts().Add(page);
    ui.AnswerMessageBox(IDYES, kInchesToMillimetres);
    ASSERT_TRUE(doc.ConvertModelUnits(2));
    EXPECT_EQ(doc.m_nUnits, 2);
    ExpectNear(first->GetTransform().GetTranslation(), Vector(254, 508, 762));
    EXPECT_NEAR(first->m_diameter, 50.8, 1e-9);
    ExpectNear(PointPosition(), Vector(25.4, 50.8, 76.2));
    ExpectNear(doc.m_frameAxisLengths, Vector(254, 254, 254));
    EXPECT_NEAR(doc.m_dTargetIconRadius, 25.4, 1e-12);
    EXPECT_NEAR(doc.m_dUncertaintyTolerance, 0.008 * 25.4, 1e-12);
    EXPECT_NEAR(doc.m_pUserDefaults->m_fLinearSpinStep, step * 25.4, 1e-4);
    EXPECT_NEAR(doc.m_optimizationParameters.m_lengthTolerance, lengthTolerance * 25.4, 1e-15);
    EXPECT_NEAR(doc.m_hiddenPointBars[0].m_dDistanceAB, 254.0, 1e-9);
    // A callout page keeps showing the same part of the model.
    EXPECT_NEAR(page->m_viewpoint.m_viewCenter.x, 101.6, 1e-9);
    EXPECT_NEAR(page->m_viewpoint.m_viewCenter.y, -50.8, 1e-9);
    EXPECT_NEAR(page->m_viewpoint.m_viewScale, 2.0 / 25.4, 1e-12);
    const auto scaled = Entries("Scaling Entire Model by 25.400000");
    ASSERT_EQ(scaled.size(), 1u);
    EXPECT_EQ(scaled[0]->GetSignificance(), LogEntry::eDataChange);

    ui.AnswerMessageBox(IDYES, "from Millimeters to Inches");
    ASSERT_TRUE(doc.ConvertModelUnits(4));
    EXPECT_EQ(doc.m_nUnits, 4);
    ExpectNear(first->GetTransform().GetTranslation(), Vector(10, 20, 30));
    EXPECT_NEAR(first->m_diameter, 2.0, 1e-12);
    ExpectNear(PointPosition(), Vector(1, 2, 3));
}

TEST_F(ModelUnits, DeclinedConversionLeavesTheJobAlone)
{
    const int entries = doc.GetJobLog().GetCount();
    ui.AnswerMessageBox(IDNO, kInchesToMillimetres);
    EXPECT_FALSE(doc.ConvertModelUnits(2));
    EXPECT_EQ(doc.m_nUnits, 4);
    ExpectNear(first->GetTransform().GetTranslation(), Vector(10, 20, 30));
    EXPECT_EQ(doc.GetJobLog().GetCount(), entries);
}

// The same unit still asks and, confirmed, runs the whole scaling with factor 1.
TEST_F(ModelUnits, ConvertingToTheSameUnitScalesByOne)
{
    ui.AnswerMessageBox(IDYES, "from Inches to Inches");
    ASSERT_TRUE(doc.ConvertModelUnits(4));
    ExpectNear(first->GetTransform().GetTranslation(), Vector(10, 20, 30));
    EXPECT_EQ(Entries("Scaling Entire Model by 1.000000").size(), 1u);
}

// The operator's Stop as soon as the progress display shows.
class StopAtFirstProgress : public ProgressSink
{
public:
    StopAtFirstProgress() { Install(this); }
    ~StopAtFirstProgress() override { Install(nullptr); }
    void OnProgressOpened(const BKWProgress&) override {}
    void OnProgressChanged(const BKWProgress&) override { StopNow = 1; }
    void OnProgressClosed(const BKWProgress&) override {}
};

// A stop leaves the rest of the objects unscaled; the job-wide lengths and the log line follow.
TEST_F(ModelUnits, StopLeavesTheRemainingObjectsUnscaled)
{
    StopAtFirstProgress stop;
    doc.ScaleEntireModel(2.0);
    ExpectNear(second->GetTransform().GetTranslation(), Vector(-4, 0, 2));
    ExpectNear(PointPosition(), Vector(1, 2, 3));
    ExpectNear(doc.m_frameAxisLengths, Vector(20, 20, 20));
    EXPECT_EQ(Entries("Scaling Entire Model by 2.000000").size(), 1u);
}
// Column headings: the length unit's name as it is, the angle unit through the language.
TEST_F(ModelUnits, UnitLabelsNameTheJobsLengthUnitAndTranslateTheAngleUnit)
{
    EXPECT_EQ(doc.GetUnitsLabel(), "[Inches]");
    EXPECT_EQ(doc.GetAngleUnitsLabel(), "[deg]");
    doc.m_nUnits = 2;
    ScratchFolder folder;
    const std::string path = folder / "language.txt";
    ScratchFolder::Write(path, "[deg]\t[Grad]\nMillimeters\tMillimeter\n");
    ASSERT_TRUE(BKWLang.LoadLanguage(path.c_str()));
    EXPECT_EQ(doc.GetUnitsLabel(), "[Millimeters]");
    EXPECT_EQ(doc.GetAngleUnitsLabel(), "[Grad]");
    BKWLang.Unload();
}
} // namespace model_units_test
