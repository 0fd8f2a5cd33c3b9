// What follows a stored measurement and a live reading: the read-out boxes, hidden points of probe
// bars, the open measurement wizards, and notices that arrive while one is being handled.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/HiddenPointBar.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/wizards/IMeas.h"
#include "instruments/wizards/IMeasWrap.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "olmarek/packets/VXIPUpdate.h"
#include "reports/TextBox.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// The packet names the point to file under and carries one valid observation. The observation is
// created on the heap because m_data takes pointers, and the tests leave it with the packet after
// Add.
VXIPMeasurement Packet(const char* group, const char* target, const Vector& reading)
{
    VXIPMeasurement packet;
    packet.m_group = group;
    packet.m_target = target;
    auto* data = new VXIPMeasDataUncertXYZ;
    data->m_point = reading;
    data->m_valid = 1;
    packet.m_data.Add(data);
    return packet;
}

// Unlike a measurement packet, this one has no group or target name, so the reading belongs to no
// stored point.
VXIPUpdate Update(const Vector& reading)
{
    VXIPUpdate packet;
    auto* data = new VXIPMeasDataUncertXYZ;
    data->m_point = reading;
    data->m_valid = 1;
    packet.m_data.Add(data);
    return packet;
}

// A wizard of two steps that counts the live readings it is given.
class TwoStepWizard : public IMeas
{
public:
    // Both steps must exist before SetCurrentStep, which refuses an index that has no step.
    // Starting on step 0 sends the first measurements to "Plane".
    explicit TwoStepWizard(IMeasWrap& wrap) : IMeas(&wrap)
    {
        m_steps.Add(new IMeasStep(this, "Plane"));
        m_steps.Add(new IMeasStep(this, "Circle1"));
        SetCurrentStep(0);
    }
    // The base class decides whether the reading concerns this wizard; only accepted readings are
    // counted, so one from another instrument leaves the count as it was.
    bool OnLiveReading(const InstrumentRef& instrument) override
    {
        const bool accepted = IMeas::OnLiveReading(instrument);
        liveReadings += accepted ? 1 : 0;
        return accepted;
    }
    int liveReadings = 0;
};

// A prompt during which the event loop delivers more: the script runs while the box is up.
class PumpingHost : public platform::ScriptedUiHost
{
public:
    int MessageBox(const platform::MessageBoxRequest& request) override
    {
        // Exchanging the script for nullptr before running it makes it run once. A further box
        // raised from inside the script would otherwise start it again.
        if (std::function<void()> pump = std::exchange(whileShown, nullptr))
            pump();
        // The scripted answer is fetched after the script returns, so whatever the script triggers
        // happens while the caller is still waiting on its box.
        return ScriptedUiHost::MessageBox(request);
    }
    std::function<void()> whileShown;
};

class MeasuredPointNotices : public ::testing::Test
{
protected:
    // A new job's read-out boxes.
    MeasuredPointNotices() { job.doc.CreateDefaultWatchWindows(); }
    // Looks in the active collection only, and returns nullptr both for a missing group and for a
    // missing target. The order of the two conditions matters: groupRef is usable only once
    // FindGroup has succeeded.
    Target* Find(const char* group, const char* name)
    {
        BlobRef groupRef;
        TargetIndex index;
        CollectionArray& database = job.doc.GetDatabase();
        if (!database.FindGroup(job.ActiveCollection().GetName(), group, groupRef) ||
            !database.GetTargetGroup(groupRef)->GetTargets().FindTarget(name, index))
            return nullptr;
        return database.GetTarget(TargetRef(groupRef, index));
    }
    // The box number is the position among the default boxes: the tests rely on 0 for the point's
    // name, 1 for its coordinates and 7 for the distance. Inserting a box before these would shift
    // the numbers.
    CString Line(int box, int line) { return job.doc.m_textBoxes.GetAt(box)->m_lines.GetAt(line); }

    InstrumentTestJob job;
};

