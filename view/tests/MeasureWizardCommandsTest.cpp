// The Instruments > Measure commands start their picks; the three-plane corner opens its wizard and
// dialog as soon as its instrument is known.
#include "instruments/Instrument.h"
#include "instruments/wizards/IMeasDialogs.h"
#include "document/selection/SelectionWrapper.h"
#include "controls/grid/DIMeasMultiStep.h"
#include "controls/grid/DIMeasSingleList.h"
#include "instruments/wizards/IMeas3PlanePoint.h"
#include "instruments/wizards/IMeasSingleList.h"
#include "instruments/wizards/IMeasWrap.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{

// Follows the measure commands from the instrument pick to the wizard held by the document's
// IMeasWrap and the modeless dialog that belongs to it. With two instruments a command waits at
// step 0; with one, the three-plane command goes straight on to its wizard. Wizard and dialog live
// together: when the window goes, the wrap is expected to be empty again, also when the window
// never came up properly. The object deviations command differs in that its wizard opens only when
// the selection is finished with at least one object.
TEST(MeasureWizardCommands, EachCommandStartsItsInstrumentPick)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    job.AddInstrument(Vector(0, 0, 0));
    job.AddInstrument(Vector(10, 0, 0));
    for (auto [command, mode] :
         {std::pair{ID_INSTRUMENT_MEASURE_3_PLANE_POINT, SelectionMode::IMeasWrapInstrumentMeasure3PlanePoint},
          std::pair{ID_INSTRUMENT_MEASURE_PIN, SelectionMode::IMeasWrapInstrumentMeasurePin},
          std::pair{ID_INSTRUMENT_MEASURE_HOLE, SelectionMode::IMeasWrapInstrumentMeasurePin219},
          std::pair{ID_INSTRUMENT_MEASURE_SQUARE_SLOT, SelectionMode::IMeasWrapInstrumentMeasureSquareSlot},
          std::pair{ID_INSTRUMENT_MEASURE_ROUNDED_SLOT, SelectionMode::IMeasWrapInstrumentMeasureRoundedSlot},
          std::pair{ID_INSTRUMENT_MEASURE_2PT_PIN_HOLE, SelectionMode::IMeasWrapInstrumentMeasure2PtPinHoleCenter},
          std::pair{ID_INSTRUMENT_MEASURE_OBJECT_DEVIATIONS,
                    SelectionMode::IMeasWrapInstrumentMeasureObjectDeviations}}) {
        job.view.SendMessage(WM_COMMAND, command, 0);
        EXPECT_EQ(job.document.m_pSelection->mode, mode) << command;
        EXPECT_EQ(job.document.m_pSelection->step, 0) << command;
    }
    // Starting a pick must not create a wizard: after all the commands the wrap is still empty.
    EXPECT_EQ(job.document.GetMeasWrap().GetSize(), 0);
}

// Nothing is picked here: the job's single instrument is taken by the command itself, so the
// wizard exists as soon as SendMessage returns.
TEST(MeasureWizardCommands, TheCornerWizardOpensOnTheOnlyInstrumentAndClosesWithItsDialog)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    Instrument& instrument = job.AddInstrument(Vector(0, 0, 0));
    job.view.SendMessage(WM_COMMAND, ID_INSTRUMENT_MEASURE_3_PLANE_POINT, 0);
    IMeasWrap& wrap = job.document.GetMeasWrap();
    ASSERT_EQ(wrap.GetSize(), 1);
    auto* wizard = dynamic_cast<IMeas3PlanePoint*>(wrap.GetAt(0));
    ASSERT_TRUE(wizard);
    EXPECT_EQ(wizard->GetControlledInstrument(), instrument.GetRef());
    CDialog* dialog = wizard->GetTracker().GetDlg();
    ASSERT_TRUE(dialog && dialog->IsWindowVisible());
    CString caption;
    dialog->GetWindowText(caption);
    // Find gives -1 when the text is absent; whatever stands before the dash is left unchecked.
    EXPECT_NE(caption.Find(" - 3 Plane Point Measurement"), -1) << caption;
    auto* multiStep = dynamic_cast<DIMeasMultiStep*>(dialog);
    ASSERT_TRUE(multiStep);
    EXPECT_EQ(multiStep->GetGrid().GetRowCount(), 5u); // three steps, an empty row, no nominal

    // The wizard goes with the window, so the pointers to it and to its dialog are not used past
    // this line; the wrap belongs to the document and stays valid.
    dialog->DestroyWindow();
    EXPECT_EQ(wrap.GetSize(), 0);
}

