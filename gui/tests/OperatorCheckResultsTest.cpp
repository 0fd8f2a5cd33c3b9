// A check's results as the operator reads them on the desktop: the points measured by the simulated
// tracker, associated with a flatness check through its menu and picks in the view, the check's page on
// the report bar with its measured value coloured by the verdict, the page following a further shot, and
// the check's quick report written as a workbook into the job and as a PDF from the report window.
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/files/EmbeddedFile.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/GDTFormChecks.h"
#include "gui/tests/OperatorDesk.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Plane.h"
#include "platform/core/FileSystem.h"
#include "reports/DQuickReportGrid.h"
#include "reports/QuickReportControlBar.h"
#include "reports/ReportOptions.h"
#include "reports/ReportOutput.h"
#include "reports/outputs/excel/XlsxDocument.h"
#include "testsupport/platform/SymbolFont.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{

constexpr COLORREF kPassColour = 6618980;
constexpr COLORREF kFailColour = 255;
constexpr const char* kResultRow = "ASME Y14.5 Measured Deviation for Check";

// The plate's top face in inches: four corners on z = 0 and two points above it inside them. The flatness
// of the corners with the first raised point is its height, 0.001; with the second as well it is the
// second's height, 0.003 (a point inside the corners cannot come closer to a plane than its height
// above their plane allows, and the corners' plane attains it).
constexpr const char* kTopFace = "C1 0 0 0\nC2 40 0 0\nC3 40 40 0\nC4 0 40 0\nM1 20 20 0.001\nM2 10 30 0.003\n";

// The desktop with the simulated tracker shooting the given targets, and what a check's results need.
class CheckDesk : public operatordesk::OperatorDesk
{
protected:
    explicit CheckDesk(const char* targets) : OperatorDesk(targets)
    {
        // The frame's symbol font, so that the reports carry the check's result box.
        PlaceSymbolFont(program);
    }

    double Inches(double value) const { return value * GetCurrentDoc()->InchesToUnitsFactor(); }

