#include "instruments/modes/DSlaveObjsToInstPoints.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/Instrument.h"
#include "instruments/modes/DWatchTransformInAlt.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorTolerance.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Buck.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/StringHelper.h"
#include "olmarek/VectorArray.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>

namespace
{
const platform::DialogRegistration guideDialog([] {
    return platform::DialogTemplate(DSlaveObjsToInstPoints::IDD,
                                    "Translate Objects using Instrument Point Measurements", CRect(0, 0, 400, 260))
        .ListView(IDC_GUIDE_POINTS, 0x1 /* report */, CRect(7, 7, 250, 180))
        .Group("Measurement Group")
        .Edit(IDC_GUIDE_GROUP_NAME)
        .DefButton(IDC_GUIDE_APPLY, "Apply")
        .EndGroup()
        .Button(IDC_GUIDE_CYCLE_ALL, "Cycle All Points")
        .Button(IDC_GUIDE_MEASURE_SELECTED, "Measure Selected Point")
        .Button(IDC_GUIDE_REAL_TIME, "3D Translate in Real-Time")
        .Group("Health: Current to Initial")
        .Static(IDC_GUIDE_HEALTH_AVERAGE, "")
        .Static(IDC_GUIDE_HEALTH_MAXIMUM, "")
        .EndGroup()
        .Group("Transformation:  Current to Goal")
        .Static(IDC_GUIDE_REQUIRED_MOTION, "")
        .Button(IDC_GUIDE_WATCH, "<< Watch")
        .EndGroup()
        .Button(IDOK, "Done: Leave Objects in Current Position")
        .Button(IDCANCEL, "Cancel: Restore Original Position");
});

// Each moving point with the first point of its name in the other group, in the moving group's order.
struct Pairs {
    VectorArray from, to;
};

const Target* FindByName(const Container* group, const CString& name)
{
    if (!group)
        return nullptr;
    const ContainerTargetArray& targets = group->GetTargets();
    for (unsigned long j = 0; j < targets.GetSize(); ++j)
        if (const Target* target = targets.BKWObArray<Target>::GetAt(j);
            target && StringHelper::NameCompare(name, target->GetName()))
            return target;
    return nullptr;
}
} // namespace

int SlaveObjsToInstPointsFancyList::GetItemCustomDrawSpecs(int item, int column, COLORREF& text,
                                                           COLORREF& background, CFont*& font)
{
    FancyList::GetItemCustomDrawSpecs(item, column, text, background, font);
    background = m_dialog.IsRealTime() ? RGB(220, 220, 0) : RGB(255, 255, 255);
    return 1;
}

DSlaveObjsToInstPoints::DSlaveObjsToInstPoints(CTDoc& document, Instrument& instrument, const BlobRef& moving,
                                               const BlobRef& goal, const BKWObArray<BlobRef>& objects,
                                               const CollectionRef& collection)
    : CDialog(IDD), m_document(document), m_instrument(instrument), m_moving(moving), m_goal(goal),
      m_collection(collection), m_objects(objects), m_positionalTolerance(std::make_unique<VectorTolerance>()),
      m_rotationalTolerance(std::make_unique<VectorTolerance>())
{
    MapCommand(IDC_GUIDE_APPLY, &DSlaveObjsToInstPoints::OnApply);
    MapCommand(IDC_GUIDE_MEASURE_SELECTED, &DSlaveObjsToInstPoints::OnMeasureSelected);
    MapCommand(IDC_GUIDE_CYCLE_ALL, &DSlaveObjsToInstPoints::OnCycleAllPoints);
    MapCommand(IDC_GUIDE_REAL_TIME, &DSlaveObjsToInstPoints::OnRealTime);
    MapCommand(IDC_GUIDE_WATCH, &DSlaveObjsToInstPoints::OnWatch);
    MapCommand(IDOK, &DSlaveObjsToInstPoints::OnDone);
}

DSlaveObjsToInstPoints::~DSlaveObjsToInstPoints() = default;

void DSlaveObjsToInstPoints::SetTolerances(const VectorTolerance* positional, const VectorTolerance* rotational)
{
    if (positional)
        m_positionalTolerance->Copy(*positional);
    if (rotational)
        m_rotationalTolerance->Copy(*rotational);
}

