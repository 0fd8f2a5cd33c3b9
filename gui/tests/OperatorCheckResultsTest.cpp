// A check's results as the operator reads them on the desktop: the points measured by the simulated
// tracker, associated with a flatness check through its menu and picks in the view, the check's page on
// the report bar with its measured value coloured by the verdict, the page following a further shot, and
// the check's quick report written as a workbook into the job.
#include "document/CollectionBlobs.h"
#include "document/CollectionEmbeddedFiles.h"
#include "document/CollectionFeatureChecks.h"
#include "document/EmbeddedFile.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/GDTFormChecks.h"
#include "gui/tests/OperatorDesk.h"
#include "objects/Container.h"
#include "reports/DQuickReportGrid.h"
#include "reports/QuickReportControlBar.h"
#include "reports/ReportOptions.h"
#include "reports/ReportOutput.h"
#include "reports/outputs/excel/XlsxDocument.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

constexpr COLORREF kPassColour = 6618980;
constexpr COLORREF kFailColour = 255;
constexpr const char* kResultRow = "ASME Y14.5 Measured Deviation for Check";

// The plate's top face in inches: four corners on z = 0 and two points above it inside them. The flatness
// of the corners with the first raised point is its height, 0.001; with the second as well it is the
// second's height, 0.003 (a point inside the corners cannot come closer to a plane than its height
// above their plane allows, and the corners' plane attains it).
constexpr const char* kTopFace = "C1 0 0 0\nC2 40 0 0\nC3 40 40 0\nC4 0 40 0\nM1 20 20 0.001\nM2 10 30 0.003\n";

// The desktop with the simulated tracker shooting the given targets, and what a check's results need.
class CheckDesk : public operatordesk::OperatorDesk {
protected:
    explicit CheckDesk(const char* targets) : OperatorDesk(targets)
    {
        // The frame's symbol font, so that the reports carry the check's result box.
        ScratchFolder::Write(program / "BKW_GDT2.ttf", "font");
    }

    double Inches(double value) const { return value * GetCurrentDoc()->InchesToUnitsFactor(); }

    // The tracker added from the dialog and connected.
    void ConnectTracker()
    {
        AddTrackerFromTheDialog({"tracker_simulator"}, true);
        Instrument* tracker = Tracker();
        ASSERT_NE(tracker, nullptr);
        ASSERT_TRUE(SettleUntil([tracker] { return tracker->IsInterfaceConnected(); }));
    }

    // The job's flatness check of the face on z = 0: its plane feature, 0.002 in of tolerance.
    GDTCheckFlatness* AddFlatnessCheck(const char* name)
    {
        auto* check = new GDTCheckFlatness;
        check->SetName(name);
        check->SetTolerance(Inches(0.002));
        auto* feature = new GDTFeaturePlane;
        feature->SetPlane(Vector(0, 0, 0), Vector(0, 0, 1));
        check->GetFeatures().Add(feature);
        GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetFeatureChecks().Add(check);
        GetCurrentDoc()->UpdateTreeAndView();
        Settle();
        return check;
    }

    // The group the tracker's free shots land in, once there is one.
    Container* Shots() const
    {
        CollectionBlobs& objects = GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetBlobs();
        BlobIndex found;
        return objects.FindGroup("Simulated", found) ? dynamic_cast<Container*>(objects.GetAt(found)) : nullptr;
    }
    // One free shot of the tracker's button, landed in the job: where it landed.
    Vector Shoot()
    {
        const unsigned long before = Shots() ? Shots()->GetTargets().GetSize() : 0;
        EXPECT_NE(Tracker()->HitMeasureButton(false), 0);
        const bool landed = SettleUntil([&] { return Shots() && Shots()->GetTargets().GetSize() > before; });
        EXPECT_TRUE(landed) << "shot " << before + 1;
        return landed ? *Shots()->GetTargets().GetAt(before)->GetPosition() : Vector();
    }

    // "Associate Points" from the check's menu, the measured points picked in the view, then Enter.
    void AssociateInTheView(const GDTCheckFlatness& check, const std::vector<Vector>& points)
    {
        ChooseFromNodeMenu(FindNode(QString::fromLocal8Bit(check.GetTreeLabel().GetString())), ID_ASSOCIATE_POINTS);
        ASSERT_TRUE(GetCurrentDoc()->m_pSelection->IsActive()) << "the association prompts for points";
        PickInTheView(points);
        EnterInTheView();
    }

    // The report bar's page of the item, once the operator has selected its node and the page refilled.
    DQuickReportGrid* PageOf(DatabaseItem* item)
    {
        DQuickReportGrid* shown = nullptr;
        SettleUntil([&] {
            for (DQuickReportGrid* page : frame->GetReportBar().GetPages())
                if (page->GetItem() == item && page->GetGrid().GetRowCount() > 0)
                    shown = page;
            return shown != nullptr;
        });
        return shown;
    }

