// What a job needs after it was read and before the program uses it: instruments that can be
// reached by their interface programs, the display geometry of every object, a working frame that
// resolves, and the job-wide lists completed where older files lack entries.
#include "document/CTDoc.h"

#include "document/ProgramRights.h"
#include "document/ProgramServices.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/CollectionFolder.h"
#include "document/display/WorkingColorWrapper.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentType.h"
#include "instruments/Measurement.h"
#include "instruments/ScaleBarType.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/devices/arm/CMM.h"
#include "instruments/devices/arm/CMMShot.h"
#include "instruments/devices/xyz/CameraXYZNetworkDevice.h"
#include "instruments/devices/xyz/UncertXyzNetworkShot.h"
#include "instruments/devices/xyz/XYZNetworkDevice.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/Vector2D.h"
#include "platform/core/Exceptions.h"
#include "platform/paths/AppFolders.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"

#include <memory>

namespace
{
constexpr WORD kNetworkTypeCode = 28;
constexpr WORD kCameraNetworkTypeCode = 2;

// The instrument that takes an old instrument's place, or null when it stays. Old jobs stored networks
// under the network and camera type codes as plain XYZ devices, as other instrument kinds, or (camera
// networks) as plain network devices. A plain device of any other code that kept a network's elements
// becomes a network device too, so that its elements are not lost.
Instrument* Replacement(CTDoc& document, Instrument& instrument)
{
    const WORD code = instrument.GetTypeCode();
    const bool xyz = instrument.IsKindOf(RUNTIME_CLASS(XYZDevice));
    const bool network = instrument.IsKindOf(RUNTIME_CLASS(XYZNetworkDevice));
    if (code == kNetworkTypeCode) {
        if (!xyz)
            return XYZNetworkDevice::FromOtherInstrument(instrument);
        return network ? nullptr : document.ConvertToNetworkDevice(&instrument);
    }
    if (code == kCameraNetworkTypeCode) {
        if (instrument.IsKindOf(RUNTIME_CLASS(CameraXYZNetworkDevice)))
            return nullptr;
        if (network) {
            auto* camera = new CameraXYZNetworkDevice;
            camera->TakeOver(static_cast<XYZNetworkDevice&>(instrument));
            return camera;
        }
        return document.ConvertToNetworkDevice(&instrument);
    }
    auto* device = DYNAMIC_DOWNCAST(XYZDevice, &instrument);
    if (device && !network && device->GetLegacyElements())
        return document.ConvertToNetworkDevice(device);
    return nullptr;
}
} // namespace

Instrument* CTDoc::ConvertToNetworkDevice(Instrument* instrument)
{
    auto* device = DYNAMIC_DOWNCAST(XYZDevice, instrument);
    if (!device)
        return nullptr;
    XYZNetworkDevice* network =
        device->GetTypeCode() == kCameraNetworkTypeCode ? new CameraXYZNetworkDevice : new XYZNetworkDevice;
    return XYZNetworkDevice::FromLegacyDevice(*device, network);
}

ObjectColor CTDoc::AdvanceWorkingColor()
{
    return m_pWorkingColor->GetNewObjectColor();
}

void CTDoc::RecallInstruments()
{
    m_bRemoteMonitorCopy = false;
    m_pTheoMonitor = nullptr;
    m_pModelessWindowA = nullptr;
    if (m_bRemoveLegacyProps)
        RemoveLegacyProps();
    if (ProgramServices* program = ProgramServices::Get()) {
        program->SetTransformCoordinates(m_nJobTransformCoordinates);
        program->SetTransformRotation(m_nJobTransformRotation);
    }
    long total = 0;
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c)
        total +=
            long(m_pCollections->GetAt(c)->GetInstruments().GetSize() + m_pCollections->GetAt(c)->GetBlobs().GetSize());
    BKWProgress progress(BKWLang.Get("Recalling instruments..."));
    long done = 0;
    // An incoming job is only read from: it neither listens nor draws. Without the right to measure
    // the instruments are not linked.
    const bool linked = m_instrumentLinksPermitted && HasRight(SecurityRight::Measure);
    for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c) {
        CollectionInstruments& instruments = m_pCollections->GetAt(c)->GetInstruments();
        for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
            Instrument* instrument = instruments.GetAt(i);
            if (Instrument* replacement = Replacement(*this, *instrument)) {
                instruments.BKWObArray<Instrument>::SetAt(i, replacement);
                instruments.RelinkItems();
                delete instrument;
                instrument = replacement;
            }
            progress.Update(++done, total);
            progress.SetMsg(instrument->GetName());
            if (!IsIncomingJob()) {
                LoadInstrumentModel(instrument, false);
                if (linked)
                    instrument->CreateListeningSocket();
            }
            RecallMeasurementRecords(*instrument);
        }
    }
    if (!IsIncomingJob()) {
        progress.SetMsg(BKWLang.Get("Generating Objects..."));
        for (unsigned long c = 0; c < m_pCollections->GetSize(); ++c) {
            CollectionBlobs& objects = m_pCollections->GetAt(c)->GetBlobs();
            for (unsigned long i = 0; i < objects.GetSize(); ++i) {
                objects.GetAt(i)->UpdateGeometry();
                progress.Update(++done, total);
            }
        }
    }
    if (m_pCollections->GetSize() == 0)
        m_pCollections->CreateDefaultCollection();
    RecallCollectionFolders();
    RecallWorkingFrame();
    RecallWatchTextBoxes();
    if (m_pScaleBars->m_types.GetSize() == 0)
        m_pScaleBars->m_types.Add(new ScaleBarType);
    if (m_gridOptions.GetSize() != 5)
        AddDefaultGridOptions();
    if (m_presetViews.GetSize() == 0)
        CreateStandardPresetViews();
    // The next measurement backup is written.
    SetMeasurementsChanged(true);
    // A job of an older format counts as changed, so that a save writes it in the current one; a job of
    // the current format is as read (a headless run answers "Save changes?" with Yes).
    if (GetLoadedVersion() < kJobFileVersion)
        SetModifiedFlag(TRUE);
}