void DSlaveObjsToInstPoints::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_GUIDE_POINTS, m_list);
    DDX_Text(dx, IDC_GUIDE_GROUP_NAME, m_groupName);
    DDX_Text(dx, IDC_GUIDE_HEALTH_AVERAGE, m_healthAverageText);
    DDX_Text(dx, IDC_GUIDE_HEALTH_MAXIMUM, m_healthMaximumText);
    DDX_Text(dx, IDC_GUIDE_REQUIRED_MOTION, m_requiredMotionText);
}

Container* DSlaveObjsToInstPoints::Group(const BlobRef& group) const
{
    const CollectionArray& database = m_document.GetDatabase();
    return database.IsValidGroupRef(group) ? database.GetTargetGroup(group) : nullptr;
}

Container* DSlaveObjsToInstPoints::MeasurementGroup() const
{
    Collection* active = m_document.GetDatabase().GetActiveCollection();
    BlobIndex found;
    if (!active || !active->GetBlobs().FindGroup(m_groupName, found))
        return nullptr;
    return dynamic_cast<Container*>(active->GetBlobs().GetAt(found));
}

Collection* DSlaveObjsToInstPoints::MeasurementCollection() const
{
    CollectionArray& database = m_document.GetDatabase();
    return m_collection.IsValid() ? database.GetCollection(m_collection) : database.GetActiveCollection();
}

BOOL DSlaveObjsToInstPoints::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (m_groupName.IsEmpty())
        if (Collection* active = m_document.GetDatabase().GetActiveCollection())
            m_groupName = active->GetBlobs().MakeUniqueGroupName(BKWLang.Get("XForm Points"), TRUE);
    UpdateData(FALSE);

    ForEachMoving([](Blob& item) { item.BeginMove(); });
    if (Container* moving = Group(m_moving)) {
        for (unsigned long i = 0; i < moving->GetTargets().GetSize(); ++i)
            m_initialPositions.push_back(*moving->GetTargets().GetAt(i)->GetPosition());
    }

    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_FLATSB | LVS_EX_INFOTIP);
    m_list.InsertColumn(0, BKWLang.Get("Point"), LVCFMT_LEFT, 75);
    int column = 1;
    for (const char* heading : {"dX", "dY", "dZ", "Mag"})
        m_list.InsertColumn(column++, BKWLang.Get(heading), LVCFMT_RIGHT, 70);

    Recompute();
    OnWatch();
    return TRUE;
}

