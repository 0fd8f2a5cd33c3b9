// "Instrument Properties" of an instrument, opened from its tree command: the measurements-used flag and
// the response time-out are kept on OK, the scale is set from the scale bars at once, and the model
// list can be read again.
#include <gtest/gtest.h>

#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/transform/DTrans.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DInstrumentProp.h"
#include "instruments/dialogs/DTempCompensation.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "olmarek/LogEntry.h"
#include "olmarek/LogWrapper.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinMessages.h"
#include "res/resource.h"

#include <string>

namespace
{
using platform::UserActions;

class InstrumentProperties : public ::testing::Test
{
protected:
    void SetUp() override
    {
        job.host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        tracker = &job.AddTracker();
        Measure("A", Vector(0, 0, 0));
        Measure("B", Vector(50.2, 0, 0));
    }
    void TearDown() override
    {
        job.host.VerifyAllAnswersUsed();
    }
    void Measure(const char* point, const Vector& at)
    {
        Measurement* record = tracker->MakeMeasurementToPoint(at);
        record->SetNames(job.ActiveCollection().GetName(), "G", point);
        tracker->AddMeasurement(record, true);
    }
    Vector Position(const char* name)
    {
        TargetRef ref;
        EXPECT_TRUE(job.doc.GetDatabase().FindTarget("", "G", name, ref));
        return *job.doc.GetDatabase().GetTarget(ref)->GetPosition();
    }
    static CString Text(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }

