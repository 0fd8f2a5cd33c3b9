/*
 * Measures the nominal vectors whose base points lie on the chosen surfaces, one at a time through
 * the instrument link, and stores each result as a vector in a named group. OnInitDialog builds
 * the surface shape and the candidates, then posts a message that selects the first row.
 * MeasureSelected sends a request, ApplyReply stores the answer, and a posted kMeasuredMessage
 * moves on and repeats while m_automatic is set. List row i stands for m_candidates[i]. The object
 * deletes itself with its window, so it has to be created with new.
 */
#include "instruments/dialogs/DCoreMeasurement.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/InstQuickSock.h"
#include "instruments/Instrument.h"
#include "objects/GVector.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/packets/VXIPMeasureCompositeCore.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "surfacing/SurfAnalysisShape.h"

#include <cmath>

namespace
{
const platform::DialogRegistration compositeCoreDialog([] {
    return platform::DialogTemplate(DCoreMeasurement::IDD, "Composite Core Measurement", CRect(0, 0, 380, 250))
        .ListView(IDC_CORE_POINTS, 0x1 /* report */ | LVS_SINGLESEL, CRect(7, 7, 370, 150))
        .Group("Measure")
        .Button(IDC_CORE_SINGLE, "Single Point")
        .Button(IDC_CORE_MULTIPLE, "Multiple Points")
        .EndGroup()
        .Group("Vector Group Name for Results")
        .Edit(IDC_CORE_RESULTS_NAME)
        .Button(IDC_CORE_APPLY, "Apply")
        .EndGroup()
        .Group("Progress")
        .Progress(IDC_CORE_PROGRESS)
        .EndGroup()
        .DefButton(IDCANCEL, "Finished");
});

// The nominal points within this distance of the surfaces (inches) are measured.
constexpr double kOnSurfaceInches = 0.01;
} // namespace

DCoreMeasurement::DCoreMeasurement(CTDoc& document, ModelessDialogTracker* tracker, const InstrumentRef& instrument,
                                   const BlobRef& nominals, const BKWObArray<BlobRef>& surfaces,
                                   const CString& resultsName)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_resultsName(resultsName), m_document(document),
      m_instrument(instrument), m_nominals(nominals), m_surfaces(surfaces),
      m_shape(std::make_unique<SurfAnalysisShape>(m_shapeTolerance))
{
    MapCommand(IDC_CORE_SINGLE, &DCoreMeasurement::OnSingle);
    MapCommand(IDC_CORE_MULTIPLE, &DCoreMeasurement::OnMultiple);
    MapCommand(IDC_CORE_APPLY, &DCoreMeasurement::OnApply);
    MapMessage(kSelectFirstMessage, &DCoreMeasurement::OnSelectFirst);
    MapMessage(kMeasuredMessage, &DCoreMeasurement::OnMeasured);
}

// Defined here, where SurfAnalysisShape is a complete type, as the owning pointer needs in order
// to delete it.
DCoreMeasurement::~DCoreMeasurement() = default;

void DCoreMeasurement::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CORE_POINTS, m_list);
    DDX_Control(dx, IDC_CORE_PROGRESS, m_progress);
    DDX_Text(dx, IDC_CORE_RESULTS_NAME, m_resultsName);
}

// Looks the instrument up afresh on each call, so one removed meanwhile gives null and not a stale
// pointer. Callers have to test for that.
Instrument* DCoreMeasurement::GetInstrument() const
{
    CollectionArray& database = m_document.GetDatabase();
    return database.IsValidInstrumentRef(m_instrument) ? database.GetInstrument(m_instrument) : nullptr;
}

BOOL DCoreMeasurement::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CollectionArray& database = m_document.GetDatabase();
    for (unsigned long i = 0; i < m_surfaces.GetSize(); ++i)
        if (database.IsValidBlobRef(m_surfaces[i]))
            if (const auto* surface = dynamic_cast<const TrimmedSurf*>(database.GetBlob(m_surfaces[i])))
                m_shape->AddSurface(*surface);
    // Has to follow the last AddSurface and precede the first MeasurePoint.
    m_shape->Build();

    // The limit is in inches and the points are in document units: in millimetres, 0.01 becomes
    // 0.254.
    const double onSurface = kOnSurfaceInches * m_document.InchesToUnitsFactor();
    const auto* nominals =
        database.IsValidBlobRef(m_nominals) ? dynamic_cast<const VectorContainer*>(database.GetBlob(m_nominals)) : nullptr;
    if (nominals) {
        const VectorContainerGVectorArray& vectors = nominals->GetVectors();
        for (unsigned long i = 0; i < vectors.GetSize(); ++i) {
            const GVector& vector = *vectors.GetAt(i);
            Vector hit, offsetSurface, offsetPoint, normal;
            double distance = 0.0;
            int onEdge = 0;
            // Keeps a nominal only when the shape gives a distance and its size is within the
            // limit, on either side of the surface. The edge flag is not considered here.
            if (!m_shape->MeasurePoint(vector.m_base, 0.0, hit, offsetSurface, offsetPoint, normal, distance, onEdge,
                                       nullptr) ||
                std::fabs(distance) > onSurface)
                continue;
            // The surface normal is stored with the nominal because the request later sends both
            // directions.
            m_candidates.push_back({vector.m_name, vector.m_base, vector.m_vector, normal});
        }
    }

    if (Collection* active = database.GetActiveCollection()) {
        // The group name is derived from the results name, so that name is made unique first.
        // Without an active collection the name passed in stays.
        m_resultsName = active->GetBlobs().MakeUniqueName(m_resultsName, RUNTIME_CLASS(VectorContainer), TRUE);
        m_resultsGroupName = active->GetBlobs().MakeUniqueGroupName(m_resultsName, FALSE);
    }
    m_list.InsertDeviationColumns(BKWLang.Get("Composite Core Measurements"), this, "Goal");
    m_progress.SetRange(0, 100);
    m_progress.SetPos(0);
    UpdateData(FALSE);
    RefreshList();
    // Posted so that this method can finish first; selecting the row may start a measurement,
    // which waits for the instrument.
    PostMessage(kSelectFirstMessage);
    return TRUE;
}