void DSlaveObjsToInstPoints::Recompute()
{
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    Container* goal = Group(m_goal);
    Container* moving = Group(m_moving);
    const unsigned long goalCount = goal ? goal->GetTargets().GetSize() : 0;
    for (unsigned long i = 0; i < goalCount; ++i) {
        const int row = m_list.InsertItem(m_list.GetItemCount(), goal->GetTargets().GetAt(i)->GetName());
        m_list.SetItemData(row, i);
    }
    m_requiredMotionValid = 0;
    Container* measured = MeasurementGroup();

    // The relocation: the moving points where they were at opening onto where they are measured now.
    Pairs relocation;
    const unsigned long movingCount = moving ? std::min<unsigned long>(moving->GetTargets().GetSize(),
                                                                       m_initialPositions.size())
                                             : 0;
    for (unsigned long i = 0; i < movingCount; ++i)
        if (const Target* match = FindByName(measured, moving->GetTargets().GetAt(i)->GetName())) {
            relocation.from.Add(m_initialPositions[i]);
            relocation.to.Add(*match->GetPosition());
        }
    VectorArray residuals;
    bool relocated = false;
    if (relocation.from.GetSize() >= 3 && !m_realTime) {
        Buck fit(relocation.to, relocation.from, m_document.m_optimizationParameters);
        if (fit.Compute(m_relocation, residuals, 1.0)) {
            relocated = true;
            ApplyRelocation();
            m_document.UpdateTreeAndView();
        }
    }
    if (relocated && residuals.GetSize() > 0) {
        double sum = 0.0, maximum = 0.0;
        for (INT_PTR i = 0; i < residuals.GetSize(); ++i) {
            sum += residuals[i].Length();
            maximum = std::max(maximum, residuals[i].Length());
        }
        m_healthAverageText.Format("%s %f", LPCSTR(BKWLang.Get("AVG Mag:")), sum / double(residuals.GetSize()));
        m_healthMaximumText.Format("%s %f", LPCSTR(BKWLang.Get("MAX Mag:")), maximum);
    } else {
        m_healthAverageText = BKWLang.Get("Insufficient data.");
        m_healthMaximumText = BKWLang.Get("Measure more points.");
    }

    // The required motion: the points where they are now onto the goal.
    const Container* current = m_realTime ? moving : measured;
    Pairs required;
    std::vector<unsigned long> pairedRows;
    for (unsigned long i = 0; i < goalCount; ++i)
        if (const Target* match = FindByName(current, goal->GetTargets().GetAt(i)->GetName())) {
            required.from.Add(*match->GetPosition());
            required.to.Add(*goal->GetTargets().GetAt(i)->GetPosition());
            pairedRows.push_back(i);
        }
    if (required.from.GetSize() >= 3) {
        VectorArray goalResiduals;
        Buck fit(required.to, required.from, m_document.m_optimizationParameters);
        m_requiredMotionValid = fit.Compute(m_requiredMotion, goalResiduals, 1.0) ? 1 : 0;
    }

    const int decimals = m_document.m_nDecimalPlaces;
    for (std::size_t k = 0; k < pairedRows.size(); ++k) {
        const int row = int(pairedRows[k]);
        if (!relocated) {
            for (int c = 1; c <= 4; ++c)
                m_list.SetItemText(row, c, kNoValue);
            continue;
        }
        Vector delta;
        m_document.ToWorkingRot(required.to[INT_PTR(k)] - required.from[INT_PTR(k)], delta);
        int c = 1;
        for (double value : {delta.x, delta.y, delta.z, delta.Length()}) {
            CString text;
            text.Format("%.*f", decimals, AdjustDoubleForRounding(value));
            m_list.SetItemText(row, c++, text);
        }
    }

    m_requiredMotionText.Empty();
    if (m_requiredMotionValid) {
        Vector translation, rotation;
        double angle = 0.0;
        m_document.GetWorkingTransform().ReportMotionComponentsInThisFrame(Transform(), m_requiredMotion, translation,
                                                                         rotation, angle);
        auto label = [](const char* text) { return BKWLang.Get(text); };
        m_requiredMotionText.Format(
            "%s: %s %.*f, %s %.*f, %s %.*f  %s %.*f, %s %.*f, %s %.*f", LPCSTR(label("Move")), LPCSTR(label("X")),
            decimals, AdjustDoubleForRounding(translation.x), LPCSTR(label("Y")), decimals,
            AdjustDoubleForRounding(translation.y), LPCSTR(label("Z")), decimals, AdjustDoubleForRounding(translation.z),
            LPCSTR(label("Rx")), decimals, AdjustDoubleForRounding(rotation.x), LPCSTR(label("Ry")), decimals,
            AdjustDoubleForRounding(rotation.y), LPCSTR(label("Rz")), decimals, AdjustDoubleForRounding(rotation.z));
    }
    m_list.SetRedraw(TRUE);
    UpdateData(FALSE);
    UpdateRequiredMotionWatch();
}

template <typename Call> void DSlaveObjsToInstPoints::ForEachMoving(Call call)
{
    CollectionArray& database = m_document.GetDatabase();
    for (unsigned long i = 0; i < m_objects.GetSize(); ++i)
        if (database.IsValidBlobRef(*m_objects.GetAt(i)))
            call(*database.GetBlob(*m_objects.GetAt(i)));
    if (Container* moving = Group(m_moving))
        call(*moving);
}

void DSlaveObjsToInstPoints::ApplyRelocation()
{
    ForEachMoving([this](Blob& item) { item.MoveFromOriginal(m_relocation); });
}

