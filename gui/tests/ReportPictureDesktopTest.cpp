// A templated report of the current view, generated from its node in the job tree at the desktop: the
// PDF file and the report window both carry the view's picture as the 3-D view draws it.
#include "gui/tests/OperatorDesk.h"
#include "gui/tests/ScreenPixels.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "objects/Container.h"
#include "reports/ReportView.h"
#include "reports/VXReport.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"

#include <QPushButton>

#include <algorithm>
#include <set>

namespace report_picture_desktop_test
{
namespace
{

class ReportPicture : public operatordesk::OperatorDesk
{
protected:
    // A report template named "View" of the current view, written as the output kind says.
    VXReport& AddViewReport(int output, const std::string& file)
    {
        Collection& collection = *GetCurrentDoc()->GetDatabase().GetActiveCollection();
        auto* report = new VXReport;
        report->SetName("View");
        report->GetOutput().m_nKind = output;
        report->GetOutput().m_strFile = file.c_str();
        report->GetOutput().m_strItem = "View report";
        report->GetInstructions().Add(new ReportView); // the current view
        collection.GetReportTemplates().Add(report);
        GetCurrentDoc()->UpdateTree();
        Settle();
        return *report;
    }
    ScratchFolder folder;
};

// How many strong colours a picture shows (the shaded axes of the job's frame; the window's own texts,
// lines and buttons are grey), counted over every third pixel of every third row.
int StrongColours(const QImage& picture)
{
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3) {
            const QColor colour = picture.pixelColor(x, y);
            if (std::max({colour.red(), colour.green(), colour.blue()}) -
                    std::min({colour.red(), colour.green(), colour.blue()}) > 100)
                colours.insert(colour.rgb());
        }
    return int(colours.size());
}

TEST_F(ReportPicture, AReportOfTheCurrentViewCarriesItsPicture)
{
    Start();
    window->show();
    const std::string pdf = folder / "view.pdf";
    VXReport& report = AddViewReport(ReportOutput::PdfFile, pdf);
    ChooseFromNodeMenu(FindNode("View"), ID_SHOW);
    const std::string written = ScratchFolder::Read(pdf);
    ASSERT_FALSE(written.empty()) << "the PDF file is written";
    EXPECT_NE(written.find("/Subtype /Image"), std::string::npos) << "the PDF holds the view's picture";

    // In a report window the picture shows on the screen, drawn with the view's many shades.
    report.GetOutput().m_nKind = ReportOutput::ReportDocument;
    QTimer hint; // the window's first-use hint is accepted
    QObject::connect(&hint, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            for (QPushButton* button : modal->findChildren<QPushButton*>())
                if (button->text() == "OK")
                    button->click();
    });
    hint.start(50);
    ChooseFromNodeMenu(FindNode("View"), ID_SHOW);
    QWidget* reportWindow = nullptr;
    ASSERT_TRUE(SettleUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowTitle() == "Report Dialog")
                reportWindow = top;
        return reportWindow != nullptr;
    }));
    reportWindow->resize(900, 700);
    Settle(500);
    EXPECT_GT(StrongColours(screenpixels::OnScreen(*reportWindow)), 20) << "the picture cell shows the view";
}

} // namespace
} // namespace report_picture_desktop_test