LRESULT DCoreMeasurement::OnSelectFirst(WPARAM, LPARAM)
{
    SelectRow(0);
    // Any mode but manual starts the whole sequence without a button press.
    if (m_document.m_userInteractionMode.m_mode != VXIPUserInteractionMode::manual)
        OnMultiple();
    return 0;
}

void DCoreMeasurement::SelectRow(int row)
{
    // Visits every row so that the old selection is cleared. An index outside the list leaves
    // nothing selected.
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        m_list.SetItemState(i, i == row ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

// Rebuilds all rows in candidate order, which MeasureSelected needs to turn a row back into a
// candidate. A candidate with no result yet shows only its name.
void DCoreMeasurement::RefreshList()
{
    m_list.DeleteAllItems();
    CollectionArray& database = m_document.GetDatabase();
    Collection* active = database.GetActiveCollection();
    BlobIndex found;
    const VectorContainer* results = nullptr;
    if (active && active->GetBlobs().FindVectorGroup(m_resultsName, found))
        results = dynamic_cast<const VectorContainer*>(active->GetBlobs().GetAt(found));
    const int decimals = m_document.m_nDecimalPlaces;
    for (size_t i = 0; i < m_candidates.size(); ++i) {
        const int row = int(i);
        m_list.SetCellText(row, 0, m_candidates[i].name);
        if (!results)
            continue;
        const VectorContainerGVectorArray& vectors = results->GetVectors();
        for (unsigned long v = 0; v < vectors.GetSize(); ++v) {
            const GVector& vector = *vectors.GetAt(v);
            // Results are matched to candidates by name, not by position.
            if (vector.m_name != m_candidates[i].name)
                continue;
            Vector working;
            // A vector is a direction, so only the rotation into the working frame applies.
            m_document.ToWorkingRot(vector.m_vector, working);
            int column = 1;
            for (double value : {working.x, working.y, working.z, working.Length()})
                m_list.SetCellDouble(row, column++, value, decimals);
        }
    }
    const int count = int(m_candidates.size());
    // Integer percentage: 3 results for 12 candidates give 25. The test on count avoids dividing
    // by zero.
    m_progress.SetPos(results && count ? int(results->GetVectors().GetSize()) * 100 / count : 0);
}

void DCoreMeasurement::MeasureSelected()
{
    UpdateData(TRUE);
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0 || row >= int(m_candidates.size())) {
        AfxMessageBox(BKWLang.Get("Select the point you wish to measure."));
        return;
    }
    Instrument* instrument = GetInstrument();
    if (!instrument)
        return;
    const Candidate& candidate = m_candidates[size_t(row)];
    const Transform toInstrument = instrument->GetPlacement().GetInverse();
    VXIPMeasureCompositeCore request;
    request.m_group = m_resultsGroupName;
    request.m_target = candidate.name;
    // The point is moved into the instrument's frame in document units and only then scaled to
    // inches. ApplyReply goes the other way and scales first.
    request.m_point = toInstrument * candidate.point * m_document.UnitsToInchesFactor();
    // Directions are rotated only; shifting or scaling them would be meaningless.
    request.m_firstDirection = toInstrument.MultiplyRot(candidate.normal);
    request.m_secondDirection = toInstrument.MultiplyRot(candidate.direction);
    InstQuickSock& link = instrument->GetQuickSock();
    if (link.SendPacket(request)) {
        // The window can be closed during the wait, which deletes this object. The local copy
        // keeps the flag alive, and once it reads false no member may be touched.
        const std::shared_ptr<bool> alive = m_alive;
        std::unique_ptr<CObject> answer(link.WaitForQuickSockPacket(RUNTIME_CLASS(VXIPMeasureCompositeCore), 0.0, 1));
        if (!*alive)
            return;
        // An empty answer and one of another class are treated alike, as no response.
        auto* reply = DYNAMIC_DOWNCAST(VXIPMeasureCompositeCore, answer.get());
        if (!reply) {
            AfxMessageBox(BKWLang.Get("No response to core measurement request"));
            return;
        }
        // A reply that could not be stored ends here. Nothing is posted, so the selection stays on
        // this row.
        if (!ApplyReply(*reply))
            return;
    }
    RefreshList();
    // Posted, not called, so an automatic run returns to the message loop between points and does
    // not nest one call deeper for each.
    PostMessage(kMeasuredMessage, WPARAM(row));
}

// Turns a reply into a vector from the core point along the first direction and stores it under
// the target's name. Returns false when the measurement failed, or when the instrument, active
// collection or results group cannot be had.
bool DCoreMeasurement::ApplyReply(const VXIPMeasureCompositeCore& reply)
{
    if (reply.m_status == VXIPMeasureCompositeCore::kFailed)
        return false;
    Instrument* instrument = GetInstrument();
    Collection* active = m_document.GetDatabase().GetActiveCollection();
    if (!instrument || !active)
        return false;
    const Transform& placement = instrument->GetPlacement();
    const double toUnits = m_document.InchesToUnitsFactor();
    const Vector core = placement * (reply.m_point * toUnits);
    Vector direction = placement.MultiplyRot(reply.m_firstDirection);
    // Unit length makes the average distance below the length of the stored vector.
    direction.Normalize();
    double sum = 0.0;
    int count = 0;
    // Averages the signed distances from the measured points to the surfaces. Points that cannot
    // be projected or that land on a vertex are left out: 0.02, 0.04 and one vertex hit give 0.03.
    for (INT_PTR i = 0; i < reply.m_measuredPoints.GetSize(); ++i) {
        const Vector measured = placement * (reply.m_measuredPoints.GetAt(i) * toUnits);
        Vector hit, offsetSurface, offsetPoint, normal;
        double distance = 0.0;
        int onVertex = 0;
        if (m_shape->MeasurePoint(measured, 0.0, hit, offsetSurface, offsetPoint, normal, distance, onVertex,
                                  nullptr) &&
            !onVertex) {
            sum += distance;
            ++count;
        }
    }
    // Without a surface point the core point itself is the result.
    const double average = count ? sum / count : 0.0;
    CollectionBlobs& blobs = active->GetBlobs();
    auto* results = dynamic_cast<VectorContainer*>(blobs.GetAt(blobs.FindOrCreateVectorGroup(m_resultsName)));
    if (!results)
        return false;
    VectorIndex existing;
    // Measuring a point again replaces its earlier vector, so RefreshList finds one result under
    // that name.
    if (results->GetVectors().FindVector(reply.m_target, &existing))
        results->RemoveVector(existing);
    results->AddVectorBetweenPoints(reply.m_target, core, core + direction * average, average > 0.0 ? 1 : 0);
    m_document.UpdateTreeAndView();
    return true;
}

LRESULT DCoreMeasurement::OnMeasured(WPARAM measured, LPARAM)
{
    int row = int(measured);
    // With 10 rows, row 3 leads to row 4, while row 9 is the last: it stays selected and the
    // automatic run ends.
    if (row + 1 >= m_list.GetItemCount())
        SetAutomatic(false);
    else
        ++row;
    SelectRow(row);
    if (m_automatic)
        MeasureSelected();
    return 0;
}

void DCoreMeasurement::SetAutomatic(bool automatic)
{
    // Flag and caption change together, so the button reads "Stop" exactly while a run is on.
    m_automatic = automatic;
    if (CWnd* button = GetDlgItem(IDC_CORE_MULTIPLE))
        button->SetWindowText(BKWLang.Get(automatic ? "Stop" : "Multiple Points"));
}

void DCoreMeasurement::OnSingle()
{
    // Cleared first, so OnMeasured selects the next row but does not measure it.
    SetAutomatic(false);
    MeasureSelected();
}

void DCoreMeasurement::OnMultiple()
{
    // The button is a toggle. Pressing it during a run only clears the flag: the request under way
    // is still completed, and no further one follows.
    if (m_automatic) {
        SetAutomatic(false);
        return;
    }
    SetAutomatic(true);
    MeasureSelected();
}

// Takes the typed name as it is, so an existing group of that name shows its vectors at once and
// receives the next results.
void DCoreMeasurement::OnApply()
{
    UpdateData(TRUE);
    if (Collection* active = m_document.GetDatabase().GetActiveCollection())
        m_resultsGroupName = active->GetBlobs().MakeUniqueGroupName(m_resultsName, FALSE);
    RefreshList();
}

void DCoreMeasurement::OnCancel()
{
    // The window is modeless, so it is destroyed and not ended with EndDialog.
    DestroyWindow();
}

void DCoreMeasurement::PostNcDestroy()
{
    *m_alive = false;
    CDialog::PostNcDestroy();
    // Must stay last, as no member exists afterwards. The flag cleared above is what a
    // MeasureSelected still waiting for its answer checks.
    delete this;
}
