#include "instruments/dialogs/DLocateInstMeasNominals.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Buck.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/StringHelper.h"
#include "olmarek/VectorArray.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <cstdint>

namespace
{
const platform::DialogRegistration locateDialog([] {
    return platform::DialogTemplate(DLocateInstMeasNominals::IDD, "Locate Instrument by Measuring Nominals",
                                    CRect(0, 0, 330, 290))
        .Static(-1, "Instrument:")
        .Static(IDC_LOCATE_MODEL, "")
        .Static(IDC_LOCATE_SECOND_INSTRUMENT, "")
        .Static(IDC_LOCATE_REFERENCE, "")
        .Group("Group To Contain Measured Points")
        .Edit(IDC_LOCATE_GROUP_NAME)
        .Button(IDC_LOCATE_GROUP_APPLY, "Apply")
        .EndGroup()
        .ListView(IDC_LOCATE_POINTS, 0x1 /* report */, CRect(7, 80, 320, 200))
        .Button(IDC_LOCATE_MEASURE_MANUALLY, "Measure Manually")
        .Group("Automatic Measurement")
        .Button(IDC_LOCATE_SINGLE_POINT, "Single Point")
        .Button(IDC_LOCATE_MULTIPLE_POINTS, "Multiple Points")
        .EndGroup()
        .Static(IDC_LOCATE_AVERAGE, "")
        .Static(IDC_LOCATE_MAXIMUM, "")
        .Static(-1, "Tolerance:")
        .Edit(IDC_LOCATE_TOLERANCE)
        .Button(IDC_LOCATE_TOLERANCE_APPLY, "Apply")
        .Static(IDC_LOCATE_STATUS, "")
        .DefButton(IDOK, "Finished -- Locate Instrument")
        .Button(IDCANCEL, "Cancel");
});

const CString kNoValue = "******";

void* IconOf(UINT id)
{
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
}
} // namespace

DLocateInstMeasNominals::DLocateInstMeasNominals(CTDoc& document, Instrument& instrument, const BlobRef& nominals,
                                                 const CollectionRef* collection)
    : CDialog(IDD), m_tolerance(0.01 * document.InchesToUnitsFactor()), m_document(document),
      m_instrument(instrument), m_nominals(nominals)
{
    if (collection)
        m_collection = *collection;
    MapCommand(IDC_LOCATE_MEASURE_MANUALLY, &DLocateInstMeasNominals::OnMeasureManually);
    MapCommand(IDC_LOCATE_SINGLE_POINT, &DLocateInstMeasNominals::OnSinglePoint);
    MapCommand(IDC_LOCATE_MULTIPLE_POINTS, &DLocateInstMeasNominals::OnMultiplePoints);
    MapCommand(IDC_LOCATE_GROUP_APPLY, &DLocateInstMeasNominals::OnApply);
    MapCommand(IDC_LOCATE_TOLERANCE_APPLY, &DLocateInstMeasNominals::OnApply);
    MapNotify(NM_CLICK, IDC_LOCATE_POINTS, &DLocateInstMeasNominals::OnSelectionChanged);
    MapMessage(kMsgStart, &DLocateInstMeasNominals::OnStart);
}

void DLocateInstMeasNominals::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LOCATE_POINTS, m_list);
    DDX_Text(dx, IDC_LOCATE_MODEL, m_modelText);
    DDX_Text(dx, IDC_LOCATE_SECOND_INSTRUMENT, m_secondInstrumentText);
    DDX_Text(dx, IDC_LOCATE_REFERENCE, m_referenceText);
    DDX_Text(dx, IDC_LOCATE_GROUP_NAME, m_groupName);
    DDX_Text(dx, IDC_LOCATE_TOLERANCE, m_tolerance);
    DDX_Text(dx, IDC_LOCATE_AVERAGE, m_averageText);
    DDX_Text(dx, IDC_LOCATE_MAXIMUM, m_maximumText);
    DDX_Text(dx, IDC_LOCATE_STATUS, m_statusText);
}

