// The feature wizards' dialog: the grid's layout, rows and clicks; "Create" with the result point, the
// error vector from the nominal, the objects, the report; the residuals of a step; the nominal following
// a removed point; pins and holes fitted with their probe offsets on either side.
#include "cad/DResiduals.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "fitting/FitReportItem.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "controls/grid/DIMeasMultiStep.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/wizards/IMeasPinHole.h"
#include "instruments/wizards/IMeasSquareSlot.h"
#include "instruments/wizards/IMeasWrap.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "objects/VectorContainerGVectorArray.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>

namespace
{

// The fixture sets up a job with one tracker and the points of group G, and the tests then act as
// the user would: Open starts a wizard and keeps its dialog, Measure and PickNominal feed it
// points, and Field, Cell, Style and Object read back what the dialog shows and what the job
// holds. The readers of the dialog need Open to have run first.
class FeatureWizardCreate : public ::testing::Test
{
protected:
    // Q1 to Q3 lie at (3, 4), (-4, 3) and (-3, -4) from the centre (20, 30), each exactly 5 away,
    // and N lies 3 below the centre. The tests can therefore expect exact radii, centres and
    // differences; moving a point here changes the numbers they compare.
    void SetUp() override
    {
        tracker = &job.AddTracker();
        measured = &Group("G");
        // The round (20, 30) of radius 5 in z = 33; the rectangle x 35 to 65, y 55 to 65 in z = 40.
        for (auto [name, at] : {std::pair{"Q1", Vector(23, 34, 33)}, {"Q2", Vector(16, 33, 33)},
                                {"Q3", Vector(17, 26, 33)}, {"S1", Vector(40, 55, 40)}, {"S2", Vector(58, 55, 40)},
                                {"S3", Vector(65, 57, 40)}, {"S4", Vector(65, 63, 40)}, {"S5", Vector(60, 65, 40)},
                                {"S6", Vector(42, 65, 40)}, {"S7", Vector(35, 62, 40)}, {"S8", Vector(35, 58, 40)},
                                {"N", Vector(20, 30, 30)}})
            measured->AddTarget(at, name, 0.0);
    }
    // The group is looked up in the active collection and made when the name is new, so a test can
    // prepare a group before the wizard stores into it.
    Container& Group(const char* name)
    {
        CollectionBlobs& blobs = job.ActiveCollection().GetBlobs();
        return *dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(name, true)));
    }
    // The lookup uses EXPECT because ASSERT cannot return a value: a missing point fails the test,
    // which still goes on with the default reference.
    TargetRef Point(const char* group, const char* name)
    {
        TargetRef point;
        EXPECT_TRUE(job.doc.GetDatabase().FindTarget("", group, name, point)) << group << "::" << name;
        return point;
    }
    // The start call comes in as a function because the wizards' start methods take different
    // arguments; the rest, finding the wizard and its dialog, is the same for each kind.
    template <typename Wizard, typename Start> Wizard& Open(Start start)
    {
        EXPECT_TRUE(start(job.doc.GetMeasWrap(), tracker->GetRef()));
        // The wizard just started is taken from index 0, so the tests keep one wizard open at a
        // time; the one that opens two destroys the first dialog before the next Open.
        auto* wizard = dynamic_cast<Wizard*>(job.doc.GetMeasWrap().GetAt(0));
        dialog = dynamic_cast<DIMeasMultiStep*>(wizard->GetTracker().GetDlg());
        EXPECT_TRUE(dialog);
        return *wizard;
    }
    // The 0 asks for a pin; the last test passes 1 to the same start method for a hole.
    IMeasPinHole& OpenPin()
    {
        return Open<IMeasPinHole>([](IMeasWrap& wrap, const InstrumentRef& instrument) {
            return wrap.StartPinHole(instrument, 0);
        });
    }
    // Each name stands for a point that group G already holds, reported as if the tracker had just
    // measured it. The samples go to the wizard's current step, so a test selects the step before
    // it calls this.
    void Measure(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            job.doc.GetMeasWrap().NotifyTargetMeasured(tracker->GetRef(), Point("G", name));
    }
    // The pin (20, 30, 33), radius 5, its plane from its circle.
    void MeasurePin()
    {
        Measure({"Q1", "Q2", "Q3"});
        // A failed ASSERT leaves only this helper, not the test that called it; the failure is
        // recorded and the caller continues.
        ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_COMPUTE));
    }
    // Choosing a nominal takes two actions: the button press, and then the picked point handed to
    // the wrap in place of a pick on the screen.
    void PickNominal(const char* name)
    {
        ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_PICK_NOMINAL));
        job.doc.GetMeasWrap().SetNominalOfPending(Point("G", name));
    }
    CString Field(int id) const
    {
        CString text;
        dialog->GetDlgItemText(id, text);
        return text;
    }
    // In the job's precision, a blank apart.
    CString Coordinates(double x, double y, double z) const
    {
        // The precision is read from the job, so the expected text follows its setting. With 4
        // decimals, 20 becomes "20.0000" padded with three blanks to ten characters.
        const int p = job.doc.m_nWatchPrecision;
        CString text;
        text.Format("%10.*f %10.*f %10.*f", p, x, p, y, p, z);
        return text;
    }
    CString Cell(ROWCOL row, ROWCOL col) const { return dialog->GetGrid().GetValueRowCol(row, col); }
    CGXStyle Style(ROWCOL row, ROWCOL col) const { return dialog->GetGrid().GetStyleRowCol(row, col); }
    // Gives null both when no object has the name and when it is of another kind, so one
    // ASSERT_TRUE on the result checks name and type together.
    template <typename Kind> Kind* Object(const char* name)
    {
        BlobIndex found;
        CollectionBlobs& blobs = job.ActiveCollection().GetBlobs();
        return blobs.FindByName(name, found, nullptr) ? dynamic_cast<Kind*>(blobs.GetAt(found)) : nullptr;
    }

    // The pointers below refer to things reached through the job and own nothing. The job stands
    // first among the members and is therefore destroyed after them.
    InstrumentTestJob job;
    XYZDevice* tracker = nullptr;
    Container* measured = nullptr;
    // Null until Open sets it, and replaced by the next Open.
    DIMeasMultiStep* dialog = nullptr;
};

