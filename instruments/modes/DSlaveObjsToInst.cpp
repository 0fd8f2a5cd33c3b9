#include "instruments/modes/DSlaveObjsToInst.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/packets/VXIPMeasRequest.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration slaveObjectsDialog([] {
    return platform::DialogTemplate(DSlaveObjsToInst::IDD, "Translate Objects using Instrument Updates",
                                    CRect(0, 0, 340, 200))
        .Static(-1, "Instrument:")
        .Static(IDC_SLAVE_OBJECTS_INSTRUMENT, "")
        .Static(IDC_SLAVE_OBJECTS_COUNT, "")
        .Group("Motion")
        .ListView(IDC_SLAVE_OBJECTS_MOTION, 0x1 /* report */, CRect(7, 40, 330, 160))
        .EndGroup()
        .DefButton(IDOK, "Cancel: Leave Objects in Current Position")
        .Button(IDCANCEL, "Cancel: Restore Original Position");
});

CString FormatValue(double value, int decimals)
{
    CString text;
    text.Format("%.*f", decimals, value);
    return text;
}
} // namespace

DSlaveObjsToInst::DSlaveObjsToInst() : CDialog(IDD)
{
    MapCommand(IDOK, &DSlaveObjsToInst::OnLeaveInPlace);
}

void DSlaveObjsToInst::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SLAVE_OBJECTS_MOTION, m_motionList);
    DDX_Text(dx, IDC_SLAVE_OBJECTS_INSTRUMENT, m_instrumentText);
    DDX_Text(dx, IDC_SLAVE_OBJECTS_COUNT, m_countText);
}

BOOL DSlaveObjsToInst::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_firstUpdate = 1;
    m_startPoint = m_instrument->GetLivePoint();
    m_startFrame = m_instrument->GetLive6DTransform();
    CTDoc* document = m_instrument->GetDocument();
    CollectionArray& database = document->GetDatabase();
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        if (database.IsValidBlobRef(m_objects[i]))
            database.GetBlob(m_objects[i])->BeginMove();
    m_instrumentText = m_instrument->GetName();
    m_countText.Format("%d %s", int(m_objects.GetSize()), BKWLang.Get("Objects will be moved.").GetString());
    UpdateData(FALSE);
    m_motionList.m_pParent = this;
    m_motionList.m_text = BKWLang.Get(m_sixD ? "Transform (6D) Objects" : "Translate Objects");
    CString by;
    by.Format(BKWLang.Get(" - %s").GetString(), BKWLang.Get("by Instrument").GetString());
    SetWindowText(m_motionList.m_text + by);
    m_motionList.InsertColumn(0, BKWLang.Get(m_sixD ? "Components" : "Point"), LVCFMT_CENTER, 95);
    int column = 1;
    for (const char* heading : {"X", "Y", "Z"})
        m_motionList.InsertColumn(column++, BKWLang.Get(heading), LVCFMT_RIGHT, 70);
    FillMotionList();
    RequestUpdate();
    return TRUE;
}

void DSlaveObjsToInst::RequestUpdate()
{
    if (!m_instrument->IsInterfaceConnected())
        return;
    VXIPMeasRequest request;
    request.m_requestKind = VXIPMeasRequest::kStreamUpdates;
    m_instrument->GetQuickSock().SendPacket(request);
}

void DSlaveObjsToInst::MoveObjects()
{
    CTDoc* document = m_instrument->GetDocument();
    CollectionArray& database = document->GetDatabase();
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        if (database.IsValidBlobRef(m_objects[i]))
            database.GetBlob(m_objects[i])->MoveFromOriginal(m_motion);
    FillMotionList();
    document->UpdateTreeAndView();
}

void DSlaveObjsToInst::OnLiveReading()
{
    if (m_sixD)
        return;
    m_motion.SetIdentity();
    m_motion.SetTranslation(m_instrument->GetLivePoint() - m_startPoint);
    MoveObjects();
}

void DSlaveObjsToInst::OnFrameUpdate()
{
    if (!m_sixD)
        return;
    if (m_firstUpdate) {
        // The first frame after opening is the reference: nothing moves yet.
        m_startFrame = m_instrument->GetLive6DTransform();
        m_firstUpdate = 0;
        RequestUpdate();
        return;
    }
    m_motion = m_instrument->GetLive6DTransform() * m_startFrame.GetInverse();
    MoveObjects();
    RequestUpdate();
}

void DSlaveObjsToInst::FillMotionList()
{
    if (!m_motionList.m_hWnd)
        return;
    const CTDoc* document = m_instrument->GetDocument();
    const int decimals = document->m_nDecimalPlaces;
    m_motionList.DeleteAllItems();
    auto row = [&](const char* label, const Vector* values, int count) {
        const int item = m_motionList.InsertItem(m_motionList.GetItemCount(), label ? BKWLang.Get(label) : CString());
        const double components[3] = {values ? values->x : 0.0, values ? values->y : 0.0, values ? values->z : 0.0};
        for (int c = 0; values && c < count; ++c)
            m_motionList.SetItemText(item, c + 1, FormatValue(components[c], decimals));
    };
    Vector start, current;
    document->ToWorking(m_startPoint, start);
    document->ToWorking(m_instrument->GetLivePoint(), current);
    Vector translation, rotation;
    document->GetMotionInWorkingFrame(m_motion, translation, rotation);
    const Vector magnitude(translation.Length(), 0.0, 0.0);
    row("Initial", &start, 3);
    row("Current", &current, 3);
    row(nullptr, nullptr, 0);
    row("Delta", &translation, 3);
    row("Magnitude", &magnitude, 1);
    if (m_sixD)
        row("Rotation Delta", &rotation, 3);
}

void DSlaveObjsToInst::OnLeaveInPlace()
{
    DestroyWindow();
}

void DSlaveObjsToInst::OnCancel()
{
    CTDoc* document = m_instrument->GetDocument();
    CollectionArray& database = document->GetDatabase();
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        if (database.IsValidBlobRef(m_objects[i]))
            database.GetBlob(m_objects[i])->CancelMove();
    document->UpdateView();
    DestroyWindow();
}

BOOL DSlaveObjsToInst::Create(UINT templateId, CWnd* parent)
{
    return CDialog::Create(templateId, parent);
}

BOOL DSlaveObjsToInst::DestroyWindow()
{
    if (m_instrument && m_instrument->GetSlaveObjectsDialog() == this)
        m_instrument->SetSlaveObjectsDialog(nullptr);
    return CDialog::DestroyWindow();
}

void DSlaveObjsToInst::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