BOOL DLocateInstMeasNominals::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_modelText = m_instrument.GetName();
    Container* nominals = GetNominals();
    m_referenceText.Format("%s %s", BKWLang.Get("Reference established by group:").GetString(),
                           nominals ? nominals->GetName().GetString() : "");
    UpdateData(FALSE);

    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_FLATSB);
    m_list.InsertColumn(0, BKWLang.Get("Point"), LVCFMT_LEFT, 130);
    int column = 1;
    for (const char* heading : {"dX", "dY", "dZ", "dMag"})
        m_list.InsertColumn(column++, BKWLang.Get(heading), LVCFMT_RIGHT, 60);
    m_images.Create(16, 16, ILC_COLOR8, 4, 1);
    for (UINT icon : {IDI_LOCATE_POINT_REQUESTED, IDI_LOCATE_POINT, IDI_LOCATE_POINT_SKIPPED, IDI_LOCATE_POINT_MEASURED})
        m_images.Add(IconOf(icon));
    m_list.SetImageList(&m_images, LVSIL_SMALL);

    Recompute();
    // A fit made from points already measured has moved the instrument: the locate starts from there.
    m_document.RecordLastLocated(m_instrument.GetRef());
    m_instrument.BeginMove();
    PersistentWnd::RestoreWndRect("windows", "DLocateInstMeasNominals", this, 9);
    PostMessage(kMsgStart);
    return TRUE;
}

LRESULT DLocateInstMeasNominals::OnStart(WPARAM, LPARAM)
{
    SelectRow(0);
    if (m_autoMeasure)
        OnMultiplePoints();
    return 0;
}

Collection* DLocateInstMeasNominals::GetCollection() const
{
    CollectionArray& database = m_document.GetDatabase();
    return m_collection.IsValid() ? database.GetCollection(m_collection) : database.GetActiveCollection();
}

Container* DLocateInstMeasNominals::GetNominals() const
{
    const CollectionArray& database = m_document.GetDatabase();
    return database.IsValidGroupRef(m_nominals) ? database.GetTargetGroup(m_nominals) : nullptr;
}

void DLocateInstMeasNominals::Recompute()
{
    m_filling = true;
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    Container* nominals = GetNominals();
    Collection* collection = GetCollection();
    const Container* measured = nullptr;
    BlobIndex found;
    if (collection && collection->GetBlobs().FindGroup(m_groupName, found))
        measured = dynamic_cast<const Container*>(collection->GetBlobs().GetAt(found));

    // Each nominal point with the first measured point of its name.
    VectorArray nominalPoints, measuredPoints;
    std::vector<int> paired;
    const unsigned long nominalCount = nominals ? nominals->GetTargets().GetSize() : 0;
    for (unsigned long i = 0; measured && i < nominalCount; ++i) {
        const Target* nominal = nominals->GetTargets().BKWObArray<Target>::GetAt(i);
        if (!nominal)
            continue;
        const ContainerTargetArray& candidates = measured->GetTargets();
        for (unsigned long j = 0; j < candidates.GetSize(); ++j) {
            const Target* candidate = candidates.BKWObArray<Target>::GetAt(j);
            if (candidate && StringHelper::NameCompare(nominal->GetName(), candidate->GetName())) {
                nominalPoints.Add(*nominal->GetPosition());
                measuredPoints.Add(*candidate->GetPosition());
                paired.push_back(int(i));
                break;
            }
        }
    }
    m_allMatched = paired.size() == nominalCount ? 1 : 0;

    VectorArray residuals;
    m_located = 0;
    if (paired.size() >= 3) {
        Buck fit(nominalPoints, measuredPoints, m_document.m_optimizationParameters);
        if (fit.Compute(m_fitted, residuals, 1.0)) {
            m_located = 1;
            ApplyLocation();
        }
    }

    // One row per nominal point; the paired ones with their residual in working-frame axes.
    std::vector<double> magnitudes;
    std::size_t pair = 0;
    for (unsigned long i = 0; i < nominalCount; ++i) {
        const Target* nominal = nominals->GetTargets().BKWObArray<Target>::GetAt(i);
        const int row = m_list.InsertItem(m_list.GetItemCount(), nominal ? nominal->GetName() : CString(), kImagePlain);
        m_list.SetItemData(row, i);
        if (pair >= paired.size() || paired[pair] != int(i))
            continue;
        if (!m_located) {
            for (int c = 1; c <= 4; ++c)
                m_list.SetItemText(row, c, kNoValue);
        } else {
            Vector residual;
            m_document.ToWorkingRot(residuals[pair], residual);
            const double magnitude = residual.Length();
            magnitudes.push_back(magnitude);
            int c = 1;
            for (double value : {residual.x, residual.y, residual.z, magnitude}) {
                CString text;
                text.Format("%.*f", m_document.m_nDecimalPlaces, AdjustDoubleForRounding(value));
                m_list.SetItemText(row, c++, text);
            }
        }
        ++pair;
    }

    if (m_located && !magnitudes.empty()) {
        double sum = 0.0, maximum = -1000000.0;
        for (double magnitude : magnitudes) {
            sum += magnitude;
            maximum = std::max(maximum, magnitude);
        }
        m_averageText.Format("%s %f", BKWLang.Get("AVG Mag:").GetString(), sum / double(magnitudes.size()));
        m_maximumText.Format("%s %f", BKWLang.Get("MAX Mag:").GetString(), maximum);
        if (m_tolerance > 0.0) {
            m_inTolerance = m_tolerance > maximum ? 1 : 0;
            m_statusText = BKWLang.Get(m_inTolerance ? "In Tolerance" : "OUT OF TOLERANCE!");
        } else {
            m_inTolerance = 0;
        }
    } else {
        m_averageText = BKWLang.Get("Insufficient data.");
        m_maximumText = BKWLang.Get("Measure more points.");
        m_statusText.Empty();
        m_inTolerance = 0;
    }
    m_filling = false;
    // The texts are shown before the selection, whose notice reads the controls back.
    UpdateData(FALSE);
    SelectRow(0);
    m_list.SetRedraw(TRUE);
}