// Dialogs whose window goes again while it is made: a plain one, and a wizard's own dialog, which
// takes its wizard and itself with its window.
class VanishingDialog : public CDialog
{
public:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        DestroyWindow();
        return FALSE;
    }
};

class VanishingWizardDialog : public DIMeasMultiStep
{
public:
    using DIMeasMultiStep::DIMeasMultiStep;
    // The base class sets the dialog up first, so the window disappears from a complete dialog.
    // DestroyWindow takes the object with it, so nothing after it may touch a member; returning a
    // constant is all that is left.
    BOOL OnInitDialog() override
    {
        DIMeasMultiStep::OnInitDialog();
        DestroyWindow();
        return FALSE;
    }
};

// Tries three ways to end up without a window: no dialog at all, a plain dialog that knows nothing
// of the wizard, and the wizard's own dialog, which removes the wizard while the wizard is still
// being opened.
TEST(MeasureWizardCommands, AWizardWhoseDialogCannotBeMadeDoesNotStayOpen)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    const InstrumentRef instrument = job.AddInstrument(Vector(0, 0, 0)).GetRef();
    IMeasWrap& wrap = job.document.GetMeasWrap();
    for (IMeasMultiStepDialog::Maker maker :
         {IMeasMultiStepDialog::Maker([](ModelessDialogTracker*, IMeasMultiStep*) -> CDialog* { return nullptr; }),
          IMeasMultiStepDialog::Maker([](ModelessDialogTracker*, IMeasMultiStep*) -> CDialog* {
              return new VanishingDialog;
          }),
          IMeasMultiStepDialog::Maker([](ModelessDialogTracker* tracker, IMeasMultiStep* wizard) -> CDialog* {
              return new VanishingWizardDialog(tracker, wizard);
          })}) {
        // The maker is registered for the whole class, not for this job, so it stays in force
        // until another one replaces it.
        IMeasMultiStepDialog::RegisterMaker(maker);
        job.view.SendMessage(WM_COMMAND, ID_INSTRUMENT_MEASURE_3_PLANE_POINT, 0);
        EXPECT_EQ(wrap.GetSize(), 0) << "no wizard takes samples without its window";
        // The same start without the menu, where the failure is also visible in the return value.
        EXPECT_FALSE(wrap.StartThreePlanePoint(instrument));
        EXPECT_EQ(wrap.GetSize(), 0);
    }
    // Registers a working maker again, or later tests in this process would get the vanishing
    // dialog. The loop uses only EXPECT, so a failed check there still reaches this line.
    IMeasMultiStepDialog::RegisterMaker([](ModelessDialogTracker* tracker, IMeasMultiStep* wizard) -> CDialog* {
        return new DIMeasMultiStep(tracker, wizard);
    });
    // The failed attempts must not keep a later one from opening.
    job.view.SendMessage(WM_COMMAND, ID_INSTRUMENT_MEASURE_3_PLANE_POINT, 0);
    ASSERT_EQ(wrap.GetSize(), 1);
    auto* opened = dynamic_cast<IMeas3PlanePoint*>(wrap.GetAt(0));
    ASSERT_TRUE(opened && opened->GetTracker().GetDlg());
    opened->GetTracker().GetDlg()->DestroyWindow();
    EXPECT_EQ(wrap.GetSize(), 0);
}

