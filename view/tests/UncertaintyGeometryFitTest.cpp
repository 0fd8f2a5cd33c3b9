// Analysis > Coordinate Uncertainty > "Fit Geometries using Uncertainty Fields": the picked points
// are fitted once as they are and once per field sample; the report gives the spread of the fitted
// geometry times the confidence factor.
#include "cad/DResiduals.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/LogWrapper.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "uncertainty/dialogs/DTarvoGeometryFit.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::UserActions;

namespace
{

// Six points of a sphere of radius 20 about (50, 50, 0), apart from each other in the top view.
const Vector kCentre(50, 50, 0);
// The last two points lie off the plane of the other four: an offset of (10, 0, 17.3205081) has
// length sqrt(100 + 300) = 20, so they too are on the sphere. Without them the points would give a
// circle and no height for the centre.
const Vector kOnSphere[] = {{70, 50, 0},           {30, 50, 0},          {50, 70, 0},
                            {50, 30, 0},           {60, 50, 17.3205081}, {50, 40, -17.3205081}};
// Every point moves by the same shift in a sample: the sphere moves with it, its size stays.
const Vector kShifts[] = {{1, 0, 0}, {-1, 0, 0}, {0, 2, 0}, {0, -2, 0}};

class UncertaintyGeometryFit : public ::testing::Test
{
protected:
    // Failures the host reports become failures of the running test.
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        group = &job.AddGroup("Sphere", {kOnSphere[0], kOnSphere[1], kOnSphere[2], kOnSphere[3], kOnSphere[4],
                                         kOnSphere[5]});
        job.view.OnInitialUpdate();
        job.view.ForceUpdate(0);
    }
    void TearDown() override { host.VerifyAllAnswersUsed(); }
    // Every point gets the same four shifts in the same order, so the smallest and the largest
    // field count are both 4, as the dialog's "ranges from 4 to 4" states.
    void GiveFields()
    {
        for (unsigned long i = 0; i < group->GetTargets().GetSize(); ++i)
            for (const Vector& shift : kShifts)
                group->GetTargets().BKWObArray<Target>::GetAt(i)->GetUncertaintyField().AddSample(shift);
    }
    // Answers for the dialogs must be queued before this call, because they open while
    // FinishSelection is still running. A failed ASSERT here leaves only this helper, not the test
    // that called it.
    void PickAllAndFinish()
    {
        job.view.SendMessage(WM_COMMAND, ID_UNCERTAINTY_FIT_GEOMETRIES, 0);
        ASSERT_EQ(job.Selection().mode, SelectionMode::AnalysisCoordinateUncertaintyFitGeometriesUsing);
        for (const Vector& point : kOnSphere)
            job.view.OnLButtonDblClk(0, job.Screen(point));
        // Six picks show that each double click hit a point of its own.
        ASSERT_EQ(job.Selection().pointPicks.GetSize(), 6u);
        job.view.FinishSelection();
    }
    void AnswerKind(int kindButton, int button)
    {
        host.AnswerModal<DTarvoGeometryFit>([kindButton, button](DTarvoGeometryFit& dialog) {
            EXPECT_EQ(dialog.GetTemplateFontFace(), BKWLang.GetFontName()) << "the language's dialog font";
            CString information;
            dialog.GetDlgItemText(IDC_TARVO_GEOMETRY_INFO, information);
            EXPECT_EQ(information, CString("6 points:  Uncertainty field count ranges from 4 to 4"));
            UserActions::Click(dialog, kindButton);
            UserActions::Click(dialog, button);
        });
    }

    // Declared before the job, so the host is constructed first and destroyed last.
    platform::ScriptedUiHost host;
    ViewTestJob job;
    Container* group = nullptr;
};

// Sample standard deviation (n - 1) of numbers.
double SampleSpread(std::initializer_list<double> values)
{
    // Needs at least two values, since the divisor is n - 1. For {1, -1, 0, 0} the mean is 0 and
    // the squares sum to 2, giving sqrt(2 / 3) = 0.816.
    double mean = 0.0;
    for (double v : values)
        mean += v / double(values.size());
    double sum = 0.0;
    for (double v : values)
        sum += (v - mean) * (v - mean);
    return std::sqrt(sum / double(values.size() - 1));
}