TEST_F(FeatureWizardCreate, CreateStoresThePointTheErrorVectorTheCircleAndTheReport)
{
    IMeasPinHole& wizard = OpenPin();
    MeasurePin();
    PickNominal("N");
    ASSERT_TRUE(wizard.HasResult());
    EXPECT_TRUE(dialog->GetDlgItem(IDC_IMEAS_CREATE)->IsWindowEnabled());
    EXPECT_TRUE(dialog->GetDlgItem(IDC_IMEAS_MAKE_ERROR_VECTOR)->IsWindowEnabled());
    // The boxes are ticked after the nominal is picked, because the error vector box is disabled
    // while there is no nominal.
    for (int box : {IDC_IMEAS_MAKE_ERROR_VECTOR, IDC_IMEAS_MAKE_GEOMETRY, IDC_IMEAS_APPEND_REPORT})
        ASSERT_TRUE(platform::UserActions::Click(*dialog, box));
    // The text and the number of reports are taken before "Create", which resets the wizard:
    // afterwards there is no result left to compare the report with.
    const CString actual = wizard.GetActualText();
    const int reportsBefore = int(job.doc.m_fitReportItems.GetSize());

    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_CREATE));

    const Target* centre = job.doc.GetDatabase().GetTarget(Point("Pin Centers", "p0"));
    ASSERT_TRUE(centre);
    EXPECT_LT(centre->GetPosition()->Distance(Vector(20, 30, 33)), 1e-9);
    // Storing p0 moves the name field on to p1, ready for the next pin.
    EXPECT_EQ(Field(IDC_IMEAS_TARGET), CString("p1"));

    // From the nominal (20, 30, 30) to the centre, in the vector group named like the point group.
    BlobIndex vectorGroup;
    CollectionBlobs& blobs = job.ActiveCollection().GetBlobs();
    ASSERT_TRUE(blobs.FindVectorGroup("Pin Centers", vectorGroup));
    auto* vectors = dynamic_cast<VectorContainer*>(blobs.GetAt(vectorGroup));
    ASSERT_TRUE(vectors);
    VectorIndex index;
    ASSERT_TRUE(vectors->GetVectors().FindVector("p0", &index));
    const GVector& error = *vectors->GetVectors().GetVector(index);
    EXPECT_LT(error.m_base.Distance(Vector(20, 30, 30)), 1e-9);
    // The vector is actual minus nominal: (20, 30, 33) - (20, 30, 30) = (0, 0, 3). The opposite
    // order would give -3.
    EXPECT_LT(error.m_vector.Distance(Vector(0, 0, 3)), 1e-9);
    EXPECT_EQ(error.m_direction, 1);

    // An object made with the point is named after the group and the point, joined by a hyphen.
    auto* circle = Object<Circle>("Pin Centers-p0");
    ASSERT_TRUE(circle);
    EXPECT_NEAR(circle->m_radius, 5.0, 1e-9);
    EXPECT_LT(circle->GetTransform().GetTranslation().Distance(Vector(20, 30, 33)), 1e-9);
    // The circle's normal may point up or down, so only the size of its z part is compared.
    EXPECT_NEAR(std::abs(circle->GetTransform().GetZAxis().z), 1.0, 1e-9);
    EXPECT_EQ(circle->GetNoteLines().GetSize(), wizard.GetGeometryNotes().GetSize());

    ASSERT_EQ(int(job.doc.m_fitReportItems.GetSize()), reportsBefore + 1);
    const FitReportItem& report = *job.doc.m_fitReportItems.GetAt(job.doc.m_fitReportItems.GetSize() - 1);
    EXPECT_EQ(report.m_strName, CString("Pin/Hole Measurement"));
    EXPECT_EQ(report.m_strKind, CString("Construct"));
    // Guards the indexing from the end: with more than 4 lines, last is at least 4 and last - 3 is
    // a valid index.
    ASSERT_GT(report.m_lines.GetSize(), 4);
    EXPECT_EQ(report.m_lines[0], CString("Pin Measurement"));
    const INT_PTR last = report.m_lines.GetSize() - 1;
    EXPECT_EQ(report.m_lines[last - 1], "Actual : " + actual);
    // Each number takes ten characters after a separating blank, which makes five blanks before
    // "0.0000". The 3 is 33 - 30, the height of the centre above N.
    EXPECT_EQ(report.m_lines[last], CString("Difference :     0.0000     0.0000     3.0000"));
    // Only the 22 characters of the label are compared, since the frame's name follows them.
    EXPECT_EQ(report.m_lines[last - 3].Left(22), CString("All values in Frame : "));

    // The wizard starts afresh on the same step, without a result or a nominal.
    EXPECT_FALSE(wizard.HasResult());
    TargetRef nominal;
    EXPECT_FALSE(wizard.GetNominal(nominal));
    // Step 0 is the plane and step 1 the circle; the grid shows step n in row n + 1, below the
    // header.
    EXPECT_EQ(wizard.GetSteps().GetAt(1ul)->GetSamples().GetSize(), 0ul);
    EXPECT_EQ(wizard.GetCurrentStep(), 1);
    EXPECT_FALSE(dialog->GetDlgItem(IDC_IMEAS_CREATE)->IsWindowEnabled());
    EXPECT_FALSE(dialog->GetDlgItem(IDC_IMEAS_MAKE_ERROR_VECTOR)->IsWindowEnabled());
}