TEST(MeasureWizardCommands, PickNominalMakesTheWizardPendingAndTheViewSelectsAPoint)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    job.AddInstrument(Vector(0, 0, 0));
    job.view.SendMessage(WM_COMMAND, ID_INSTRUMENT_MEASURE_3_PLANE_POINT, 0);
    IMeasWrap& wrap = job.document.GetMeasWrap();
    ASSERT_EQ(wrap.GetSize(), 1);
    auto* wizard = dynamic_cast<IMeas3PlanePoint*>(wrap.GetAt(0));
    ASSERT_TRUE(wizard);
    CDialog* dialog = wizard->GetTracker().GetDlg();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_PICK_NOMINAL));
    // Zero is the position of the only wizard in the wrap, the index it was fetched with above.
    EXPECT_EQ(wrap.GetPending(), 0);
    EXPECT_EQ(job.document.m_pSelection->mode, SelectionMode::IMeasWrapSelectPoint);
    EXPECT_EQ(job.document.m_pSelection->step, 0);
    EXPECT_EQ(job.document.m_pSelection->GetSelectedCount(), 0) << "no preselection";
    dialog->DestroyWindow();
}

TEST(MeasureWizardCommands, ObjectDeviationsOpensThePointToObjectsWizardOnTheObjectsPickedAfterTheInstrument)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    Instrument& instrument = job.AddInstrument(Vector(0, 0, 0));
    // With a second instrument the command does not pick one by itself, so the test sets pick 0.
    job.AddInstrument(Vector(10, 0, 0));
    const BlobRef first = job.AddSegment("First", Vector(0, 0, 0), Vector(10, 0, 0)).GetRef();
    const BlobRef second = job.AddSegment("Second", Vector(0, 5, 0), Vector(10, 5, 0)).GetRef();
    IMeasWrap& wrap = job.document.GetMeasWrap();

    // Only the instrument: the operator is told and nothing opens.
    job.view.SendMessage(WM_COMMAND, ID_INSTRUMENT_MEASURE_OBJECT_DEVIATIONS, 0);
    // Pick 0 is the instrument and the objects follow from 1, so this selection holds no object.
    job.Selection().SetSelectedRefAt(0, instrument.GetRef());
    host.AnswerMessageBox(IDOK, "You must select at least 1 object");
    job.view.FinishSelection();
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(wrap.GetSize(), 0);

    job.view.SendMessage(WM_COMMAND, ID_INSTRUMENT_MEASURE_OBJECT_DEVIATIONS, 0);
    job.Selection().SetSelectedRefAt(0, instrument.GetRef());
    // Picked against the order of creation, so that the checks below can tell pick order from job
    // order.
    job.Selection().SetSelectedRefAt(1, second);
    job.Selection().SetSelectedRefAt(2, first);
    job.view.FinishSelection();
    ASSERT_EQ(wrap.GetSize(), 1);
    auto* wizard = dynamic_cast<IMeasSingleList*>(wrap.GetAt(0));
    ASSERT_TRUE(wizard);
    EXPECT_EQ(wizard->GetControlledInstrument(), instrument.GetRef());
    // Three picks less the instrument leave two objects.
    ASSERT_EQ(wizard->GetObjects().GetSize(), 2ul);
    EXPECT_EQ(*wizard->GetObjects().GetAt(0ul), second); // in pick order
    EXPECT_EQ(*wizard->GetObjects().GetAt(1ul), first);
    auto* dialog = dynamic_cast<DIMeasSingleList*>(wizard->GetTracker().GetDlg());
    ASSERT_TRUE(dialog && dialog->IsWindowVisible());
    CString caption;
    dialog->GetWindowText(caption);
    EXPECT_EQ(caption, CString("Point To Objects Measurement"));

    // Closes through the Cancel button this time, which must empty the wrap just as destroying the
    // window does.
    platform::UserActions::Click(*dialog, IDCANCEL);
    EXPECT_EQ(wrap.GetSize(), 0);
}

} // namespace