TEST_F(UncertaintyGeometryFit, SphereSpreadFollowsTheCommonShiftOfThePoints)
{
    GiveFields();
    const double k = job.document.GetConfidenceFactor();
    CStringArray report;
    AnswerKind(IDC_TARVO_FIT_SPHERE, IDOK);
    host.AnswerModal<DResiduals>([&](DResiduals& dialog) {
        EXPECT_EQ(dialog.GetTemplateFontFace(), BKWLang.GetFontName());
        // The lines are copied while the dialog is open; the checks below run after it has closed.
        report.Copy((*dialog.m_pLines));
        UserActions::Click(dialog, IDOK);
    });
    PickAllAndFinish();

    // Guards the fixed indexes below, of which 10 is the highest.
    ASSERT_GT(report.GetSize(), 10);
    EXPECT_EQ(report[0], CString("Geometry Fit Uncertainty Analysis"));
    EXPECT_EQ(report[1], CString("6 points:  Uncertainty field count ranges from 4 to 4"));
    EXPECT_EQ(report[5], CString("Sphere:"));
    EXPECT_EQ(report[6], CString("Center Uncertainty:"));
    double x, y, z, magnitude, diameter;
    ASSERT_EQ(sscanf(report[7].GetString(), "X = %lf, Y = %lf, Z = %lf   Mag = %lf", &x, &y, &z, &magnitude), 4);
    EXPECT_NEAR(x, k * SampleSpread({1, -1, 0, 0}), 1e-4);
    EXPECT_NEAR(y, k * SampleSpread({0, 0, 2, -2}), 1e-4);
    EXPECT_NEAR(z, 0.0, 1e-4);
    // The magnitude is a root mean square over n = 4, not n - 1: the squared shift lengths 1, 1, 4
    // and 4 give sqrt(10 / 4) = 1.581 before the factor. It is therefore not the length of the
    // vector (x, y, z), which would be sqrt(10 / 3) = 1.826.
    EXPECT_NEAR(magnitude, k * std::sqrt((1.0 + 1.0 + 4.0 + 4.0) / 4.0), 1e-4);
    ASSERT_EQ(sscanf(report[8].GetString(), "Diameter Uncertainty: %lf", &diameter), 1);
    // A common shift moves the centre but leaves the radius, so the diameter has no spread.
    EXPECT_NEAR(diameter, 0.0, 1e-4);
    ASSERT_EQ(report[9], CString(""));
    double seconds = -1.0;
    char unit[8] = {};
    EXPECT_EQ(sscanf(report[10].GetString(), "Analysis time: %lf %7s", &seconds, unit), 2) << report[10].GetString();
    EXPECT_STREQ(unit, "sec");
    const LogWrapper& log = job.document.GetJobLog();
    ASSERT_GT(log.GetCount(), 0);
    // The report is looked for in the newest log entry, and one matching line is enough.
    const CStringArray& logged = log.GetEntry(log.GetCount() - 1).GetLines();
    bool spreadLogged = false;
    for (INT_PTR i = 0; i < logged.GetSize(); ++i)
        spreadLogged = spreadLogged || logged[i] == report[7];
    EXPECT_TRUE(spreadLogged) << "the report goes to the job log";
    for (unsigned long i = 0; i < group->GetTargets().GetSize(); ++i)
        EXPECT_EQ(*group->GetTargets().BKWObArray<Target>::GetAt(i)->GetPosition(), kOnSphere[i]) << "points untouched";
}

TEST_F(UncertaintyGeometryFit, PointsWithoutFieldsAreRefusedAndCancelEndsTheCommand)
{
    host.AnswerMessageBox(IDOK, "The points you selected do not have uncertainty fields.  Create the fields first.");
    PickAllAndFinish();

    // The same points now have fields, so the second run gets past the message to the kind dialog.
    GiveFields();
    AnswerKind(IDC_TARVO_FIT_PLANE, IDCANCEL);
    PickAllAndFinish(); // no report dialog: the unanswered host would fail
    const LogWrapper& log = job.document.GetJobLog();
    // The whole log is searched for the report's heading, since other entries may be there.
    for (int i = 0; i < log.GetCount(); ++i)
        for (INT_PTR j = 0; j < log.GetEntry(i).GetLines().GetSize(); ++j)
            EXPECT_NE(log.GetEntry(i).GetLines()[j], CString("Geometry Fit Uncertainty Analysis"));
}

} // namespace