TEST_F(FeatureWizardCreate, AnExistingPointIsAugmentedOrOverwritten)
{
    Container& centres = Group("Pin Centers");
    Target& old = *centres.GetTargets().GetTarget(centres.AddTarget(Vector(1, 2, 3), "p0", 0.0));
    // Set so that the last check can tell that overwriting cleared the flag.
    old.SetMeasured(true);
    OpenPin();
    const char* question = "\"Pin Centers::p0\" Already Exists - Augment Name? \n\t NO will Overwrite!";
    struct Round {
        int answer;
        // The first yes finds p0 taken and adds a star. The second finds p0* taken as well and
        // adds another. The no writes to p0 itself.
        const char* created;
    } rounds[] = {{IDYES, "p0*"}, {IDYES, "p0**"}, {IDNO, "p0"}};
    for (const Round& round : rounds) {
        MeasurePin();
        // "Create" changes the name in the field, so p0 is typed again in each round to meet the
        // existing point.
        ASSERT_TRUE(platform::UserActions::Type(*dialog, IDC_IMEAS_TARGET, "p0"));
        // The answer must be queued before the click, because the message box opens while the
        // click is being handled.
        job.host.AnswerMessageBox(round.answer, question);
        ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_CREATE));
        job.host.VerifyAllAnswersUsed();
        const Target* created = job.doc.GetDatabase().GetTarget(Point("Pin Centers", round.created));
        ASSERT_TRUE(created) << round.created;
        EXPECT_LT(created->GetPosition()->Distance(Vector(20, 30, 33)), 1e-9) << round.created;
        if (round.answer == IDYES) { // the old point is untouched
            EXPECT_EQ(*old.GetPosition(), Vector(1, 2, 3));
        }
    }
    // Three points remain, p0, p0* and p0**: overwriting adds none.
    EXPECT_EQ(centres.GetTargets().GetSize(), 3ul);
    EXPECT_FALSE(old.IsMeasured());
}