TEST_F(MeasuredPointNotices, ReadoutShowsThePointAndTheDistanceFromTheLastDifferentPoint)
{
    XYZDevice& tracker = job.AddTracker();
    // The expected texts below, such as "X 1.00", depend on this setting.
    job.doc.m_nDecimalPlaces = 2;
    VXIPMeasurement first = Packet("G", "A", Vector(1, 2, 3));
    tracker.OnMeasurementPacket(first);
    EXPECT_EQ(Line(0, 0), CString("G::A"));
    EXPECT_EQ(Line(1, 0), CString("X 1.00"));
    EXPECT_EQ(Line(1, 2), CString("Z 3.00"));
    // A is the first point, so there is no different earlier point to measure from.
    EXPECT_EQ(Line(7, 0), CString("Invalid Reference Point"));
    EXPECT_EQ(Line(2, 0), CString("")); // not intersected

    // From A to B is (4-1, 6-2, 3-3) = (3, 4, 0), whose length is 5.
    VXIPMeasurement second = Packet("G", "B", Vector(4, 6, 3));
    tracker.OnMeasurementPacket(second);
    const CString fromA = Line(7, 0);
    EXPECT_NE(fromA.Find("Distance from"), -1);
    EXPECT_NE(fromA.Find("::G::A X 3.00 Y 4.00 Z 0.00 Mag. 5.00"), -1) << fromA;

    // B again: still measured from A.
    VXIPMeasurement again = Packet("G", "B", Vector(4, 6, 3));
    // Measuring from the point stored just before would compare B with itself and give a magnitude
    // of 0.00.
    tracker.OnMeasurementPacket(again);
    EXPECT_EQ(Line(7, 0), fromA);

    job.doc.m_bDistanceFromReference = 1;
    job.doc.m_strReferenceGroupName = "Nowhere";
    tracker.OnMeasurementPacket(again);
    EXPECT_EQ(Line(7, 0), CString("Reference group 'Nowhere' not found."));
    // Group G exists from the packets above, so the lookup now gets past the group and fails on
    // the target.
    job.doc.m_strReferenceGroupName = "G";
    job.doc.m_strReferenceTargetName = "Z";
    tracker.OnMeasurementPacket(again);
    EXPECT_EQ(Line(7, 0), CString("Reference target 'G::Z' not found."));
}

TEST_F(MeasuredPointNotices, BarEndsPlaceTheHiddenPointInEitherOrder)
{
    auto* bar = new HiddenPointBar;
    // With A at (0, 0, 0) and B at (10, 0, 0), the tip is A plus 15 along the direction from A to
    // B, so (15, 0, 0), which is 5 beyond B. The ends lie exactly the nominal 10 apart.
    bar->m_dDistanceAB = 10;
    bar->m_dDistanceToC = 15;
    job.doc.m_hiddenPointBars.Add(bar);
    XYZDevice& tracker = job.AddTracker();

    // End A is measured at the origin, end B at 10 along X: the tip lies 15 from A.
    struct Case {
        const char* atOrigin;
        const char* atTen;
        bool tenFirst;
        const char* hidden; // null: none is placed
    };
    // A name is made of the hidden point's name, '$', the bar's index, '_' and the end, where 0 is
    // A and 1 is B. Index 0 is the bar added above. Each row uses its own point name, so that an
    // end stored by an earlier row cannot complete a later pair.
    const Case cases[] = {
        {"p$0_0", "p$0_1", true, "p"},        // B first, then A
        {"q$0_0", "q$0_0", false, nullptr},   // the same end twice
        {"r$0_0", "r$1_1", false, nullptr},   // another bar, which does not exist
        {"s$0_0", "s$0_2", false, nullptr},   // no such end
        {"a$b$0_0", "a$b$0_1", false, "a$b"}, // the last separator counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atOrigin);
        VXIPMeasurement a = Packet("Bar", c.atOrigin, Vector(0, 0, 0));
        VXIPMeasurement b = Packet("Bar", c.atTen, Vector(10, 0, 0));
        tracker.OnMeasurementPacket(c.tenFirst ? b : a);
        tracker.OnMeasurementPacket(c.tenFirst ? a : b);
        const CString name(c.atOrigin);
        // Cutting at the last '$' turns "a$b$0_0" into "a$b"; cutting at the first would give "a".
        Target* point = Find("Bar", name.Left(name.ReverseFind('$')));
        if (!c.hidden) {
            EXPECT_EQ(point, nullptr);
            continue;
        }
        ASSERT_NE(point, nullptr);
        EXPECT_NEAR(point->GetPosition()->Distance(Vector(15, 0, 0)), 0.0, 1e-9);
    }
}

TEST_F(MeasuredPointNotices, WizardsReceiveTheMeasurementsOfTheirInstrumentOnly)
{
    XYZDevice& mine = job.AddTracker();
    XYZDevice& other = job.AddTracker();
    IMeasWrap& wrap = job.doc.GetMeasWrap();
    auto* first = new TwoStepWizard(wrap);
    auto* second = new TwoStepWizard(wrap);
    // Both wizards follow the same instrument, so each of its packets has to reach both, not just
    // the first one in the list.
    first->SetInstrument(mine.GetRef());
    second->SetInstrument(mine.GetRef());
    wrap.Add(first);
    wrap.Add(second);

    VXIPMeasurement plane = Packet("W", "P1", Vector(1, 0, 0));
    mine.OnMeasurementPacket(plane);
    VXIPMeasurement foreign = Packet("W", "X1", Vector(9, 0, 0));
    // If this packet were not held back by instrument, it would show up as an extra sample in the
    // step counts below.
    other.OnMeasurementPacket(foreign);
    EXPECT_FALSE(first->Compute());
    // Only the second wizard moves on, so the same circle packet is filed under step 0 of the
    // first and step 1 of the second. The first ends with two samples in one step, while the
    // second has one in each and can compute.
    second->SetCurrentStep(1);
    VXIPMeasurement circle = Packet("W", "C1", Vector(2, 0, 0));
    mine.OnMeasurementPacket(circle);

    EXPECT_EQ(first->GetSteps().GetAt(0ul)->GetSamples().GetSize(), 2ul);
    EXPECT_EQ(second->GetSteps().GetAt(0ul)->GetSamples().GetSize(), 1ul);
    EXPECT_EQ(second->GetSteps().GetAt(1ul)->GetSamples().GetSize(), 1ul);
    EXPECT_TRUE(second->Compute());
    EXPECT_EQ(first->liveReadings, 2); // a measurement packet carries a live reading too

    VXIPUpdate live = Update(Vector(3, 0, 0));
    // One reading comes from each instrument, but the count rises only from 2 to 3, because the
    // wizard follows just the first of them.
    mine.OnUpdatePacket(live);
    other.OnUpdatePacket(live);
    EXPECT_EQ(first->liveReadings, 3);
    EXPECT_EQ(second->GetSteps().GetAt(0ul)->GetName(), CString("Plane"));

    // Valid steps are 0 and 1. A refused index does not keep the old step: the current step
    // becomes -1.
    EXPECT_FALSE(first->SetCurrentStep(2));
    EXPECT_EQ(first->GetCurrentStep(), -1);
}

