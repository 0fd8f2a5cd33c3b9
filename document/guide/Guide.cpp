#include "document/guide/Guide.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "document/guide/InspectionItem.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/BestFitOperationWrapper.h"
#include "fitting/QuickAlign.h"
#include "gdt/PointBucket.h"
#include "instruments/Instrument.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/HTMLResource.h"
#include "olmarek/packets/MPResult.h"
#include "platform/ui/CWinApp.h"

#include <GL/glu.h>
#include "reports/GReportTable.h"

#include <cstdlib>

namespace
{

CString Translated(const char* text) { return BKWLang.Get(text); }

} // namespace

Guide::Guide(CTDoc& document)
    : m_document(document), m_bar(std::make_unique<DGuide>()), m_callback(*this),
      m_selection(std::make_unique<SelectionWrapper>()), m_startView(std::make_unique<PresetView>()),
      m_workingBucket(std::make_unique<PointBucket>())
{
    m_bar->SetCallback(&m_callback);
    ResetMotions();
    m_motionIndex = -1;
}

Guide::~Guide()
{
    Reset();
    if (m_quadric)
        gluDeleteQuadric(m_quadric);
}

void Guide::ResetMotions()
{
    m_motionIndex = 0;
    m_motions.fill(Transform());
    m_pending.fill(1);
    m_deviations.fill(0.0);
}

void Guide::Reset()
{
    m_mode = kIdle;
    m_items.clear();
    m_selection->Clear();
    m_pairs.DeleteAll();
    ResetMotions();
    m_motionIndex = -1;
    m_accepted = 0;
    m_startView->Reset();
    m_itemIndex = -1;
    m_pointIndex = -1;
    m_points.RemoveAll();
    m_workingBucket->DeleteAll();
    m_groupNames.RemoveAll();
    m_firstPointNames.RemoveAll();
    if (m_bar->IsShown())
        m_bar->OnCloseGuide();
}

void Guide::PositionBar() { m_bar->PlaceAtView(); }

void Guide::CancelSelectionWait()
{
    if (m_mode == kQuickAlignPicking)
        m_mode = kIdle;
}

const Transform& Guide::GetCurrentMotion() const { return m_motions[size_t(m_motionIndex < 0 ? 0 : m_motionIndex)]; }

void Guide::BeginQuickAlignPicking() { m_mode = kQuickAlignPicking; }

void Guide::EndQuickAlignPicking()
{
    if (m_mode == kQuickAlignPicking)
        m_mode = kIdle;
}

void Guide::StartQuickAlign(SelectionWrapper& selection)
{
    const unsigned long toMove = selection.firstStagePicks.GetSize() + selection.secondStagePicks.GetSize();
    if (toMove == 0 || int(selection.facePicks.size()) != kQuickAlignPoints ||
        int(selection.pickLocations.GetSize()) != kQuickAlignPoints ||
        int(selection.pickViews->GetSize()) != kQuickAlignPoints)
        return;
    m_accepted = 0;
    selection.MoveTo(*m_selection);
    m_mode = kQuickAlign;
    m_itemIndex = 0;
    m_pointIndex = 0;
    m_points.RemoveAll();
    m_points.Append(m_selection->pickLocations);
    m_pairs.DeleteAll();
    ResetMotions();

    CollectionArray& database = m_document.GetDatabase();
    for (unsigned long i = 0; i < m_selection->firstStagePicks.GetSize(); ++i)
        if (auto* reference = dynamic_cast<InstrumentRef*>(m_selection->firstStagePicks.GetAt(i));
            reference && database.IsValidInstrumentRef(*reference))
            database.GetInstrument(*reference)->BeginMove();
    for (unsigned long i = 0; i < m_selection->secondStagePicks.GetSize(); ++i)
        if (auto* reference = dynamic_cast<BlobRef*>(m_selection->secondStagePicks.GetAt(i));
            reference && database.IsValidBlobRef(*reference))
            database.GetBlob(*reference)->BeginMove();

    m_bar->SetCallback(&m_callback);
    m_bar->EnsureCreated();
    RefreshPage(true);
    m_bar->ShowAtView();
}