void DLocateInstMeasNominals::ApplyLocation()
{
    m_instrument.MoveRelative(m_fitted);
    m_document.UpdateTreeAndView();
}

void DLocateInstMeasNominals::SelectRow(int row)
{
    if (m_list.SelectOnly(row) && !m_filling)
        OnSelectionChanged(nullptr, nullptr);
}

// The interface program learns which point it measures next (while the link is down, the link says so).
// The list keeps its item-change notices to itself: the operator's clicks and the dialog's own
// selections come here.
void DLocateInstMeasNominals::OnSelectionChanged(NMHDR*, LRESULT*)
{
    UpdateData(TRUE);
    m_list.AnnounceSelected(m_instrument, GetCollection(), m_groupName);
}

void DLocateInstMeasNominals::ResetRowImages()
{
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        m_list.SetItem(i, 0, LVIF_IMAGE, nullptr, kImagePlain, 0, 0, 0);
}

bool DLocateInstMeasNominals::RequestSelectedPoint(bool manual)
{
    UpdateData(TRUE);
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    Container* nominals = GetNominals();
    const Target* nominal =
        row < 0 || !nominals ? nullptr
                             : nominals->GetTargets().BKWObArray<Target>::GetAt(static_cast<unsigned long>(m_list.GetItemData(row)));
    if (!nominal) {
        AfxMessageBox(BKWLang.Get("Select the point you wish to measure."));
        return false;
    }
    m_currentTarget = nominal->GetName();
    Collection* collection = GetCollection();
    // The outcome of the request is what is reported: a request that could not be sent asked for nothing.
    return m_instrument.RequestMeasurement(collection ? collection->GetName() : CString(), m_groupName,
                                           m_currentTarget, *nominal->GetPosition(), manual);
}

void DLocateInstMeasNominals::EnableSingleButtons()
{
    GetDlgItem(IDC_LOCATE_MEASURE_MANUALLY)->EnableWindow(!m_running);
    GetDlgItem(IDC_LOCATE_SINGLE_POINT)->EnableWindow(!m_running);
}

