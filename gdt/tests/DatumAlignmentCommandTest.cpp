// The "Align" command of the GD&T datums folder and the choice of datums behind it, on a plate
// measured after a known motion.
#include "MeasuredPlate.h"
#include "document/database/items/BranchGDTDatums.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/BestFitOperationWrapper.h"
#include "gdt/DDAConfirmAuto.h"
#include "gdt/DDAManual.h"
#include "gdt/DDAManualSelect.h"
#include "gdt/DatumList.h"
#include "objects/Target.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using platform::UserActions;

class DatumAlignmentCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        moved.SetTranslationRotation(Vector(3.0, -2.0, 1.5), Vector(1.0, -0.5, 2.0));
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    // A datum named `name` on the plane through the origin with the normal, measured by the group.
    DatumBase* AddPlaneDatum(MeasuredPlate& plate, const char* name, const Vector& normal, const BlobRef& group)
    {
        auto* datum = new DatumBase;
        datum->SetName(name);
        auto* feature = new GDTFeaturePlane;
        feature->SetPlane(Vector(0, 0, 0), normal);
        datum->SetFeature(feature);
        datum->GetMeasuredPoints().AddGroup(group);
        plate.collection->GetDatums().Add(datum);
        return datum;
    }
    DatumBase* AddCylinderDatum(MeasuredPlate& plate, const char* name, const BlobRef& group)
    {
        auto* datum = new DatumBase;
        datum->SetName(name);
        datum->SetFeature(plate.BoreFeature(0));
        datum->GetMeasuredPoints().AddGroup(group);
        plate.collection->GetDatums().Add(datum);
        return datum;
    }
    // The point group of the plate's face (A, B or C).
    BlobRef FaceGroup(char face)
    {
        BlobRef group;
        EXPECT_TRUE(doc.FindGroupInActiveCollection(CString("Face") + face, group));
        return group;
    }
    static CString Names(const DatumBucket& bucket)
    {
        return bucket.GetPrimary().GetNamesText() + "|" + bucket.GetSecondary().GetNamesText() + "|" +
               bucket.GetTertiary().GetNamesText();
    }
    CString Choose()
    {
        DatumBucket bucket;
        bucket.GetPrimary().GetPairs().Add(new DatumMaterialPair(DatumRef(), MCM(0)));
        CStringArray messages;
        const bool chosen = doc.ChooseAlignmentDatums(bucket, messages);
        return chosen ? Names(bucket) : (messages.GetSize() ? messages[0] : CString("false"));
    }
    // The "Align" command of the collection's datums folder, the dialog answered with the options.
    void Align(MeasuredPlate& plate, bool quickReport, bool prompt)
    {
        ui.AnswerModal<DDAConfirmAuto>([=](DDAConfirmAuto& dialog) {
            if (quickReport)
                UserActions::Click(dialog, IDC_DA_QUICK_REPORT);
            if (prompt)
                UserActions::Click(dialog, IDC_DA_PROMPT_FOR_OBJECTS);
            UserActions::Click(dialog, IDOK);
        });
        BranchGDTDatums folder(plate.collection);
        folder.Align();
    }
    // Delivers the messages the dialogs posted themselves.
    static void Pump() { platform::EventLoop::Get().PumpWaiting(); }
    // The three levels a datum alignment dialog shows.
    static CString Texts(CWnd& dialog)
    {
        CString primary, secondary, tertiary;
        dialog.GetDlgItemText(int(IDC_DA_PRIMARY), primary);
        dialog.GetDlgItemText(int(IDC_DA_SECONDARY), secondary);
        dialog.GetDlgItemText(int(IDC_DA_TERTIARY), tertiary);
        return primary + "|" + secondary + "|" + tertiary;
    }
    static CListCtrl& List(CWnd& dialog, UINT id)
    {
        return dynamic_cast<CListCtrl&>(UserActions::Control(dialog, int(id)));
    }
    // The row whose first column reads `name`, or -1.
    static int Row(CListCtrl& list, const char* name)
    {
        for (int row = 0; row < list.GetItemCount(); ++row)
            if (list.GetItemText(row, 0) == name)
                return row;
        return -1;
    }
    // The datum list as "name:selection" entries, checked rows marked with "*".
    static CString DatumRows(CWnd& dialog)
    {
        CListCtrl& list = List(dialog, IDC_DA_DATUM_LIST);
        CString rows;
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows += list.GetItemText(row, 0) + ":" + list.GetItemText(row, 1) + (list.GetCheck(row) ? "* " : " ");
        return rows;
    }
    // The operator clicks the datum's check box; the level dialog, when it comes, is answered by the
    // queued script.
    static void ToggleDatum(CWnd& dialog, const char* name)
    {
        CListCtrl& list = List(dialog, IDC_DA_DATUM_LIST);
        const int row = Row(list, name);
        ASSERT_GE(row, 0) << name;
        list.ToggleCheckByOperator(row);
        Pump();
    }
    void AnswerLevel(int radio)
    {
        ui.AnswerModal<DDAManualSelect>([radio](DDAManualSelect& dialog) {
            EXPECT_EQ(dialog.IsDlgButtonChecked(int(IDC_DA_LEVEL_NONE)), UINT(BST_CHECKED));
            if (radio) {
                UserActions::Click(dialog, radio);
                UserActions::Click(dialog, IDOK);
            } else {
                UserActions::Click(dialog, IDCANCEL);
            }
        });
    }

    // Where the measured points of the group are now.
    std::vector<Vector> Positions(const BlobRef& group)
    {
        std::vector<Vector> at;
        auto* container = dynamic_cast<Container*>(doc.GetDatabase().GetBlob(group));
        for (unsigned long i = 0; i < container->GetTargets().GetSize(); ++i)
            at.push_back(*container->GetTargets().GetAt(i)->GetPosition());
        return at;
    }

    CTDoc doc;
    Transform moved;
    platform::testing::ScriptedUi ui;
};