    // The number right of the check's result row, and that cell's colour.
    static bool ResultInGrid(CGridControl& grid, double& value, COLORREF& colour)
    {
        for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r)
            for (ROWCOL c = 1; c < grid.GetColCount(); ++c)
                if (grid.GetValueRowCol(r, c) == kResultRow) {
                    value = std::atof(grid.GetValueRowCol(r, c + 1).GetString());
                    colour = grid.GetStyleRowCol(r, c + 1).interior.value_or(0xFFFFFF);
                    return true;
                }
        return false;
    }

    // Another node first, then the check's: the report bar's page is the check's, evaluated now. Its
    // result value and colour.
    void ReadOnTheReportBar(FeatureCheckBase& check, double& value, COLORREF& colour)
    {
        MouseOn(*Tree(), FindNode(QString::fromLocal8Bit(Tracker()->GetTreeLabel().GetString())), false);
        Settle();
        MouseOn(*Tree(), FindNode(QString::fromLocal8Bit(check.GetTreeLabel().GetString())), false);
        DQuickReportGrid* page = PageOf(&check);
        ASSERT_NE(page, nullptr) << "the check's page on the report bar";
        QWidget* shown = gui::TheRenderer().WidgetOf(page);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        ASSERT_TRUE(ResultInGrid(page->GetGrid(), value, colour));
    }

    // "Generate Quick Report" from the check's menu with the reports set to an embedded workbook ("Excel
    // Workbook" on the reporting page of the options): the value right of the result row of the workbook
    // the job then holds, or -1.
    double ReportToWorkbook(FeatureCheckBase& check)
    {
        ReportOptions::Get()->m_outputMethod = ReportOutput::EmbeddedWorkbook;
        ChooseFromNodeMenu(FindNode(QString::fromLocal8Bit(check.GetTreeLabel().GetString())), ID_QUICK_REPORT);
        CollectionEmbeddedFiles& files = GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetEmbeddedFiles();
        EXPECT_EQ(files.GetSize(), 1ul);
        if (files.GetSize() != 1)
            return -1;
        EmbeddedFile* file = files.GetAt(EmbeddedFileIndex(0));
        EXPECT_EQ(file->GetName().Find(check.GetName()), 0) << "named after the check";
        const std::vector<BYTE> content = file->GetContent();
        const std::filesystem::path copy = home / "report.xlsx";
        std::ofstream(copy, std::ios::binary)
            .write(reinterpret_cast<const char*>(content.data()), std::streamsize(content.size()));
        Excel::XlsxDocument workbook;
        std::string reason;
        EXPECT_TRUE(workbook.Open(copy.string(), reason)) << reason;
        for (auto& [row, cells] : workbook.GetSheet(0).rows)
            for (auto& [column, cell] : cells)
                if (cell.text == kResultRow && cells.count(column + 1)) {
                    const Excel::Cell& next = cells.at(column + 1);
                    return next.kind == Excel::Cell::Number ? next.number : std::atof(next.text.c_str());
                }
        return -1;
    }
};

class OperatorCheckResults : public CheckDesk {
protected:
    OperatorCheckResults() : CheckDesk(kTopFace) {}
};

// The operator measures the face, associates the points with the check and selects the check: its page
// shows the flatness of the points with the pass colour. A further shot above the face, associated too,
// turns the page red with the new flatness. The check's quick report, sent to a workbook of the job as the
// report settings choose, carries the same value.
TEST_F(OperatorCheckResults, TheReportBarAndTheWorkbookShowTheValueAndVerdictOfTheMeasuredFace)
{
    ASSERT_FALSE(BuiltSimulator().empty()) << "the simulator is not built beside the program";
    Start();
    GetCurrentDoc()->m_nDecimalPlaces = 5;
    ConnectTracker();
    ASSERT_FALSE(HasFailure());
    GDTCheckFlatness* check = AddFlatnessCheck("Flatness Top");

    const struct {
        int shots;
        double flatness; // inches
        COLORREF colour;
    } steps[] = {{5, 0.001, kPassColour}, {1, 0.003, kFailColour}};
    std::vector<Vector> measured;
    for (const auto& step : steps) {
        for (int shot = 0; shot < step.shots; ++shot)
            measured.push_back(Shoot());
        ASSERT_FALSE(HasFailure());
        Choose(ID_VIEW_AUTOSCALE);
        AssociateInTheView(*check, measured);
        ASSERT_EQ(check->GetMeasuredPoints().GetPointCount(), measured.size());
        double value = -1;
        COLORREF colour = 0;
        ReadOnTheReportBar(*check, value, colour);
        EXPECT_NEAR(value, Inches(step.flatness), 1e-5) << step.flatness;
        EXPECT_EQ(colour, step.colour) << step.flatness;
    }
    EXPECT_EQ(check->GetStatus(), FeatureCheckBase::failed);
    EXPECT_NEAR(ReportToWorkbook(*check), Inches(0.003), 1e-5);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

} // namespace