    InstrumentTestJob job;
    XYZDevice* tracker = nullptr;
};

TEST_F(InstrumentProperties, OkKeepsTheFlagAndTheTimeout)
{
    job.host.AnswerModal<DInstrumentProp>([&](DInstrumentProp& dialog) {
        CString number;
        number.Format("Instrument Number:  %d", int(tracker->GetIndex().GetIndex()));
        EXPECT_EQ(Text(dialog, DInstrumentProp::kNumber), number);
        EXPECT_EQ(Text(dialog, DInstrumentProp::kModel), "Model:  " + tracker->GetName());
        EXPECT_EQ(Text(dialog, DInstrumentProp::kScaleFactor), "1.0");
        EXPECT_EQ(dialog.m_document, &job.doc); // the opener gives the instrument's job
        EXPECT_EQ(dialog.m_instrument, tracker);
        // Arm tools only for arms.
        for (int id : {DInstrumentProp::kInstrumentGraphics, DInstrumentProp::kLinkTransform,
                       DInstrumentProp::kReloadModels})
            EXPECT_FALSE(UserActions::Control(dialog, id).IsWindowVisible()) << id;
        UserActions::Type(dialog, DInstrumentProp::kResponseTimeout, "30");
        UserActions::Click(dialog, IDOK);
    });
    tracker->ShowProperties();
    EXPECT_TRUE(tracker->AreMeasurementsUsed());
    EXPECT_EQ(tracker->GetResponseTimeout(), 30.0);
    EXPECT_EQ(Position("B").x, 50.2);

    job.host.AnswerModal<DInstrumentProp>([&](DInstrumentProp& dialog) {
        EXPECT_EQ(Text(dialog, DInstrumentProp::kResponseTimeout), "30.0");
        UserActions::Click(dialog, DInstrumentProp::kMeasurementsUsed);
        UserActions::Click(dialog, IDOK);
    });
    tracker->ShowProperties();
    EXPECT_FALSE(tracker->AreMeasurementsUsed());
    EXPECT_EQ(tracker->GetScaleFactor(), 1.0);
}

TEST_F(InstrumentProperties, AnInstrumentWithoutAxesShowsNoneAndApplyChangesNothing)
{
    job.host.AnswerModal<DInstrumentProp>([&](DInstrumentProp& dialog) {
        EXPECT_EQ(static_cast<CComboBox&>(UserActions::Control(dialog, DInstrumentProp::kAxis)).GetCount(), 0);
        EXPECT_EQ(Text(dialog, DInstrumentProp::kAxisValue), "0.0");
        UserActions::Type(dialog, DInstrumentProp::kAxisValue, "4");
        UserActions::Click(dialog, DInstrumentProp::kApplyAxis);
        UserActions::Click(dialog, IDOK);
    });
    tracker->ShowProperties();
    EXPECT_EQ(Position("B").x, 50.2);
}

TEST_F(InstrumentProperties, EnterGoesToTheHiddenMenuButtonNotToOk)
{
    job.host.AnswerModal<DInstrumentProp>([&](DInstrumentProp& dialog) {
        EXPECT_FALSE(UserActions::Control(dialog, DInstrumentProp::kMenu).IsWindowVisible());
        EXPECT_EQ(dialog.GetDefID(), DWORD(DInstrumentProp::kMenu));
        // The instrument's menu needs the job tree, which this job has not: nothing opens, and the
        // dialog stays.
        UserActions::Type(dialog, DInstrumentProp::kResponseTimeout, "30");
        UserActions::PressKey(dialog, VK_RETURN);
        EXPECT_NE(dialog.m_hWnd, nullptr);
        UserActions::Click(dialog, IDCANCEL);
    });
    tracker->ShowProperties();
    EXPECT_NE(tracker->GetResponseTimeout(), 30.0) << "Enter did not press OK";
}

TEST_F(InstrumentProperties, ASetManuallyScaleAppliesAtOnceAndIsLogged)
{
    const int logged = job.doc.GetJobLog().GetCount();
    auto manual = [&](const char* factor) {
        job.host.AnswerModal<DTempCompensation>([factor](DTempCompensation& dialog) {
            EXPECT_EQ(dialog.m_mode, DTempCompensation::EnterManually);
            UserActions::Type(dialog, IDC_TC_MANUAL_SCALE, factor);
            UserActions::Click(dialog, IDOK);
        });
    };
    job.host.AnswerModal<DInstrumentProp>([&](DInstrumentProp& dialog) {
        manual("1.0005");
        UserActions::Click(dialog, DInstrumentProp::kSetManually);
        EXPECT_EQ(tracker->GetScaleFactor(), 1.0005);
        EXPECT_EQ(Text(dialog, DInstrumentProp::kScaleFactor), "1.0005"); // twelve decimals at most
        // The same factor again changes nothing.
        manual("1.0005");
        job.host.AnswerMessageBox(IDOK, "Scale unchanged.  No action taken.");
        UserActions::Click(dialog, DInstrumentProp::kSetManually);
        UserActions::Click(dialog, IDCANCEL);
    });
    tracker->ShowProperties();
    EXPECT_EQ(tracker->GetScaleFactor(), 1.0005) << "cancelling the properties keeps the scale";
    const LogWrapper& log = job.doc.GetJobLog();
    int found = -1;
    for (int i = logged; i < log.GetCount(); ++i)
        if (log.GetEntry(i).GetTitle() == tracker->GetFullName() + ": Instrument scale changed.")
            found = found < 0 ? i : -2;
    ASSERT_GE(found, 0) << "one entry of the change";
    const LogEntry& entry = log.GetEntry(found);
    EXPECT_EQ(entry.GetSignificance(), LogEntry::eDataChange);
    ASSERT_EQ(entry.GetLines().GetSize(), 1);
    EXPECT_EQ(entry.GetLines()[0], "Manual Scale Factor entered: 1.000500000000");
}

TEST_F(InstrumentProperties, AScaleSetOverAZeroScaleLeavesTheAssociatedObjectsInPlace)
{
    // A job may hold an instrument scale of 0: the new scale cannot be a multiple of it.
    tracker->SetScaleFactor(0.0);
    auto* frame = new Frame;
    frame->SetName("F");
    Transform at;
    at.SetTranslation(10, 0, 0);
    frame->SetTransform(at);
    job.ActiveCollection().GetBlobs().Add(frame);
    frame->SetInstrumentAssociation(tracker->GetRef());
    job.host.AnswerModal<DInstrumentProp>([&](DInstrumentProp& dialog) {
        job.host.AnswerModal<DTempCompensation>([](DTempCompensation& manual) {
            UserActions::Type(manual, IDC_TC_MANUAL_SCALE, "1.0");
            UserActions::Click(manual, IDOK);
        });
        UserActions::Click(dialog, DInstrumentProp::kSetManually);
        UserActions::Click(dialog, IDCANCEL);
    });
    tracker->ShowProperties();
    EXPECT_EQ(tracker->GetScaleFactor(), 1.0);
    EXPECT_LT(frame->GetTransform().GetTranslation().Distance(Vector(10, 0, 0)), 1e-12);
}

TEST_F(InstrumentProperties, OutOfRangeValuesKeepTheDialogOpen)
{
    const double timeout = tracker->GetResponseTimeout();
    job.host.AnswerModal<DInstrumentProp>([&](DInstrumentProp& dialog) {
        UserActions::Type(dialog, DInstrumentProp::kResponseTimeout, "5000000");
        UserActions::Click(dialog, IDOK);
        UserActions::Click(dialog, IDCANCEL);
    });
    job.host.AnswerMessageBox(IDOK);
    tracker->ShowProperties();
    EXPECT_EQ(tracker->GetScaleFactor(), 1.0);
    EXPECT_EQ(tracker->GetResponseTimeout(), timeout);
    EXPECT_EQ(Position("B").x, 50.2);
}

TEST_F(InstrumentProperties, SetFromScaleBarsShowsTheAppliedFactor)
{
    auto* bar = new ScaleBar;
    bar->m_strBeginGroup = bar->m_strEndGroup = "G";
    bar->m_dLength = 50.0;
    job.doc.m_pScaleBars->m_bars.Add(bar);
    const double factor = 50.0 / 50.2;
    job.host.AnswerModal<DInstrumentProp>([&](DInstrumentProp& dialog) {
        UserActions::Click(dialog, DInstrumentProp::kSetFromScaleBars);
        EXPECT_NEAR(std::stod(std::string(Text(dialog, DInstrumentProp::kScaleFactor))), factor, 1e-9);
        EXPECT_NEAR(Position("B").x, 50.0, 1e-9);
        UserActions::Click(dialog, IDCANCEL); // what the button applied stays
    });
    job.host.AnswerMessageBox(IDYES, "Apply to instrument?");
    job.host.AnswerMessageBox(IDOK, "Instrument scale changed.");
    tracker->ShowProperties();
    EXPECT_NEAR(tracker->GetScaleFactor(), factor, 1e-9);
    EXPECT_NEAR(Position("B").x, 50.0, 1e-9);
}

TEST_F(InstrumentProperties, TransformMovesTheInstrumentAtOnce)
{
    Transform placement;
    placement.SetRotation(0, 0, 90);
    placement.SetTranslation(10, 20, 30);
    job.host.AnswerModal<DInstrumentProp>([&](DInstrumentProp& dialog) {
        UserActions::Click(dialog, DInstrumentProp::kTransform);
        auto* transform = dynamic_cast<DTrans*>(dialog.GetDlg());
        ASSERT_TRUE(transform);
        CString title;
        transform->GetWindowText(title);
        EXPECT_EQ(title, tracker->GetFullName());
        UserActions::Click(dialog, DInstrumentProp::kTransform); // one transform dialog only
        EXPECT_EQ(dialog.GetDlg(), transform);
        dialog.OnTransformChanged(placement); // what the transform dialog applies
        EXPECT_LT(tracker->GetPlacement().GetTranslation().Distance(Vector(10, 20, 30)), 1e-12);
        UserActions::Click(dialog, IDCANCEL);
    });
    tracker->ShowProperties();
    Vector moved;
    tracker->InstrumentToWorld(Vector(1, 0, 0), moved);
    EXPECT_LT(moved.Distance(placement * Vector(1, 0, 0)), 1e-12);
}

TEST_F(InstrumentProperties, AFailedReloadKeepsTheModelRows)
{
    // The test program's folder holds no model list.
    const unsigned long rows = job.app.GetInstrumentList().GetSize();
    ASSERT_GT(rows, 0u);
    job.host.AnswerModal<DInstrumentProp>([&](DInstrumentProp& dialog) {
        dialog.ReloadModels(); // the button shows on arms with ARMCALLOG
        UserActions::Click(dialog, IDCANCEL);
    });
    job.host.AnswerMessageBox(IDOK, "Could not open Instrument Database File:");
    job.host.AnswerMessageBox(IDOK, "Could not load instrument database.");
    tracker->ShowProperties();
    EXPECT_EQ(job.app.GetInstrumentList().GetSize(), rows);
}
} // namespace