TEST_F(FeatureWizardCreate, WithoutAResultCreateDoesNothing)
{
    IMeasPinHole& wizard = OpenPin();
    // Two points do not determine a circle, so the wizard stays without a result.
    Measure({"Q1", "Q2"});
    ASSERT_FALSE(wizard.HasResult());
    dialog->GetDlgItem(IDC_IMEAS_CREATE)->EnableWindow(TRUE); // even if it could be pressed
    platform::UserActions::Click(*dialog, IDC_IMEAS_CREATE);
    BlobIndex found;
    // Not even the empty group may be left behind, and the proposed name must not move on.
    EXPECT_FALSE(job.ActiveCollection().GetBlobs().FindGroup("Pin Centers", found));
    EXPECT_EQ(Field(IDC_IMEAS_TARGET), CString("p0"));
}

TEST_F(FeatureWizardCreate, TheGridReportsToTheDialogWithFloatingStaticCellsAndNoLines)
{
    OpenPin();
    CGridControl& grid = dialog->GetGrid();
    EXPECT_EQ(grid.m_pOwner, static_cast<GridDialog*>(dialog));
    EXPECT_EQ(grid.GetFloatCellsMode(), int(CGXGridCore::FloatCellsOn));
    EXPECT_EQ(grid.GetColWidth(0), 0) << "no row headers";
    const CGXStyle& standard = grid.StandardStyle();
    // The style's attributes are optional; one that is unset reads as -1 here and fails the
    // comparison.
    EXPECT_EQ(standard.control.value_or(-1), int(CGXStyle::ControlStatic));
    EXPECT_EQ(standard.horizontalAlignment.value_or(-1), int(CGXStyle::AlignRight));
    EXPECT_EQ(standard.faceName.value_or(""), CString("Arial")) << "the language's face is not Lucida Sans Unicode";
    EXPECT_TRUE(grid.m_resizeColWidths && grid.m_resizeRowHeights);
    EXPECT_FALSE(grid.m_moveRows);
    EXPECT_FALSE(grid.m_displayHorzLines || grid.m_displayVertLines || grid.m_printHorzLines || grid.m_printVertLines);
    int top = 0, left = 0, bottom = 0, right = 0;
    grid.GetProperties().GetMargins(top, left, bottom, right);
    EXPECT_EQ(std::tuple(top, left, bottom, right), std::tuple(72, 36, 72, 36));
    EXPECT_TRUE(grid.GetProperties().m_display3dButtons);
    EXPECT_FALSE(grid.GetProperties().m_blackWhite);
}