void Guide::MoveAll(const Transform& motion)
{
    CollectionArray& database = m_document.GetDatabase();
    for (unsigned long i = 0; i < m_selection->secondStagePicks.GetSize(); ++i)
        if (auto* reference = dynamic_cast<BlobRef*>(m_selection->secondStagePicks.GetAt(i));
            reference && database.IsValidBlobRef(*reference))
            database.GetBlob(*reference)->MoveFromOriginal(motion);
    for (unsigned long i = 0; i < m_selection->firstStagePicks.GetSize(); ++i)
        if (auto* reference = dynamic_cast<InstrumentRef*>(m_selection->firstStagePicks.GetAt(i));
            reference && database.IsValidInstrumentRef(*reference))
            database.GetInstrument(*reference)->ApplyMove(motion);
}

void Guide::CancelMoves()
{
    CollectionArray& database = m_document.GetDatabase();
    for (unsigned long i = 0; i < m_selection->firstStagePicks.GetSize(); ++i)
        if (auto* reference = dynamic_cast<InstrumentRef*>(m_selection->firstStagePicks.GetAt(i));
            reference && database.IsValidInstrumentRef(*reference))
            database.GetInstrument(*reference)->CancelMove();
    for (unsigned long i = 0; i < m_selection->secondStagePicks.GetSize(); ++i)
        if (auto* reference = dynamic_cast<BlobRef*>(m_selection->secondStagePicks.GetAt(i));
            reference && database.IsValidBlobRef(*reference))
            database.GetBlob(*reference)->CancelMove();
}

void Guide::ComputeQuickAlign(QuickAlign& solver)
{
    const int pairs = GetPairCount();
    if (!m_pending[size_t(pairs)])
        return;
    // The direction towards the viewer of each pick's view.
    VectorArray directions;
    for (INT_PTR i = 0; i < m_selection->pickViews->GetSize(); ++i) {
        Transform rotation;
        rotation.SetRotation(m_selection->pickViews->GetAt(i)->m_rotation);
        directions.Add(rotation.GetInverse().GetZAxis());
    }
    solver.SetInput(m_selection->facePicks, m_pairs, m_selection->pickLocations, directions);
    Transform motion;
    if (!solver.Compute(motion))
        return;
    const int used = solver.GetPairCount();
    m_motionIndex = used;
    if (used > 0)
        m_motions[size_t(used)] = motion * m_motions[size_t(used - 1)];
    MoveAll(m_motions[size_t(used)]);
    for (int i = 0; i < pairs && i < solver.m_residuals.GetSize(); ++i)
        m_deviations[size_t(i)] = solver.m_residuals[i];
    m_pending[size_t(pairs)] = 0;
}

void Guide::RecomputeQuickAlign()
{
    BKWObArray<TargetRef> taken;
    m_pairs.MoveAllTo(taken);
    ResetMotions();
    MoveAll(Transform());
    for (m_pointIndex = 0; m_pointIndex < int(taken.GetSize()); ++m_pointIndex) {
        m_pairs.Add(new TargetRef(*taken.GetAt(static_cast<unsigned long>(m_pointIndex))));
        QuickAlign solver(m_document);
        ComputeQuickAlign(solver);
    }
    if (GetPairCount() < kQuickAlignPoints)
        RefreshPage(true);
    else
        m_callback.OnNextStep();
}

void Guide::OnTargetMeasured(const TargetRef& point)
{
    const int points = int(m_points.GetSize());
    if (!m_bar->IsShown() || m_mode == kIdle || m_itemIndex < 0 || m_pointIndex < 0 || m_pointIndex >= points)
        return;
    if (m_mode == kQuickAlign) {
        if (m_pointIndex < GetPairCount()) {
            // The surface point was measured before: the new point replaces its pair.
            *m_pairs.GetAt(static_cast<unsigned long>(m_pointIndex)) = point;
            RecomputeQuickAlign();
            --m_pointIndex;
        } else {
            m_pairs.Add(new TargetRef(point));
        }
    }
    AdvanceAfterPoint();
}

void Guide::OnMeasurementPicked(const TargetRef& point) { OnTargetMeasured(point); }