    // A point group of the job's active collection.
    Container* AddGroup(const char* name, const std::vector<std::pair<const char*, Vector>>& points)
    {
        auto* group = new Container;
        group->SetName(name);
        for (const auto& [point, at] : points)
            group->AddTarget(at, point, 0.0);
        GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
        GetCurrentDoc()->UpdateTreeAndView();
        Settle(50);
        return group;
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
        // The workbook the job now holds shows its properties.
        WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
                  [](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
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

    // "Generate Quick Report" from the check's menu with the reports set to a report of the job ("VX Report"):
    // its window's "PDF Export" into the file; the text of the PDF written, read back with poppler's tool.
    std::string ReportToPdf(FeatureCheckBase& check, const std::string& path)
    {
        ReportOptions::Get()->m_outputMethod = ReportOutput::ReportDocument;
        // The window's one-time hint about editing its title is read and closed.
        bool hinted = false;
        WhenShown(
            [] {
                QWidget* modal = QApplication::activeModalWidget();
                return qobject_cast<QDialog*>(modal) && !qobject_cast<QFileDialog*>(modal) ? modal : nullptr;
            },
            [&hinted](QWidget& hint) {
                if (auto* ok = hint.findChild<QAbstractButton*>(QString::number(IDOK)))
                    hinted = true, ok->click();
            });
        ChooseFromNodeMenu(FindNode(QString::fromLocal8Bit(check.GetTreeLabel().GetString())), ID_QUICK_REPORT);
        SettleUntil([&hinted] { return hinted; }, 3000);
        QAbstractButton* pdf = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                if (auto* button = top->findChild<QAbstractButton*>(QString::number(IDC_GRID_REPORT_PDF)))
                    pdf = button;
        EXPECT_NE(pdf, nullptr) << "the report window";
        if (!pdf)
            return "";
        operatordesk::ChooseInFileDialog(path);
        pdf->click();
        Settle();
        EXPECT_TRUE(platform::FileExists(path.c_str()));
        std::string text;
        if (FILE* pipe = popen(("pdftotext -layout '" + path + "' - 2>/dev/null").c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                text.append(buffer, n);
            pclose(pipe);
        }
        return text;
    }

    // The fit command's picks double-clicked in the view, Enter, then "Fit" and "Accept" in its dialog: the
    // object it made, of the class.
    template <class Made> Made* FitFromViewPicks(UINT command, const std::vector<Vector>& points)
    {
        CollectionBlobs& objects = GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetBlobs();
        const unsigned long before = objects.GetSize();
        Choose(command);
        PickInTheView(points);
        WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
                  [](QWidget& dialog) {
                      Press(dialog, "Fit");
                      Pump(100);
                      if (!Press(dialog, "Accept"))
                          static_cast<QDialog&>(dialog).reject();
                  });
        EnterInTheView();
        Made* made = nullptr;
        for (unsigned long i = before; i < objects.GetSize() && !made; ++i)
            made = dynamic_cast<Made*>(objects.GetAt(BlobIndex(int(i))));
        return made;
    }
};

class OperatorCheckResults : public CheckDesk
{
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

// Where the tracker stands in the part's frame, in inches; the job does not know it until it is located.
const Vector kTrackerStands(100, 50, 20);

// The part as the simulated tracker measures it, in inches of the tracker's own frame: four reference
// balls, the top face (four corners on z = 0, a fifth point 0.001 above them: flatness 0.001) and a bore of
// radius 5 on the axis x = 70, y = 40 (two rings of four points), all in the part's frame seen from where
// the tracker stands.
std::string WholePart()
{
    std::vector<Vector> part = {{0, 0, 0},   {80, 0, 0},  {0, 60, 0},  {0, 0, 30},     {10, 10, 0},
                                {50, 10, 0}, {50, 50, 0}, {10, 50, 0}, {30, 30, 0.001}};
    for (int k = 0; k < 8; ++k) {
        const double angle = k * M_PI / 4;
        part.push_back({70 + 5 * std::cos(angle), 40 + 5 * std::sin(angle), k % 2 ? -15.0 : -5.0});
    }
    std::string targets;
    for (size_t i = 0; i < part.size(); ++i) {
        const Vector seen = part[i] - kTrackerStands;
        targets += "T" + std::to_string(i + 1) + " " + std::to_string(seen.x) + " " + std::to_string(seen.y) + " " +
                   std::to_string(seen.z) + "\n";
    }
    return targets;
}

class OperatorInspection : public CheckDesk
{
protected:
    OperatorInspection() : CheckDesk(targets.c_str()) {}
    static inline const std::string targets = WholePart();
};

// The operator's whole inspection from the desktop: the tracker added and connected from the dialog,
// located by a best fit of its shots of the reference balls to their nominals, the face and the bore
// measured, a plane and a cylinder fitted to points double-clicked in the view, their properties opened,
// the face's flatness check associated and read on the report bar, its quick report written as a
// workbook and, from the report window, as a PDF, the job saved and opened again, and the check read once
// more from the reopened job.
TEST_F(OperatorInspection, FromTheTrackerToTheSavedReportedJob)
{
    ASSERT_FALSE(BuiltSimulator().empty()) << "the simulator is not built beside the program";
    Start();
    GetCurrentDoc()->m_nDecimalPlaces = 5;
    Container* reference =
        AddGroup("Reference", {{"P1", {0, 0, 0}}, {"P2", {80, 0, 0}}, {"P3", {0, 60, 0}}, {"P4", {0, 0, 30}}});
    GDTCheckFlatness* check = AddFlatnessCheck("Flatness Face");
    ConnectTracker();
    ASSERT_FALSE(HasFailure());

    // The balls, then Instrument > Locate > Best Fit: the tracker, the nominals and the shots picked in
    // the view, and the fit accepted.
    std::vector<Vector> shots;
    for (int i = 0; i < 4; ++i)
        shots.push_back(Shoot());
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(SettleUntil([this] { return FindNode("Simulated", Qt::MatchStartsWith) != nullptr; }))
        << "the shots' group in the tree";
    bool fitShown = false;
    WhenShown([] { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); },
              [&fitShown](QWidget& dialog) {
                  fitShown = true;
                  auto* refit = dialog.findChild<QAbstractButton*>(QString::number(IDC_BFP_REFIT));
                  auto* ok = dialog.findChild<QAbstractButton*>(QString::number(IDOK));
                  if (!refit || !ok)
                      return static_cast<QDialog&>(dialog).reject();
                  refit->click();
                  Pump(100);
                  ok->click();
              });
    Choose(ID_INSTRUMENT_LOCATE_BEST_FIT);
    ASSERT_TRUE(GetCurrentDoc()->m_pSelection->IsActive());
    // The job's only instrument is taken without asking; each group is picked where the view shows one of
    // its points.
    View()->ZoomToFit();
    Settle();
    PickInTheView({*reference->GetTargets().GetAt(1)->GetPosition(), shots[0]});
    Settle(300);
    EXPECT_TRUE(fitShown) << "the best fit dialog";
    const InstrumentRef& located = GetCurrentDoc()->GetLastLocatedInstrument();
    EXPECT_TRUE(located.IsValid()) << "the tracker was located";
    EXPECT_NEAR((Tracker()->GetPlacement().GetTranslation() -
                 Vector(Inches(kTrackerStands.x), Inches(kTrackerStands.y), Inches(kTrackerStands.z)))
                    .Length(),
                0.0, 1e-5)
        << "the tracker stands where it does";
    EXPECT_NEAR(std::fabs(Tracker()->GetPlacement().GetZAxis().z), 1.0, 1e-9);

    // The face and the bore, then the fits to points picked in the view.
    std::vector<Vector> face, bore;
    for (int i = 0; i < 5; ++i)
        face.push_back(Shoot());
    for (int i = 0; i < 8; ++i)
        bore.push_back(Shoot());
    ASSERT_FALSE(HasFailure());
    Choose(ID_VIEW_AUTOSCALE);
    Plane* plane = FitFromViewPicks<Plane>(ID_KEY_ALT_P, face);
    ASSERT_NE(plane, nullptr) << messages.join("|").toStdString();
    EXPECT_NEAR(std::fabs(plane->GetTransform().GetZAxis().z), 1.0, 1e-6);
    EXPECT_NEAR(plane->GetTransform().GetTranslation().z, 0.0002, 1e-6) << "the least-squares plane of the face";
    Cylinder* cylinder = FitFromViewPicks<Cylinder>(ID_CYLINDER_FIT, bore);
    ASSERT_NE(cylinder, nullptr) << messages.join("|").toStdString();
    EXPECT_NEAR(cylinder->m_diameter, 10.0, 1e-4);
    Vector axis;
    cylinder->GetAxisDirection(axis);
    EXPECT_NEAR(std::fabs(axis.z), 1.0, 1e-6);

    // The properties of what was made: a double click on each node opens its window with its name.
    for (Blob* made : std::initializer_list<Blob*>{plane, cylinder}) {
        MouseOn(*Tree(), FindNode(QString::fromLocal8Bit(made->GetName().GetString())), true);
        Settle();
        CDialog* properties = made->GetPropertiesTracker().GetDlg();
        ASSERT_NE(properties, nullptr) << made->GetName().GetString();
        QWidget* shown = gui::TheRenderer().WidgetOf(properties);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        bool named = false;
        for (QLineEdit* edit : shown->findChildren<QLineEdit*>())
            named = named || edit->text() == QString::fromLocal8Bit(made->GetName().GetString());
        EXPECT_TRUE(named) << made->GetName().GetString();
        made->GetPropertiesTracker().CloseDialog();
        Settle(50);
    }

    // The check: the face's points associated, its value and verdict on the report bar and in its report.
    AssociateInTheView(*check, face);
    double value = -1;
    COLORREF colour = 0;
    ReadOnTheReportBar(*check, value, colour);
    EXPECT_NEAR(value, Inches(0.001), 1e-5);
    EXPECT_EQ(colour, kPassColour);
    EXPECT_NEAR(ReportToWorkbook(*check), Inches(0.001), 1e-5);
    const std::string pdf = ReportToPdf(*check, std::string(home / "flatness.pdf"));
    // The page wraps the title and the result row's label; the value follows the label's first word.
    const size_t heading = pdf.find("GD&T Flatness Check -");
    ASSERT_NE(heading, std::string::npos) << pdf;
    const size_t title = pdf.find("Flatness Face", heading);
    ASSERT_NE(title, std::string::npos) << pdf;
    EXPECT_EQ(pdf.find_first_not_of(" \n", heading + 21), title) << "the title's words follow one another";
    const size_t row = pdf.find("ASME", title);
    ASSERT_NE(row, std::string::npos) << pdf;
    EXPECT_NEAR(std::atof(pdf.substr(row + 4).c_str()), Inches(0.001), 1e-5) << pdf.substr(row, 40);

    // Saved, and opened again: the check, whose results the job file does not keep, is evaluated anew.
    const std::string job = std::string(home / "inspection.dov");
    operatordesk::ChooseInFileDialog(job);
    Choose(ID_FILE_SAVE_AS);
    ASSERT_TRUE(platform::FileExists(job.c_str()));
    Choose(ID_FILE_NEW);
    ASSERT_EQ(FindNode("Flatness Face (5 meas)"), nullptr);
    operatordesk::ChooseInFileDialog(job);
    Choose(ID_FILE_OPEN);
    Settle(300);
    CollectionFeatureChecks& checks = GetCurrentDoc()->GetDatabase().GetActiveCollection()->GetFeatureChecks();
    ASSERT_EQ(checks.GetSize(), 1ul);
    FeatureCheckBase* reopened = checks.GetAt(FeatureCheckIndex(0));
    ASSERT_NE(FindNode("Flatness Face (5 meas)"), nullptr);
    ASSERT_NE(Tracker(), nullptr);
    ReadOnTheReportBar(*reopened, value, colour);
    EXPECT_NEAR(value, Inches(0.001), 1e-5);
    EXPECT_EQ(colour, kPassColour);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

} // namespace
