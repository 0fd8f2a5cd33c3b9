// Report view pictures: a callout page is shown for the capture and the view comes back to the
// page that was showing (or to none); an inspection view shows its datum's stored view.
#include "document/database/items/CollectionCallouts.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/display/PresetView.h"
#include "gdt/DatumBase.h"
#include "platform/ui/ScriptedUiHost.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutWrapper.h"
#include "reports/ReportView.h"
#include "reports/VXReport.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

namespace
{

class ReportViewCapture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        SetCurrentDoc(&job.document);
        job.view.OnInitialUpdate();
        for (const char* name : {"Page 1", "Page 2"}) {
            auto* page = new CalloutPageView;
            page->SetName(name);
            job.collection->GetCallouts().Add(page);
        }
    }
    void TearDown() override
    {
        host.VerifyAllAnswersUsed();
        SetCurrentView(nullptr);
        SetCurrentDoc(nullptr);
    }
    CalloutWrapper& Manager() { return job.document.GetCalloutManager(); }
    CalloutViewRef PageRef(const char* name)
    {
        CalloutViewRef ref;
        EXPECT_TRUE(Manager().FindCalloutView("", name, ref));
        return ref;
    }
    static void SetCalloutPicture(ReportView& view, const char* collection, const char* page)
    {
        view.m_nKind = ReportView::Callout;
        view.m_strCollection = collection;
        view.m_strCalloutView = page;
    }
    bool Capture(ReportView& view, CDibSection& image) { return report.CaptureViewImage(view, image); }

    platform::ScriptedUiHost host;
    ViewTestJob job;
    VXReport report;
};

} // namespace

TEST_F(ReportViewCapture, ACalloutPageIsShownForThePictureAndThePageShowingBeforeComesBack)
{
    Manager().ShowCalloutView(PageRef("Page 1"));
    ReportView second;
    SetCalloutPicture(second, "A", "Page 2");
    CDibSection image;
    ASSERT_TRUE(Capture(second, image));
    EXPECT_FALSE(image.IsEmpty());
    EXPECT_TRUE(Manager().IsCalloutViewActive());
    EXPECT_EQ(Manager().GetCurrentViewRef(), PageRef("Page 1"));
}

TEST_F(ReportViewCapture, WithNoPageShowingBeforeThePageIsLeftAfterwards)
{
    ReportView second;
    SetCalloutPicture(second, "", "Page 2"); // blank: the active collection
    CDibSection image;
    ASSERT_TRUE(Capture(second, image));
    EXPECT_FALSE(Manager().IsCalloutViewActive());
}

TEST_F(ReportViewCapture, AMissingPageGivesItsMessageAndNoPicture)
{
    host.AnswerMessageBox(IDOK, "Callout View 'A::Nowhere' not found.");
    ReportView missing;
    SetCalloutPicture(missing, "A", "Nowhere");
    CDibSection image;
    EXPECT_FALSE(Capture(missing, image));
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_FALSE(Manager().IsCalloutViewActive());
}

TEST_F(ReportViewCapture, AnInspectionViewShowsTheDatumsStoredViewWhileItIsActive)
{
    auto* datum = new DatumBase;
    datum->SetName("A");
    job.collection->GetDatums().Add(datum);
    ReportView inspection;
    inspection.m_nKind = ReportView::InspectionView;
    inspection.m_nInspectionTarget = ReportView::Datum;
    inspection.m_strInspectionItem = "A";
    EXPECT_FALSE(inspection.ApplyToView(false)); // no stored view yet
    inspection.RestoreView(false);

    PresetView stored;
    job.view.CapturePresetView(stored);
    datum->SetPresetView(stored);
    ASSERT_TRUE(inspection.ApplyToView(false));
    EXPECT_TRUE(datum->IsActive());
    inspection.RestoreView(false);
    EXPECT_FALSE(datum->IsActive());

    inspection.m_strInspectionCollection = "Elsewhere";
    EXPECT_FALSE(inspection.ApplyToView(false));
    inspection.RestoreView(false);
}