void Guide::RefreshPage(bool applyView)
{
    if (m_mode == kQuickAlign) {
        RefreshQuickAlign(applyView);
    } else if (m_mode == kDesign || m_mode == kRehearsal || m_mode == kInspection) {
        RefreshInspection(applyView);
    } else {
        m_bar->SetGuideText("");
        m_bar->SetStepText("");
        m_bar->SetSubStepText("");
        m_bar->ShowStepButtons(m_itemIndex > 0, false);
        m_bar->ShowSubStepButtons(m_pointIndex > 0, false);
        m_bar->SetBrowserHeight(false, 0);
        m_bar->SetButtons(false, "", false, "", false, "", false, "");
    }
    m_document.UpdateView();
}

void Guide::RefreshQuickAlign(bool)
{
    const int pairs = GetPairCount();
    if (m_itemIndex == 0) {
        m_bar->SetGuideText(Translated("6 point Quick Align - Proceed with inspection of surface points.  Close to "
                                       "cancel and reset all motion."));
        m_bar->SetStepText(Translated("Surface Inspection"));
        CString pointLine;
        pointLine.Format("%s %d %s 6", Translated("Inspect Surface Point").GetString(), m_pointIndex + 1,
                         Translated("of").GetString());
        m_bar->SetSubStepText(pointLine);
        m_bar->ShowStepButtons(false, pairs == kQuickAlignPoints);
        m_bar->ShowSubStepButtons(m_pointIndex > 0, m_pointIndex <= 4 && m_pointIndex < pairs);
        m_bar->SetButtons(pairs > 0, Translated("Remove Last Pair"), true, Translated("Pick Measurement"), pairs > 0,
                          Translated("Quick Report"), false, "");
        if (m_pointIndex >= 0 && m_pointIndex < m_selection->pickViews->GetSize())
            ApplyView(*m_selection->pickViews->GetAt(m_pointIndex));
    } else if (m_itemIndex == 1) {
        m_bar->SetGuideText(Translated("6 point Quick Align - Inspection finished.  Click Accept to finalize "
                                       "movement.  Close to abort and reset all motion."));
        m_bar->SetStepText(Translated("Review and Finalize Quick Align Results"));
        m_bar->SetSubStepText("");
        m_bar->ShowStepButtons(true, false);
        m_bar->ShowSubStepButtons(false, false);
        m_bar->SetButtons(true, Translated("Accept"), false, "", pairs > 0, Translated("Quick Report"), false, "");
        ApplyView(*m_startView);
    }
    QuickAlign solver(m_document);
    ComputeQuickAlign(solver);
    LoadPage(kQuickAlignPage, kQuickAlignPageHeight, &solver);
}

bool Guide::LoadPage(int page, int height, const QuickAlign* solver)
{
    CString html;
    if (!LoadHTMLResource(UINT(page), html)) {
        m_bar->SetBrowserHeight(false, 0);
        return false;
    }
    m_bar->SetBrowserHeight(true, height);
    if (m_bar->GetSafeHwnd())
        m_bar->SetRedraw(FALSE);
    // The Quick Align page carries its results in place of its comments.
    m_bar->LoadHtml(m_mode == kQuickAlign && solver ? FillQuickAlignPage(html, *solver) : html);
    // The mode's page-level options, queued until the page has loaded.
    if (m_mode == kDesign) {
        m_bar->SetChecked("optionSaveView", m_saveView != 0);
        m_bar->SetChecked("optionCreateNomPts", m_createPoints != 0);
    } else if (m_mode == kRehearsal || m_mode == kInspection) {
        m_bar->SetChecked("optionSkipMeasuredFeatures", m_skipMeasured != 0);
    }
    const int count = std::atoi(m_bar->GetInnerHtml("trcount").GetString());
    for (int i = 0; i < count; ++i) {
        CString id;
        id.Format("tr%d", i);
        m_bar->SetInnerHtml(id, BKWLang.Get(m_bar->GetInnerHtml(id)));
    }
    if (m_bar->GetSafeHwnd()) {
        m_bar->SetRedraw(TRUE);
        m_bar->Invalidate();
    }
    return true;
}