TEST_F(MeasuredPointNotices, PendingIndexFollowsRemovals)
{
    IMeasWrap& wrap = job.doc.GetMeasWrap();
    IMeas* wizards[3];
    // The assignment inside the call fills the array through the reference, so wizards[i] also
    // stands at position i of the wrap.
    for (IMeas*& wizard : wizards)
        wrap.Add(wizard = new TwoStepWizard(wrap));
    wizards[2]->MakePending();
    wizards[0]->Close(); // before the pending one
    // The pending wizard stood at 2, and removing position 0 moved it to 1. An index left at 2
    // would point past the two remaining wizards.
    EXPECT_EQ(wrap.GetPending(), 1);
    EXPECT_EQ(wrap.GetAt(1), wizards[2]);
    wizards[2]->Close();
    EXPECT_EQ(wrap.GetPending(), -1);
    EXPECT_EQ(wrap.GetSize(), 1);
    job.doc.DeleteContents(); // another job closes every wizard
    EXPECT_EQ(wrap.GetSize(), 0);
}

TEST_F(MeasuredPointNotices, RemovedControlledInstrumentEndsTheWizard)
{
    XYZDevice& tracker = job.AddTracker();
    IMeasWrap& wrap = job.doc.GetMeasWrap();
    auto* wizard = new TwoStepWizard(wrap);
    wizard->SetInstrument(tracker.GetRef());
    wrap.Add(wizard);
    // The answer has to be queued first, since the box comes up inside RemoveInstrument.
    job.host.AnswerMessageBox(IDOK, "The controlled instrument was removed.");
    job.doc.GetDatabase().RemoveInstrument(tracker.GetRef()); // the job tells the document, which tells the wizards
    EXPECT_EQ(wrap.GetSize(), 0);
}

TEST_F(MeasuredPointNotices, MeasurementDuringAPromptIsHandledAfterIt)
{
    auto* bar = new HiddenPointBar;
    bar->m_dToleranceAB = 0.1; // the ends lie 12 apart: the warning shows
    job.doc.m_hiddenPointBars.Add(bar);
    XYZDevice& tracker = job.AddTracker();
    IMeasWrap& wrap = job.doc.GetMeasWrap();
    auto* wizard = new TwoStepWizard(wrap);
    wizard->SetInstrument(tracker.GetRef());
    wrap.Add(wizard);

    PumpingHost host;
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    host.AnswerMessageBox(IDOK, "AB Distance out of tolerance");
    VXIPMeasurement during = Packet("Bar", "Q1", Vector(5, 5, 5));
    CString seenDuringPrompt;
    // The script captures by reference and runs inside the second end's OnMeasurementPacket call,
    // so the packet it sends is a nested notice.
    host.whileShown = [&] {
        tracker.OnMeasurementPacket(during);
        // Stored at once, told to nobody yet.
        seenDuringPrompt.Format("%lu", wizard->GetSteps().GetAt(0ul)->GetSamples().GetSize());
    };
    VXIPMeasurement a = Packet("Bar", "h$0_0", Vector(0, 0, 0));
    VXIPMeasurement b = Packet("Bar", "h$0_1", Vector(12, 0, 0));
    // One end alone completes no bar, so this packet raises no prompt and gives the wizard its
    // first sample. The next packet completes the pair and opens the box.
    tracker.OnMeasurementPacket(a);
    tracker.OnMeasurementPacket(b);

    EXPECT_EQ(seenDuringPrompt, CString("1")); // the wizard hears of the second end after the prompt
    // The three samples are the two ends and Q1. The hidden point that is placed adds none.
    EXPECT_EQ(wizard->GetSteps().GetAt(0ul)->GetSamples().GetSize(), 3ul);
    EXPECT_EQ(Line(0, 0), CString("Bar::Q1")); // the read-out ends on the later point
    // Confirming the tolerance warning still places the hidden point.
    ASSERT_TRUE(Find("Bar", "h"));
    host.VerifyAllAnswersUsed();
}

} // namespace