void DLocateInstMeasNominals::StopRun()
{
    m_running = 0;
    SetDlgItemText(IDC_LOCATE_MULTIPLE_POINTS, BKWLang.Get("Multiple Points"));
}

void DLocateInstMeasNominals::OnMeasureManually()
{
    ResetRowImages();
    RequestSelectedPoint(true);
}

void DLocateInstMeasNominals::OnSinglePoint()
{
    ResetRowImages();
    RequestSelectedPoint(false);
}

void DLocateInstMeasNominals::OnMultiplePoints()
{
    if (!m_running) {
        SetDlgItemText(IDC_LOCATE_MULTIPLE_POINTS, BKWLang.Get("Stop"));
        m_running = 1;
        if (!RequestSelectedPoint(false)) {
            StopRun();
            ResetRowImages();
        }
    } else {
        StopRun();
        ResetRowImages();
    }
    EnableSingleButtons();
}

void DLocateInstMeasNominals::OnApply()
{
    UpdateData(TRUE);
    Recompute();
}

void DLocateInstMeasNominals::OnTargetMeasured(const TargetRef& point)
{
    CollectionArray& database = m_document.GetDatabase();
    if (!database.IsValidTargetRef(point))
        return;
    const Blob* group = database.GetBlob(point);
    const Target* target = database.GetTarget(point);
    if (!group || !target || !StringHelper::NameCompare(group->GetName(), m_groupName))
        return;
    const CString name = target->GetName();
    Recompute();
    const int k = FindPointByName(GetNominals(), name);
    if (k < 0)
        return;
    SelectRow(k + 1);
    if (!m_running)
        return;
    const Container* nominals = GetNominals();
    if (k + 1 >= int(nominals->GetTargets().GetSize())) {
        StopRun();
        if (m_document.m_userInteractionMode.m_mode != VXIPUserInteractionMode::manual) {
            Finish();
            return;
        }
        EnableSingleButtons();
        return;
    }
    if (!RequestSelectedPoint(false)) {
        StopRun();
        EnableSingleButtons();
    }
}

void DLocateInstMeasNominals::OnPointSkipped()
{
    const int k = FindPointByName(GetNominals(), m_currentTarget);
    if (k < 0)
        return;
    const int row = m_list.GetItemFromRow(DWORD_PTR(k));
    if (row >= 0)
        m_list.SetItem(row, 0, LVIF_IMAGE, nullptr, kImageSkipped, 0, 0, 0);
    if (!m_running)
        return;
    SelectRow(k + 1);
    if (k + 1 >= int(GetNominals()->GetTargets().GetSize()) || !RequestSelectedPoint(false)) {
        StopRun();
        EnableSingleButtons();
    }
}

void DLocateInstMeasNominals::Finish()
{
    UpdateData(TRUE);
    LONG status = MPResult::kSuccessful;
    if (!m_located)
        status = MPResult::kFailure;
    else if (!m_allMatched)
        status = MPResult::kPartialSuccess;
    if (m_located && m_document.m_userInteractionMode.m_mode != VXIPUserInteractionMode::manual &&
        m_tolerance > 0.0 && !m_inTolerance)
        status = MPResult::kFailure;
    m_result.SetStatus(status);
    m_result.SetStepIndex(m_resultTag);
    m_instrument.GetLog().AddEntry(BKWLang.Get("Instrument located by Measuring nominals."), LogEntry::eHistory);
    m_document.PostMPResult(m_result);
    DestroyWindow();
}

void DLocateInstMeasNominals::OnOK()
{
    Finish();
}

void DLocateInstMeasNominals::OnCancel()
{
    m_document.UndoLastLocate();
    m_result.SetStatus(MPResult::kFailure);
    m_result.SetStepIndex(m_resultTag);
    m_document.PostMPResult(m_result);
    DestroyWindow();
}

void DLocateInstMeasNominals::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DLocateInstMeasNominals", this, 9);
    if (m_instrument.GetLocateDialog() == this)
        m_instrument.SetLocateDialog(nullptr);
    CDialog::OnDestroy();
}

void DLocateInstMeasNominals::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