CString Guide::FillQuickAlignPage(const CString& html, const QuickAlign&)
{
    const int decimals = m_document.m_nDecimalPlaces;
    const CollectionArray& database = m_document.GetDatabase();
    CString rows;
    for (int i = 0; i < kQuickAlignPoints; ++i) {
        CString name, offset, deviation;
        if (i < GetPairCount()) {
            if (const Target* target = database.IsValidTargetRef(GetPair(i)) ? database.GetTarget(GetPair(i)) : nullptr) {
                name = target->GetName();
                offset.Format("%.*f", decimals, target->GetOffset1());
            }
            deviation.Format("%.*f", decimals, m_deviations[size_t(i)]);
        }
        const char* rowClass = i == m_pointIndex && m_itemIndex == 0 ? " class=\"activerow\"" : "";
        CString row;
        row.Format("<tr%s><td>%s</td><td>%s</td><td>%s</td></tr>\n", rowClass, name.GetString(), offset.GetString(),
                   deviation.GetString());
        rows += row;
    }
    CString filled = html;
    filled.Replace("<!-- MEASDATA -->", rows);
    Vector translation, rotation;
    m_document.GetMotionInWorkingFrame(GetCurrentMotion(), translation, rotation);
    const struct {
        const char* marker;
        double value;
    } cells[] = {{"<!-- TX -->", translation.x}, {"<!-- TY -->", translation.y}, {"<!-- TZ -->", translation.z},
                 {"<!-- RX -->", rotation.x},    {"<!-- RY -->", rotation.y},    {"<!-- RZ -->", rotation.z}};
    for (const auto& cell : cells) {
        CString number;
        number.Format("%.*f", decimals, cell.value);
        filled.Replace(cell.marker, number);
    }
    return filled;
}

void Guide::AcceptQuickAlign()
{
    BestFitOperationWrapper& record = m_document.GetBestFitOperation();
    record.Reset();
    record.m_transform = GetCurrentMotion();
    record.m_scale = 1.0;
    for (unsigned long i = 0; i < m_selection->secondStagePicks.GetSize(); ++i)
        if (auto* reference = dynamic_cast<BlobRef*>(m_selection->secondStagePicks.GetAt(i))) {
            record.m_objects.Add(new BlobRef(*reference));
            record.m_objectsMoved = 1;
        }
    for (unsigned long i = 0; i < m_selection->firstStagePicks.GetSize(); ++i)
        if (auto* reference = dynamic_cast<InstrumentRef*>(m_selection->firstStagePicks.GetAt(i))) {
            record.m_instruments.Add(new InstrumentRef(*reference));
            record.m_instrumentsMoved = 1;
        }
    record.m_adjustInstrumentScale = 0;
    m_accepted = 1;
    m_bar->OnCloseGuide();
}

void Guide::CloseWorkflow()
{
    SavePageOptions();
    const bool quickAlign = m_mode == kQuickAlign;
    if (quickAlign && !m_accepted)
        CancelMoves();
    m_mode = kIdle;
    for (DatabaseItem* item : m_items) {
        InspectionItem(item).SetActive(false);
        item->TrapMeasurements(false, 0);
    }
    m_items.clear();
    m_itemIndex = -1;
    m_pointIndex = -1;
    m_points.RemoveAll();
    m_selection->Clear();
    m_pairs.DeleteAll();
    m_document.RepaintTreeAndUpdateView();
    if (quickAlign)
        m_document.PostMPResultCode(m_accepted ? MPResult::kSuccessful : MPResult::kFailure);
}

void Guide::DlgCallback::OnPreviousStep() { m_guide.StepTo(false); }

void Guide::DlgCallback::OnNextStep() { m_guide.StepTo(true); }

void Guide::DlgCallback::OnPreviousPoint() { m_guide.MovePoint(-1); }

void Guide::DlgCallback::OnNextPoint() { m_guide.MovePoint(1); }

void Guide::DlgCallback::OnButton1()
{
    if (m_guide.m_mode == kDesign)
        m_guide.ClearNominalPoints();
    if (m_guide.m_mode != kQuickAlign)
        return;
    if (m_guide.m_itemIndex == 1) {
        m_guide.AcceptQuickAlign();
    } else if (m_guide.GetPairCount() > 0) {
        m_guide.m_pairs.DeleteAt(m_guide.m_pairs.GetUpperBound());
        m_guide.RecomputeQuickAlign();
    }
}

void Guide::DlgCallback::OnButton2()
{
    if (m_guide.m_mode == kQuickAlign)
        m_guide.StartMeasurementPick();
}