TEST_F(FeatureWizardCreate, TheNominalControlsFollowTheNominalAndItsNameStaysAfterItIsGone)
{
    OpenPin();
    auto enabled = [this](int id) { return dialog->GetDlgItem(id)->IsWindowEnabled() != FALSE; };
    EXPECT_FALSE(enabled(IDC_IMEAS_MAKE_ERROR_VECTOR));
    EXPECT_FALSE(enabled(IDC_IMEAS_COLORIZATION));
    EXPECT_EQ(Field(IDC_IMEAS_NOMINAL_NAME), CString(""));

    PickNominal("N");
    CString name;
    // The expected name comes from the document's own formatting, so the test does not depend on
    // how a full point name is written.
    job.doc.FormatTargetName(Point("G", "N"), name);
    EXPECT_TRUE(enabled(IDC_IMEAS_MAKE_ERROR_VECTOR));
    EXPECT_TRUE(enabled(IDC_IMEAS_COLORIZATION));
    EXPECT_EQ(Field(IDC_IMEAS_NOMINAL_NAME), name);

    MeasurePin();
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_CREATE)); // the reset drops the nominal
    EXPECT_FALSE(enabled(IDC_IMEAS_MAKE_ERROR_VECTOR));
    EXPECT_FALSE(enabled(IDC_IMEAS_COLORIZATION));
    // The field keeps the last name, so its text does not tell whether a nominal is set; the
    // enabled state of the two controls does.
    EXPECT_EQ(Field(IDC_IMEAS_NOMINAL_NAME), name);
}

TEST_F(FeatureWizardCreate, TheSquareSlotMakesItsFourSideLines)
{
    Open<IMeasSquareSlot>([](IMeasWrap& wrap, const InstrumentRef& instrument) {
        return wrap.StartSquareSlot(instrument);
    });
    const char* sides[4][2] = {{"S1", "S2"}, {"S3", "S4"}, {"S5", "S6"}, {"S7", "S8"}};
    for (int side = 0; side < 4; ++side) {
        // The sides' steps begin at row 2, so side 0 is clicked in row 2 and side 3 in row 5. A
        // click in column 1 makes the step current, which has to happen before its two points are
        // measured.
        dialog->GetGrid().ClickCellByOperator(ROWCOL(side) + 2, 1);
        Measure({sides[side][0], sides[side][1]});
    }
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_COMPUTE));
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_MAKE_GEOMETRY));
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_CREATE));
    // Each side's line runs along its edge of the rectangle.
    const struct {
        const char* name;
        // Axis 0 compares x and axis 1 compares y. Side 1 through S1 (40, 55) and S2 (58, 55)
        // keeps y = 55; side 2 through S3 and S4 keeps x = 65.
        int axis;
        double value;
    } lines[] = {{"Square Slot Centers-p0-1", 1, 55}, {"Square Slot Centers-p0-2", 0, 65},
                 {"Square Slot Centers-p0-3", 1, 65}, {"Square Slot Centers-p0-4", 0, 35}};
    for (const auto& expected : lines) {
        auto* line = Object<Line>(expected.name);
        ASSERT_TRUE(line) << expected.name;
        Vector begin, end;
        line->GetEndPoints(begin, end);
        for (const Vector& end_ : {begin, end}) {
            EXPECT_NEAR(expected.axis == 0 ? end_.x : end_.y, expected.value, 1e-9) << expected.name;
            EXPECT_NEAR(end_.z, 40, 1e-9) << expected.name;
        }
        // A line shrunk to a single point on the edge would pass the checks above, so its length
        // is checked too.
        EXPECT_GT(begin.Distance(end), 1.0) << expected.name;
    }
    EXPECT_TRUE(job.doc.GetDatabase().GetTarget(Point("Square Slot Centers", "p0")));
}

TEST_F(FeatureWizardCreate, AClickOnAStepsDetailsShowsItsFitDetails)
{
    IMeasPinHole& wizard = OpenPin();
    MeasurePin();
    bool shown = false;
    // The handler is set before the click, because the modal dialog runs inside it. It must end
    // the dialog itself, or the click would not return.
    job.host.AnswerModal<DResiduals>([&](DResiduals& residuals) {
        shown = true;
        EXPECT_EQ(residuals.m_strHeading, CString("Rounded Slot Fit Details:"));
        EXPECT_EQ((*residuals.m_pLines).GetSize(), wizard.GetFitDetails(1).GetSize());
        residuals.EndDialog(IDOK);
    });
    dialog->GetGrid().ClickCellByOperator(2, 5); // the details column of the circle step
    job.host.VerifyAllAnswersUsed();
    EXPECT_TRUE(shown);
    EXPECT_EQ(wizard.GetCurrentStep(), 1);
}