void DSlaveObjsToInstPoints::UpdateRequiredMotionWatch()
{
    auto* readout = dynamic_cast<DWatchTransformInAlt*>(m_readoutTracker.GetDlg());
    if (!readout)
        return;
    if (m_requiredMotionValid)
        readout->SetTransform(m_requiredMotion);
    else
        readout->ClearTransform();
}

bool DSlaveObjsToInstPoints::SelectOnly(int row)
{
    if (row < 0 || row >= m_list.GetItemCount())
        return false;
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        m_list.SetItemState(i, i == row ? LVIS_SELECTED : 0, LVIS_SELECTED);
    return true;
}

void DSlaveObjsToInstPoints::OnApply()
{
    UpdateData(TRUE);
    Recompute();
}

void DSlaveObjsToInstPoints::OnMeasureSelected()
{
    UpdateData(TRUE);
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) {
        AfxMessageBox(BKWLang.Get("Select the point you wish to measure."));
        return;
    }
    Container* moving = Group(m_moving);
    const unsigned long index = static_cast<unsigned long>(m_list.GetItemData(row));
    if (!moving || index >= moving->GetTargets().GetSize())
        return;
    Collection* active = m_document.GetDatabase().GetActiveCollection();
    const int result = m_instrument.MeasureHereAndWait(active ? active->GetName() : CString(), m_groupName,
                                                       moving->GetTargets().GetAt(index)->GetName());
    if (result == MPResult::kFailure)
        AfxMessageBox(BKWLang.Get("Measurement Failed"));
    else if (result == MPResult::kPartialSuccess)
        AfxMessageBox(BKWLang.Get("Measurement Uncertain - PPM value may be out of tolerance"));
    else
        Recompute();
}

void DSlaveObjsToInstPoints::OnCycleAllPoints()
{
    UpdateData(TRUE);
    if (Collection* active = m_document.GetDatabase().GetActiveCollection())
        m_groupName = active->GetBlobs().MakeUniqueGroupName(m_groupName, TRUE);
    UpdateData(FALSE);
    Recompute();
    MeasureAllPoints();
}

void DSlaveObjsToInstPoints::MeasureAllPoints()
{
    Collection* collection = MeasurementCollection();
    const CString collectionName = collection ? collection->GetName() : CString();
    Container* goal = Group(m_goal);
    for (unsigned long i = 0; goal && i < goal->GetTargets().GetSize(); ++i) {
        SelectOnly(m_list.GetItemFromRow(i));
        ProcessWaitingMessages();
        goal = Group(m_goal); // the job may have changed while messages ran
        Container* moving = Group(m_moving);
        if (!goal || !moving || i >= goal->GetTargets().GetSize())
            break;
        const CString name = goal->GetTargets().GetAt(i)->GetName();
        TargetIndex index;
        if (!moving->GetTargets().FindTarget(name, index) || index.GetIndex() < 0 ||
            std::size_t(index.GetIndex()) >= m_initialPositions.size())
            continue;
        const Vector predicted = m_relocation * m_initialPositions[std::size_t(index.GetIndex())];
        if (m_instrument.MeasureThereAndWait(collectionName, m_groupName, name, predicted) ==
            MPResult::kSuccessful)
            m_document.ProcessDeferredUpdates();
    }
}

void DSlaveObjsToInstPoints::OnTargetMeasured(const TargetRef& point)
{
    CollectionArray& database = m_document.GetDatabase();
    if (!database.IsValidTargetRef(point))
        return;
    const Blob* group = database.GetBlob(point);
    if (group && StringHelper::NameCompare(group->GetName(), m_groupName))
        Recompute();
}