void Guide::DlgCallback::OnButton3()
{
    if (m_guide.m_mode == kQuickAlign)
        m_guide.m_document.QuickReportItem(&m_guide, 0, 1);
}

void Guide::DlgCallback::CanClose(int& allow)
{
    if (m_guide.m_mode != kQuickAlign || m_guide.m_accepted)
        return;
    if (AfxMessageBox(BKWLang.Get("Quick Align results have not been finalized.\nAre you sure you want to cancel "
                                  "Quick Align?\nTransformations applied during Quick Align will be reverted."),
                      MB_YESNO) == IDNO)
        allow = 0;
}

void Guide::DlgCallback::OnClose()
{
    if (m_guide.m_mode != kIdle)
        m_guide.CloseWorkflow();
}

bool Guide::HasReportTable() { return m_mode == kQuickAlign; }

bool Guide::HasDetailReportTable() { return m_mode == kQuickAlign; }

bool Guide::GetReportTable(GReportTable& table)
{
    if (m_mode != kQuickAlign)
        return false;
    table.decimals = m_document.m_nDecimalPlaces;
    table.widthPercent = 60;
    table.title = BKWLang.Get("QuickAlign Measurements");
    const char* headings[3] = {"Point Name", "Target Offset", "Deviation"};
    for (UINT column = 0; column < 3; ++column) {
        table.AddTextCell(0, column, BKWLang.Get(headings[column]));
        table.SetCellAlignment(0, column, column == 0 ? 0 : 2);
        table.SetCellBorders(0, column, 1);
    }
    table.SetHeaderRowCount(1);
    const CollectionArray& database = m_document.GetDatabase();
    for (int i = 0; i < GetPairCount(); ++i) {
        const Target* target = database.IsValidTargetRef(GetPair(i)) ? database.GetTarget(GetPair(i)) : nullptr;
        const UINT row = UINT(i + 1);
        table.AddTextCell(row, 0, target ? target->GetName() : CString());
        table.SetCellAlignment(row, 0, 0);
        table.AddDoubleCell(row, 1, target ? target->GetOffset1() : 0.0);
        table.AddDoubleCell(row, 2, m_deviations[size_t(i)]);
    }
    return true;
}

bool Guide::GetDetailReportTable(GReportTable& table)
{
    if (m_mode != kQuickAlign)
        return false;
    table.decimals = m_document.m_nDecimalPlaces;
    table.widthPercent = 60;
    table.title = BKWLang.Get("QuickAlign Motion");
    const char* headings[4] = {"", "X", "Y", "Z"};
    for (UINT column = 0; column < 4; ++column) {
        table.AddTextCell(0, column, column ? BKWLang.Get(headings[column]) : CString());
        table.SetCellAlignment(0, column, 2);
        table.SetCellBorders(0, column, 1);
    }
    table.SetHeaderRowCount(1);
    Vector translation, rotation;
    m_document.GetMotionInWorkingFrame(GetCurrentMotion(), translation, rotation);
    const struct {
        const char* label;
        Vector value;
    } rows[] = {{"Translation", translation}, {"Rotation", rotation}};
    UINT row = 1;
    for (const auto& each : rows) {
        table.AddTextCell(row, 0, BKWLang.Get(each.label));
        table.SetCellAlignment(row, 0, 0);
        table.AddDoubleCell(row, 1, each.value.x);
        table.AddDoubleCell(row, 2, each.value.y);
        table.AddDoubleCell(row, 3, each.value.z);
        ++row;
    }
    return true;
}

namespace
{
const bool g_guideBodiesRegistered = [] {
    SelectionBodies::Register("Guide::StartSixPointAlign",
                              [](SelectionBodyCall& call) { call.doc.GetGuide().StartQuickAlign(*call.doc.m_pSelection); });
    SelectionBodies::Register("Guide::AddPickedPoint", [](SelectionBodyCall& call) {
        SelectionWrapper& selection = *call.doc.m_pSelection;
        if (selection.GetSelectedCount() == 1)
            if (TargetRef* point = selection.GetSelectedTargetRef(0))
                call.doc.GetGuide().OnMeasurementPicked(*point);
    });
    return true;
}();
} // namespace
