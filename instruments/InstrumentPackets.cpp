// Instrument: the packets of the interface program besides measurements and live readings.
#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"
#include "instruments/dialogs/DMultiMeasure.h"
#include "instruments/dialogs/DLocateInstMeasNominals.h"
#include "instruments/BuildWrapper.h"
#include "instruments/dialogs/StreamAutoMeasDialog.h"
#include "instruments/cluster/DMCF.h"
#include "objects/TargetRef.h"
#include "olmarek/packets/VXIPFlags.h"
#include "olmarek/packets/VXIPInspectObject.h"
#include "olmarek/packets/VXIPMeasGroup.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"

namespace
{

// These numbers are exchanged with the interface program, so both sides must agree on them.
enum FlagCode : LONG { kCouldNotMeasure = 2, kBringToTop = 4, kClusterBarState = 5 };

} // namespace

void Instrument::OnFlagsPacket(const VXIPFlags& flags)
{
    switch (flags.m_code) {
    case kCouldNotMeasure:
        NotifyMeasurementFailed();
        break;
    case kBringToTop:
        if (CTDoc* document = GetDocument())
            document->BringMainWindowToTop();
        break;
    case kClusterBarState: {
        // The answer goes back under the code of the question, with 1 for an open bar and 0 for
        // none.
        VXIPFlags answer;
        answer.m_code = kClusterBarState;
        answer.m_value = IsClusterBarOpen() ? 1 : 0;
        m_quickSock->SendPacket(answer);
        break;
    }
    // Other codes are ignored without an answer.
    default:
        break;
    }
}

// Passes a failed measurement to whatever is waiting for one. The checks are independent, so
// several receivers can be told of the same failure.
void Instrument::NotifyMeasurementFailed()
{
    if (CTDoc* document = GetDocument()) {
        document->GetBuildWrapper().OnMeasurementFailed();
        // The bar is told only when this instrument is the one it is working with; the receivers
        // after it are told whichever instrument failed.
        if (DMCF* bar = document->GetClusterBar(); bar && bar->m_tracker == GetRef())
            bar->OnInterfaceNext();
        if (document->GetMultiMeasure())
            document->GetMultiMeasure()->OnMeasurementFailed();
        if (document->GetStreamAutoMeas())
            document->GetStreamAutoMeas()->OnPointFailed();
    }
    // Outside the document block, so an open locate dialog is told even when the instrument has no
    // document.
    if (m_locateDialog)
        m_locateDialog->OnPointSkipped();
}

void Instrument::OnInspectObject(const VXIPInspectObject& request)
{
    if (CTDoc* document = GetDocument())
        document->BeginInstrumentInspection(GetRef(), request.m_kind);
}

bool Instrument::IsClusterBarOpen() const
{
    CTDoc* document = GetDocument();
    // True for any open bar, whichever instrument it is working with.
    return document && document->GetClusterBar();
}

void Instrument::OnMeasGroupPacket(const VXIPMeasGroup& group)
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    // A packet with the command set only starts the selection in the views; any points it carries
    // are not read.
    if (group.m_command) {
        // The view's "Measure Batch of Points" command.
        ViewHint::SelectionStart start(SelectionMode::InstrumentAutomaticMeasurementMeasureBatchOfPoints, nullptr,
                                       TRUE);
        document->UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
        return;
    }
    // Takes points from inches to job units and applies the instrument's scale. With 25.4 units to
    // the inch and a scale of 1.001, a coordinate of 10 becomes 254.254.
    double factor = document->InchesToUnitsFactor() * m_scaleFactor;
    for (unsigned long i = 0; i < group.m_points.GetSize(); ++i) {
        const VXIPMeasGroupPt& item = *group.m_points.GetAt(i);
        TargetRef point;
        // The scaling comes before the placement, so it works about the instrument's origin and
        // leaves the instrument's position in the job unscaled.
        document->SetOrAddNominalPoint(point, item.m_group, item.m_target, m_placement * (item.m_point * factor));
    }
    // Asked for once after the loop, so a large group does not request an update for each point.
    document->DeferUpdateAll();
}
