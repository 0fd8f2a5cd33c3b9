// What a job needs after it was read and before the program uses it: instruments that can be
// reached by their interface programs, the display geometry of every object, a working frame that
// resolves, and the job-wide lists completed where older files lack entries.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/CollectionInstruments.h"
#include "document/ProgramRights.h"
#include "document/ProgramServices.h"
#include "instruments/Instrument.h"
#include "instruments/devices/xyz/XYZNetworkDevice.h"
#include "instruments/ScaleBarType.h"
#include "instruments/ScaleBarWrapper.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Vector2D.h"
#include "platform/ui/CWinApp.h"

void CTDoc::RecallInstruments()
{
    if (ProgramServices* program = ProgramServices::Get()) {
        program->SetTransformCoordinates(m_nJobTransformCoordinates);
        program->SetTransformRotation(m_nJobTransformRotation);
    }
    // Old jobs kept a network's elements on a plain XYZ device.
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c)
        XYZNetworkDevice::ConvertLegacyDevices(m_pCollections->GetAt(c)->GetInstruments());
    // An incoming job is only read from: it neither listens nor draws. Without the right to measure
    // the instruments are not linked.
    const bool linked = m_instrumentLinksPermitted && HasRight(SecurityRight::Measure);
    for (unsigned long c = 0; c < m_pCollections->GetSize() && !IsIncomingJob(); ++c) {
        Collection* collection = m_pCollections->GetAt(c);
        CollectionInstruments& instruments = collection->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize() && linked; ++i)
            instruments.GetAt(i)->CreateListeningSocket();
        CollectionBlobs& objects = collection->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            objects.GetAt(i)->UpdateGeometry();
    }
    if (m_pCollections->GetSize() == 0)
        m_pCollections->CreateDefaultCollection();
    RecallWorkingFrame();
    RecallWatchTextBoxes();
    if (m_pScaleBars->m_types.GetSize() == 0)
        m_pScaleBars->m_types.Add(new ScaleBarType);
    if (m_gridOptions.GetSize() != 5)
        AddDefaultGridOptions();
    if (m_presetViews.GetSize() == 0)
        CreatePresetViews();
}

// A working frame that does not resolve is replaced by a new WORLD frame, and the operator is told.
void CTDoc::RecallWorkingFrame()
{
    const char* problem = nullptr;
    if (!m_pCollections->IsValidBlobRef(m_workingFrameRef))
        problem = "Working frame reference invalid!  New WORLD frame created and made working. Possible file "
                  "corruption?";
    else if (!ApplyWorkingFrame(m_workingFrameRef))
        problem = "Working frame object invalid!  New WORLD frame created and made working.  Possible file "
                  "corruption?";
    if (!problem)
        return;
    BlobRef world;
    AddNamedFrame(world, Transform(), "WORLD");
    ApplyWorkingFrame(world);
    const CString message = BKWLang.Get(problem);
    AddLogEntry(message, LogEntry::eDataChange);
    AfxMessageBox(message, MB_OK);
}

// Jobs from before the last two watch windows existed get them.
void CTDoc::RecallWatchTextBoxes()
{
    if (m_textBoxes.GetSize() == 0)
        CreateDefaultWatchWindows();
    if (m_textBoxes.GetSize() == 6)
        AddWatchTextBox("Error Sensitivity", Vector2D{0.3, 0.7}, Vector2D{0.5, 0.9}, 4);
    if (m_textBoxes.GetSize() < 8)
        AddWatchTextBox("Distance Bet. Last 2 Points", Vector2D{0.002364, 0.681481}, Vector2D{0.985816, 0.759259},
                        1);
}