TEST_F(DatumAlignmentCommand, TheAutomaticChoiceTakesTheMostMeasuredDatumsWithParallelPlanesOnce)
{
    MeasuredPlate plate(doc, moved);
    plate.AddDatum("A");
    plate.AddDatum("B");
    EXPECT_EQ(Choose(), CString("Insufficient # of measured datums for alignment."));

    plate.AddDatum("C");
    EXPECT_EQ(Choose(), CString("A|B|C"));

    // A bore (16 points) outranks the faces (9 each); a face plane opposite to A is A again.
    AddCylinderDatum(plate, "D", plate.bores[1]);
    AddPlaneDatum(plate, "E", Vector(0, 0, -1), FaceGroup('A'));
    EXPECT_EQ(Choose(), CString("D|A|B"));
}

TEST_F(DatumAlignmentCommand, ParallelTestHasAnAngularToleranceAndTwoPointsAreNoCandidate)
{
    MeasuredPlate plate(doc, moved);
    const double tilt = 0.01 * M_PI / 180.0;
    const struct {
        Vector normal;
        const char* chosen;
    } cases[] = {
        {Vector(0, 0, 1), "A|B|C"},                                  // exactly A's normal
        {Vector(0, std::sin(1e-12), -std::cos(1e-12)), "A|B|C"},     // A's opposite, rounding apart
        {Vector(0, std::sin(tilt), std::cos(tilt)), "A|E|C"},        // a hundredth of a degree off
    };
    for (const auto& c : cases) {
        plate.collection->GetDatums().DeleteAll();
        plate.AddDatum("A");
        AddPlaneDatum(plate, "E", c.normal, FaceGroup('A'));
        plate.AddDatum("B");
        plate.AddDatum("C");
        EXPECT_EQ(Choose(), CString(c.chosen)) << c.chosen;
    }

    // A group of two points makes no candidate.
    plate.collection->GetDatums().DeleteAll();
    auto* pair = new Container;
    pair->SetName("Pair");
    pair->AddTarget(Vector(1, 1, 0), "P1", 0.0);
    pair->AddTarget(Vector(2, 1, 0), "P2", 0.0);
    plate.collection->GetBlobs().Add(pair);
    plate.AddDatum("A");
    plate.AddDatum("B");
    AddPlaneDatum(plate, "P", Vector(1, 0, 0), pair->GetRef());
    EXPECT_EQ(Choose(), CString("Insufficient # of measured datums for alignment."));
}