// The records point back at their instrument; an arm's plain XYZ records become arm records.
void CTDoc::RecallMeasurementRecords(Instrument& instrument)
{
    InstrumentMeasurementArray& records = instrument.GetMeasurements();
    if (instrument.IsKindOf(RUNTIME_CLASS(CMM))) {
        for (unsigned long i = 0; i < records.GetSize(); ++i) {
            Measurement* old = records.GetAt(i);
            if (!old->IsKindOf(RUNTIME_CLASS(XyzShot)) || old->IsKindOf(RUNTIME_CLASS(CMMShot)))
                continue;
            auto* shot = new CMMShot;
            shot->CopyFrom(*old);
            records.BKWObArray<Measurement>::SetAt(i, shot);
            delete old;
        }
    }
    instrument.SetMeasurementsOwner();
    // Network records of older jobs kept their observing elements by value: matched by name.
    if (instrument.IsKindOf(RUNTIME_CLASS(XYZNetworkDevice)))
        for (unsigned long i = 0; i < records.GetSize(); ++i)
            if (auto* shot = DYNAMIC_DOWNCAST(UncertXyzNetworkShot, records.GetAt(i)))
                shot->ResolveLegacyElements();
}

// Jobs from before the collection folders file every collection at the top level; the folders of
// newer jobs get their parents back and lose entries of collections that are gone.
void CTDoc::RecallCollectionFolders()
{
    CollectionFolder& root = *m_pCollectionFolders;
    if (root.GetSize() > 0) {
        root.RestoreParents();
        root.Synchronize();
        return;
    }
    root.Synchronize();
    if (!IsIncomingJob())
        root.InitRoot();
}

// A working frame that does not resolve is replaced by a new WORLD frame, and the operator is told.
void CTDoc::RecallWorkingFrame()
{
    const char* problem = nullptr;
    if (!m_pCollections->IsValidBlobRef(*m_pWorkingFrameRef))
        problem = "Working frame reference invalid!  New WORLD frame created and made working. Possible file "
                  "corruption?";
    else if (!ApplyWorkingFrame(*m_pWorkingFrameRef))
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
        AddWatchTextBox("Distance Bet. Last 2 Points", Vector2D{0.002364, 0.681481}, Vector2D{0.985816, 0.759259}, 1);
}

void CTDoc::LoadInstrumentModel(Instrument* instrument, bool copyModelData)
{
    ProgramServices* program = ProgramServices::Get();
    if (!instrument || !program)
        return;
    CWaitCursor wait;
    const InstrumentListWrapper& models = program->GetInstrumentList();
    const int row = models.FindType(instrument->GetTypeCode());
    if (row < 0) {
        CString message;
        message.Format(BKWLang.Get("Invalid instrument type index encountered.  (model = %d)\n").GetString(), row);
        AfxMessageBox(message, MB_OK);
        return;
    }
    const InstrumentType& type = *models.GetAt(static_cast<unsigned long>(row));
    try {
        instrument->LoadModel(models, platform::AppFolderPath(platform::AppFolder::Program));
    } catch (const CArchiveException&) {
        // A damaged model file: the instrument stays without graphics, the job still opens.
        AfxMessageBox(BKWLang.Get("Could not open Instrument NBX File."), MB_OK | MB_ICONEXCLAMATION);
    }
    // The instrument is named after the row it was made from, not after the base model under it.
    if (copyModelData) {
        instrument->SetName(type.m_name);
        instrument->LoadDefaultUncertainties();
    }
    if (type.m_classKind == InstrumentType::kArmKind)
        if (auto* arm = DYNAMIC_DOWNCAST(CMM, instrument))
            arm->SetLinksFromModel(type);
    instrument->UpdateModelPose();
}