TEST_F(FeatureWizardCreate, RemovingTheNominalPointDropsTheNominal)
{
    IMeasPinHole& wizard = OpenPin();
    MeasurePin();
    PickNominal("N");
    // A difference needs both a result and a nominal; its presence here shows that the later
    // absence comes from the deletion.
    ASSERT_FALSE(wizard.GetDifferenceText().IsEmpty());
    job.doc.DeleteTarget(Point("G", "N"), false);
    TargetRef nominal;
    EXPECT_FALSE(wizard.GetNominal(nominal));
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_COMPUTE));
    const CGXGridWnd& grid = dialog->GetGrid();
    // Every row below the header is searched, so the check does not depend on where the row would
    // stand.
    for (ROWCOL row = 1; row <= grid.GetRowCount(); ++row)
        EXPECT_NE(grid.GetValueRowCol(row, 1), CString("Difference")) << row;
    EXPECT_FALSE(dialog->GetDlgItem(IDC_IMEAS_MAKE_ERROR_VECTOR)->IsWindowEnabled());
}

TEST_F(FeatureWizardCreate, TheGridShowsTheStepsThenTheNominalActualAndDifferenceRows)
{
    IMeasPinHole& wizard = OpenPin();
    CGXGridWnd& grid = dialog->GetGrid();
    // The header across its covered cells, and the widths of the columns.
    EXPECT_EQ(Cell(0, 1), CString("Entity"));
    EXPECT_EQ(Cell(0, 3), CString("Samples"));
    EXPECT_EQ(Cell(0, 4), CString("Entity Results"));
    CGXRange block;
    // Asking for a covered cell gives the whole block: column 2 belongs to the one starting at 1,
    // column 5 to the one starting at 4.
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(0, 2, block));
    EXPECT_EQ(block.left, 1u);
    ASSERT_TRUE(grid.GetCoveredCellsRowCol(0, 5, block));
    EXPECT_EQ(block.left, 4u);
    EXPECT_EQ(grid.GetColCount(), 5u);
    for (auto [col, width] : {std::pair{1u, 20}, {3u, 54}, {4u, 200}, {5u, 24}})
        EXPECT_EQ(grid.GetColWidth(col), width) << col;

    MeasurePin();
    PickNominal("N");
    // "Plane" (no samples of its own, fitted to the circle's) and "Circle" (current), both with details.
    const struct {
        ROWCOL row;
        // Bitmap 128 marks the current step and 129 another one; bitmap 137 in column 5 stands for
        // available fit details.
        const char* marker;
        const char* name;
        const char* samples;
        // The result text is bold for the current step only.
        bool bold, details;
    } steps[] = {{1, "#BMP(129)", "Plane", "0", false, true}, {2, "#BMP(128)", "Circle", "3", true, true}};
    for (const auto& step : steps) {
        EXPECT_EQ(Cell(step.row, 1), CString(step.marker)) << step.name;
        EXPECT_EQ(Cell(step.row, 2), CString(step.name));
        EXPECT_EQ(Cell(step.row, 3), CString(step.samples)) << step.name;
        EXPECT_EQ(Style(step.row, 3).horizontalAlignment.value_or(-1), int(CGXStyle::AlignCenter)) << step.name;
        EXPECT_EQ(Style(step.row, 4).bold.value_or(false), step.bold) << step.name;
        EXPECT_EQ(Cell(step.row, 5), CString(step.details ? "#BMP(137)" : "")) << step.name;
    }
    EXPECT_EQ(Cell(2, 4), wizard.GetResultText(1));
    // Only the label is fixed here; the number after it is covered by the comparison with the
    // wizard's own text.
    EXPECT_EQ(Cell(2, 4).Left(7), CString("MaxAbs="));
    // An empty row, then the label across columns 1 and 2 and the text across 3 to 5.
    EXPECT_EQ(Cell(3, 1) + Cell(3, 3), CString());
    const struct {
        ROWCOL row;
        const char* label;
        CString text;
    } results[] = {{4, "Nominal Center", Coordinates(20, 30, 30)},
                   {5, "Actual Center", wizard.GetActualText()},
                   {6, "Difference", wizard.GetDifferenceText()}};
    for (const auto& result : results) {
        EXPECT_EQ(Cell(result.row, 1), CString(result.label));
        EXPECT_EQ(Cell(result.row, 3), result.text) << result.label;
        ASSERT_TRUE(grid.GetCoveredCellsRowCol(result.row, 5, block)) << result.label;
        EXPECT_EQ(block.left, 3u) << result.label;
    }
    // Two steps, the empty row and three result rows make six; the header is row 0 and is not
    // counted.
    EXPECT_EQ(grid.GetRowCount(), 6u);
}