TEST_F(DatumAlignmentCommand, TertiaryIsTheSquarestPlaneUnlessANonPlaneComesFirst)
{
    MeasuredPlate plate(doc, moved);
    plate.AddDatum("A");
    plate.AddDatum("B");
    // A plane 30 degrees off C, then C itself: C is squarer to A and B.
    AddPlaneDatum(plate, "G", Vector(-std::cos(M_PI / 6), std::sin(M_PI / 6), 0), FaceGroup('C'));
    plate.AddDatum("C");
    EXPECT_EQ(Choose(), CString("A|B|C"));

    // A cylinder listed before the planes (same point count) is the tertiary datum.
    plate.collection->GetDatums().DeleteAll();
    plate.AddDatum("A");
    plate.AddDatum("B");
    AddCylinderDatum(plate, "H", FaceGroup('C'));
    plate.AddDatum("C");
    EXPECT_EQ(Choose(), CString("A|B|H"));
}

TEST_F(DatumAlignmentCommand, AFeatureCheckNamingThreeDatumsIsTakenAsItIs)
{
    MeasuredPlate plate(doc, moved);
    DatumBase* a = plate.AddDatum("A");
    DatumBase* b = plate.AddDatum("B");
    DatumBase* c = plate.AddDatum("C");
    AddCylinderDatum(plate, "D", plate.bores[0]);
    plate.AddPositionCheck("Two", 0.1, {a, b});
    EXPECT_EQ(Choose(), CString("D|A|B"));
    plate.AddPositionCheck("Three", 0.1, {c, b, a});
    EXPECT_EQ(Choose(), CString("C|B|A"));
}

TEST_F(DatumAlignmentCommand, AlignMovesThePickedObjectsOnceByTheFit)
{
    MeasuredPlate plate(doc, moved);
    plate.AddDatum("A");
    plate.AddDatum("B");
    plate.AddDatum("C");
    const BlobRef bore = plate.bores[3];
    const std::vector<Vector> before = Positions(bore);

    // No instrument measured the datums: the operator is asked what to move.
    Align(plate, false, false);
    ASSERT_NE(doc.GetDatumAlignmentCheck(), nullptr);
    EXPECT_EQ(doc.GetObjectsToMove().GetSize(), 0u);

    // The objects step of the selection picked the bore three times.
    for (int i = 0; i < 3; ++i)
        doc.m_pSelection->firstStagePicks.Add(new BlobRef(bore));
    doc.ApplyDatumAlignment();

    const std::vector<Vector> after = Positions(bore);
    ASSERT_EQ(after.size(), before.size());
    const Transform back = moved.GetInverse();
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_NEAR((after[i] - back * before[i]).Length(), 0.0, 1e-6) << i;
    const BestFitOperationWrapper& record = doc.GetBestFitOperation();
    EXPECT_EQ(record.m_objects.GetSize(), 1u);
    EXPECT_EQ(record.m_objectsMoved, 1);
    EXPECT_EQ(doc.GetDatumAlignmentCheck(), nullptr);
    EXPECT_EQ(doc.m_pSelection->firstStagePicks.GetSize(), 0u);
    EXPECT_EQ(doc.GetJobLog().GetEntry(doc.GetJobLog().GetCount() - 1).GetTitle(),
              CString("GD&T Datum Alignment Performed"));
}