void DSlaveObjsToInstPoints::OnRealTime()
{
    if (!m_realTime) {
        const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
        if (row < 0) {
            AfxMessageBox(BKWLang.Get("Select the point you will be monitoring first."));
            return;
        }
        Container* moving = Group(m_moving);
        if (!moving || !moving->GetTargets().HasTarget(m_list.GetItemText(row, 0))) {
            AfxMessageBox(BKWLang.Get("Invalid selection"));
            return;
        }
        m_realTimeFirstReading = 1;
        m_realTime = 1;
        m_relocationAtRealTimeStart = m_relocation;
        GetDlgItem(IDC_GUIDE_MEASURE_SELECTED)->EnableWindow(FALSE);
        GetDlgItem(IDC_GUIDE_CYCLE_ALL)->EnableWindow(FALSE);
        SetDlgItemText(IDC_GUIDE_REAL_TIME, BKWLang.Get("Stop Real-Time Mode"));
        m_instrument.SendFlags();
        return;
    }
    m_realTime = 0;
    GetDlgItem(IDC_GUIDE_MEASURE_SELECTED)->EnableWindow(TRUE);
    GetDlgItem(IDC_GUIDE_CYCLE_ALL)->EnableWindow(TRUE);
    SetDlgItemText(IDC_GUIDE_REAL_TIME, BKWLang.Get("3D Translate in Real-Time"));
    Delay(250);
    if (m_instrument.IsInterfaceConnected())
        m_instrument.HitMeasureButton(true); // the packet's value 0
    Delay(250);
    OnCycleAllPoints();
}

void DSlaveObjsToInstPoints::OnLiveReading()
{
    if (!m_realTime)
        return;
    if (m_realTimeFirstReading) {
        m_realTimeFirstReading = 0;
        m_realTimeStart = m_instrument.GetLivePoint();
        SetTimer(kTimerId, kTimerMs, nullptr);
        return;
    }
    Transform translation;
    translation.SetTranslation(m_instrument.GetLivePoint() - m_realTimeStart);
    m_relocation = translation * m_relocationAtRealTimeStart;
    ApplyRelocation();
    Recompute();
    m_document.UpdateTreeAndView();
    SetTimer(kTimerId, kTimerMs, nullptr);
}

void DSlaveObjsToInstPoints::OnTimer(UINT_PTR id)
{
    if (id != kTimerId)
        return CDialog::OnTimer(id);
    KillTimer(kTimerId);
    if (m_realTime)
        m_instrument.SendFlags();
}

void DSlaveObjsToInstPoints::OnWatch()
{
    if (m_readoutTracker.IsAlreadyPopped(true))
        return;
    auto* readout = new DWatchTransformInAlt(&m_readoutTracker);
    readout->m_strTitle = BKWLang.Get("Required Motion");
    readout->m_reference = m_document.GetWorkingTransform();
    readout->m_shown = m_requiredMotion;
    readout->m_bHasTransform = m_requiredMotionValid;
    readout->m_nTranslationDecimals = m_document.m_nDecimalPlaces;
    readout->m_nRotationDecimals = m_document.m_nDecimalPlaces - 1;
    readout->SetTolerances(*m_positionalTolerance, *m_rotationalTolerance);
    if (DlgFontCode::PreModelessWithFont(readout, DWatchTransformInAlt::IDD))
        readout->ShowWindow(SW_SHOW);
    else
        delete readout;
}

void DSlaveObjsToInstPoints::PostPlanResult(int status)
{
    if (!m_planResultPending)
        return;
    m_planResultPending = 0;
    m_document.PostMPResultCode(status);
}

void DSlaveObjsToInstPoints::OnDone()
{
    PostPlanResult(MPResult::kSuccessful);
    DestroyWindow();
}

void DSlaveObjsToInstPoints::OnCancel()
{
    ForEachMoving([](Blob& item) { item.CancelMove(); });
    m_document.UpdateTreeAndView();
    DestroyWindow();
}

BOOL DSlaveObjsToInstPoints::Create(UINT templateId, CWnd* parent)
{
    return CDialog::Create(templateId, parent);
}

BOOL DSlaveObjsToInstPoints::DestroyWindow()
{
    if (m_instrument.GetPointGuideDialog() == this)
        m_instrument.SetPointGuideDialog(nullptr);
    return CDialog::DestroyWindow();
}

void DSlaveObjsToInstPoints::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DSlaveObjsToInstPoints", this, 9);
}

void DSlaveObjsToInstPoints::OnDestroy()
{
    KillTimer(kTimerId);
    PersistentWnd::SaveWndRect("windows", "DSlaveObjsToInstPoints", this, 9);
    PostPlanResult(MPResult::kFailure);
    CDialog::OnDestroy();
}

void DSlaveObjsToInstPoints::PostNcDestroy()
{
    delete this;
}