TEST_F(FeatureWizardCreate, GridClicksChangeTheStepOutsideTheTextColumnsAndClearItemClearsTheCurrentRow)
{
    IMeasPinHole& wizard = OpenPin();
    MeasurePin();
    CGXGridWnd& grid = dialog->GetGrid();
    for (ROWCOL col : {2u, 3u, 4u}) { // the text columns change nothing
        grid.ClickCellByOperator(1, col);
        EXPECT_EQ(wizard.GetCurrentStep(), 1) << col;
    }
    // Column 1 does change the step: row 1 is step 0, the plane, which now gets the marker of the
    // current step.
    grid.ClickCellByOperator(1, 1);
    EXPECT_EQ(wizard.GetCurrentStep(), 0);
    EXPECT_EQ(Cell(1, 1), CString("#BMP(128)"));
    EXPECT_TRUE(wizard.HasResult()); // computed again after the change

    // "Clear Item" on the circle's row: its samples, text and details go; nothing is computed again.
    grid.ClickCellByOperator(2, 3);
    // "Clear Item" goes by the grid's current row, not by the wizard's step: step 0 is current
    // here, yet the circle in row 2 loses its samples.
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_CLEAR_ITEM));
    EXPECT_EQ(wizard.GetSteps().GetAt(1ul)->GetSamples().GetSize(), 0ul);
    EXPECT_EQ(wizard.GetResultText(1), CString());
    EXPECT_EQ(wizard.GetFitDetails(1).GetSize(), 0);
    EXPECT_EQ(Cell(2, 3), CString("0"));
    EXPECT_EQ(Cell(2, 5), CString());
    EXPECT_TRUE(wizard.HasResult());
    // The header row clears nothing.
    Measure({"Q1"});
    grid.ClickCellByOperator(0, 3);
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_CLEAR_ITEM));
    // Q1 went to step 0, the current one, and is still there after the click on the header row.
    EXPECT_EQ(wizard.GetSteps().GetAt(0ul)->GetSamples().GetSize(), 1ul);
}

TEST_F(FeatureWizardCreate, APinTakesItsProbeOffsetsOutsideTheCircleAndAHoleInside)
{
    for (const char* name : {"Q1", "Q2", "Q3"}) {
        TargetIndex index;
        ASSERT_TRUE(measured->GetTargets().FindTarget(name, index));
        // The second value is the radial offset, here 1; it is set before the points are measured
        // so that the fit can take it into account.
        measured->GetTargets().GetTarget(index)->SetOffsets(0.0, 1.0);
    }
    for (int hole : {0, 1}) {
        auto& wizard = Open<IMeasPinHole>([hole](IMeasWrap& wrap, const InstrumentRef& instrument) {
            return wrap.StartPinHole(instrument, hole);
        });
        MeasurePin();
        ASSERT_TRUE(wizard.HasResult()) << hole;
        // The points lie on a radius of 5. Around a pin the probe's centre is outside the surface,
        // giving 5 - 1 = 4; in a hole it is inside, giving 5 + 1 = 6.
        EXPECT_NEAR(wizard.GetCircle().radius, hole ? 6.0 : 4.0, 1e-9) << hole;
        // Closes the pin's dialog before the hole's wizard is opened and looked up at index 0.
        dialog->DestroyWindow();
    }
}

} // namespace