TEST_F(DatumAlignmentCommand, CancelFailureAndNothingPickedAreTold)
{
    MeasuredPlate plate(doc, moved);
    plate.AddDatum("A");
    plate.AddDatum("B");
    plate.AddDatum("C");
    BranchGDTDatums folder(plate.collection);

    ui.AnswerModal<DDAConfirmAuto>([](DDAConfirmAuto& dialog) { UserActions::Click(dialog, IDCANCEL); });
    ui.AnswerMessageBox(IDOK, "Datum Alignment Cancelled by User");
    folder.Align();
    EXPECT_EQ(doc.GetDatumAlignmentCheck(), nullptr);

    // A alone is chosen by no one: the manual choice opens at once; "Choose For Me..." goes back to
    // the empty automatic choice, which the fit refuses.
    plate.collection->GetDatums().DeleteAll();
    plate.AddDatum("A");
    bool confirmShownAgain = false;
    CString shownTexts;
    ui.AnswerModal<DDAConfirmAuto>([&](DDAConfirmAuto& dialog) {
        Pump();
        confirmShownAgain = dialog.IsWindowVisible() != FALSE;
        shownTexts = Texts(dialog);
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerModal<DDAManual>([](DDAManual& dialog) {
        Pump();
        UserActions::Click(dialog, IDC_DA_CHOOSE_FOR_ME);
    });
    ui.AnswerMessageBox(IDOK, "Unable to perform GD&T alignment.\n\nNo datum features available for alignment");
    folder.Align();
    EXPECT_TRUE(confirmShownAgain);
    EXPECT_EQ(shownTexts, CString("||"));

    plate.AddDatum("B");
    plate.AddDatum("C");
    Align(plate, false, true);
    ASSERT_NE(doc.GetDatumAlignmentCheck(), nullptr);
    ui.AnswerMessageBox(IDOK, "Nothing was selected to move; no alignment performed.");
    doc.ApplyDatumAlignment();
    // The fit stays for the next try.
    EXPECT_NE(doc.GetDatumAlignmentCheck(), nullptr);
}

TEST_F(DatumAlignmentCommand, TheManualChoiceTakesAChecksDatumsAndLevelsSetByHand)
{
    MeasuredPlate plate(doc, moved);
    DatumBase* a = plate.AddDatum("A");
    DatumBase* b = plate.AddDatum("B");
    DatumBase* c = plate.AddDatum("C");
    AddCylinderDatum(plate, "D", plate.bores[1]);
    plate.AddPositionCheck("Three", 0.1, {c, b, a});
    plate.AddPositionCheck("None", 0.1, {});

    CString checkRows, afterCheck, afterHand, datumRows, tips;
    ui.AnswerModal<DDAConfirmAuto>([&](DDAConfirmAuto& dialog) {
        EXPECT_EQ(Texts(dialog), CString("C|B|A")); // the check naming three datums
        UserActions::Click(dialog, IDC_DA_LET_ME_CHOOSE);
    });
    ui.AnswerModal<DDAManual>([&](DDAManual& dialog) {
        Pump();
        // Only checks that name datums are listed, one collection: plain names.
        CListCtrl& checks = List(dialog, IDC_DA_CHECK_LIST);
        ASSERT_EQ(checks.GetItemCount(), 1);
        checkRows = checks.GetItemText(0, 0) + ":" + checks.GetItemText(0, 1) + checks.GetItemText(0, 2) +
                    checks.GetItemText(0, 3);
        checks.ClickByOperator(0);
        Pump();
        afterCheck = Texts(dialog);
        datumRows = DatumRows(dialog);
        // The datum list shows its cells' texts as tool tips; the check list has none.
        tips = List(dialog, IDC_DA_DATUM_LIST).GetToolTipText(0, 0) + "|" + checks.GetToolTipText(0, 0);

        ToggleDatum(dialog, "A"); // cleared: out of the tertiary level
        ToggleDatum(dialog, "A"); // checked: made primary, appended to C
        const CString appended = Texts(dialog);
        EXPECT_EQ(appended, CString("C-A|B|"));
        ToggleDatum(dialog, "C"); // cleared
        ToggleDatum(dialog, "C"); // checked: tertiary
        ToggleDatum(dialog, "D"); // checked, level dialog cancelled: nothing assigned, box cleared again
        ToggleDatum(dialog, "D"); // checked, "None": nothing assigned, box cleared
        afterHand = Texts(dialog) + " " + DatumRows(dialog);
        UserActions::Click(dialog, IDC_DA_PROMPT_FOR_OBJECTS);
        UserActions::Click(dialog, IDOK);
    });
    AnswerLevel(IDC_DA_PRIMARY);
    AnswerLevel(IDC_DA_TERTIARY);
    AnswerLevel(0);
    AnswerLevel(IDC_DA_LEVEL_NONE);
    BranchGDTDatums(plate.collection).Align();

    EXPECT_EQ(checkRows, CString("Three:CBA"));
    EXPECT_EQ(afterCheck, CString("C|B|A"));
    EXPECT_EQ(tips, CString("A|"));
    EXPECT_EQ(datumRows, CString("A:Tertiary* B:Secondary* C:Primary* D: "));
    EXPECT_EQ(afterHand, CString("A|B|C A:Primary* B:Secondary* C:Tertiary* D: "));
    // The hand-made choice reached the fit, with the option set in the manual dialog.
    ASSERT_NE(doc.GetDatumAlignmentCheck(), nullptr);
    EXPECT_EQ(Names(doc.GetDatumAlignmentCheck()->GetDatums()), CString("A|B|C"));
    EXPECT_EQ(doc.m_alignmentPromptForMoves, 1);
}

TEST_F(DatumAlignmentCommand, ChooseForMeKeepsTheAutomaticChoiceAndCancelCancels)
{
    MeasuredPlate plate(doc, moved);
    DatumBase* a = plate.AddDatum("A");
    DatumBase* b = plate.AddDatum("B");
    DatumBase* c = plate.AddDatum("C");
    plate.AddPositionCheck("Three", 0.1, {c, b, a});
    BranchGDTDatums folder(plate.collection);

    // The datums changed by hand, then "Choose For Me...": the confirmation comes back with the
    // automatic choice and the option set in the manual dialog, and OK aligns on the automatic choice.
    ui.AnswerModal<DDAConfirmAuto>([](DDAConfirmAuto& dialog) {
        UserActions::Click(dialog, IDC_DA_LET_ME_CHOOSE);
        EXPECT_EQ(dialog.IsDlgButtonChecked(int(IDC_DA_QUICK_REPORT)), UINT(BST_CHECKED));
        EXPECT_EQ(Texts(dialog), CString("C|B|A"));
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerModal<DDAManual>([](DDAManual& dialog) {
        Pump();
        ToggleDatum(dialog, "C"); // cleared from the working choice only
        EXPECT_EQ(Texts(dialog), CString("|B|A"));
        UserActions::Click(dialog, IDC_DA_QUICK_REPORT);
        UserActions::Click(dialog, IDC_DA_CHOOSE_FOR_ME);
    });
    folder.Align();
    ASSERT_NE(doc.GetDatumAlignmentCheck(), nullptr);
    EXPECT_EQ(Names(doc.GetDatumAlignmentCheck()->GetDatums()), CString("C|B|A"));
    EXPECT_EQ(doc.m_alignmentQuickReport, 1);

    // Cancel in the manual dialog cancels the alignment.
    ui.AnswerModal<DDAConfirmAuto>([](DDAConfirmAuto& dialog) { UserActions::Click(dialog, IDC_DA_LET_ME_CHOOSE); });
    ui.AnswerModal<DDAManual>([](DDAManual& dialog) { UserActions::Click(dialog, IDCANCEL); });
    ui.AnswerMessageBox(IDOK, "Datum Alignment Cancelled by User");
    folder.Align();

    // The dialogs leave the precedence to the document: a secondary without a primary is refused.
    ui.AnswerModal<DDAConfirmAuto>([](DDAConfirmAuto& dialog) { UserActions::Click(dialog, IDC_DA_LET_ME_CHOOSE); });
    ui.AnswerModal<DDAManual>([](DDAManual& dialog) {
        ToggleDatum(dialog, "C");
        EXPECT_EQ(Texts(dialog), CString("|B|A"));
        UserActions::Click(dialog, IDOK);
    });
    ui.AnswerMessageBox(IDOK, "Secondary Datums require Primary Datums");
    folder.Align();
}

TEST_F(DatumAlignmentCommand, ACheckPickedByHandBringsItsMaterialConditions)
{
    MeasuredPlate plate(doc, moved);
    DatumBase* a = plate.AddDatum("A");
    DatumBase* d = AddCylinderDatum(plate, "D", plate.bores[1]);
    GDTCheckBase* check = plate.AddPositionCheck("Modified", 0.1, {a, d});
    check->GetDatums().GetSecondary().GetPairs().GetAt(0)->SetModifier(MCM(1));

    DatumBucket chosen;
    DDAManual manual(chosen, nullptr);
    ui.AnswerModal<DDAManual>([](DDAManual& dialog) {
        List(dialog, IDC_DA_CHECK_LIST).ClickByOperator(0);
        Pump();
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_EQ(manual.DoModal(), IDOK);
    EXPECT_EQ(Names(chosen), CString("A|D|"));
    EXPECT_EQ(chosen.GetSecondary().GetPairs().GetAt(0)->GetModifier().GetKind(), 1);
}

} // namespace
