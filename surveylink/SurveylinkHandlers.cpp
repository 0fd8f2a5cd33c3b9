// Surveylink: the handlers of the main program's packets.
#include "olmarek/StringHelper.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPGroupTarget.h"
#include "olmarek/packets/VXIPHitMeasureButton.h"
#include "olmarek/packets/VXIPSignOn.h"
#include "surveylink/CSurveylinkDlg.h"
#include "surveylink/Surveylink.h"

bool Surveylink::SetMeasurementMode(const CString& mode)
{
    // The stored mode takes effect at the next press of the measure button; an unknown mode leaves
    // it as it was.
    if (StringHelper::NameCompare(mode, "updates"))
        streamMode = true;
    else if (StringHelper::NameCompare(mode, "measurement"))
        streamMode = false;
    else
        return false;
    return true;
}

bool Surveylink::ExecuteCommand(const CString& command)
{
    CSurveylinkDlg* dialog = MainDialog();
    if (!dialog)
        return false;
    if (command == "Measure 3D") {
        // True tells that the command was known and handed on, not that a measurement succeeded.
        dialog->Guarded([dialog] { dialog->Measure3D(); });
        return true;
    }
    if (command == "Measure 6D") {
        dialog->Guarded([dialog] { dialog->Measure6D(); });
        return true;
    }
    // Text other than the two commands is taken as a name to listen to.
    return dialog->ListenByName(command);
}

void Surveylink::OnVXIPGroupTarget(VXIPGroupTarget& packet)
{
    if (CSurveylinkDlg* dialog = MainDialog())
        dialog->ShowNames(packet.m_collection, packet.m_group, packet.m_target);
}

void Surveylink::OnVXIPHitMeasureButton(VXIPHitMeasureButton& packet)
{
    // A release (a wait that ended, a stopped wizard) only stops what runs: it is no press.
    if (packet.m_value == 0) {
        if (CSurveylinkDlg* dialog = MainDialog())
            dialog->GetFrames().StopAll();
        // Returning here skips OnMeasurementDone, so a release reports nothing to the main
        // program.
        return;
    }
    if (CSurveylinkDlg* dialog = MainDialog()) {
        // A press has one of three effects: with a frame active it only stops, otherwise it
        // toggles the 6D stream in stream mode or takes a 3D measurement. The report below follows
        // each of them, and also a press without a dialog.
        if (dialog->IsAnyFrameActive()) {
            dialog->GetFrames().StopAll();
            Delay(0.1, 0);
        } else if (streamMode) {
            dialog->GetFrames().StopAll();
            dialog->ToggleStream6D();
        } else {
            dialog->Guarded([dialog] { dialog->Measure3D(); });
        }
    }
    OnMeasurementDone(MPResult::kSuccessful);
}

void Surveylink::OnVXIPSignOn(VXIPSignOn& packet)
{
    // Kept even when there is no dialog to show it.
    m_instrumentIndex = packet.m_instrumentIndex;
    if (CSurveylinkDlg* dialog = MainDialog())
        dialog->ShowInstrumentIndex(m_instrumentIndex);
}
