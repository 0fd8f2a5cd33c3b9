// What a GD&T datum does for the job tree: its popup and commands, its measured-point upkeep,
// measurement trapping and its report tables.
#include "gdt/DatumBase.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "document/tree/JobTreePopup.h"
#include "gdt/CheckReportCells.h"
#include "gdt/DDatumProps.h"
#include "gdt/DatumRef.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/TrapNames.h"
#include "instruments/Measurement.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"
#include "reports/GReportTable.h"
#include "reports/ReportOptions.h"
#include "res/resource.h"
#include "view/CTView.h"

#include <algorithm>
#include <vector>

namespace
{
// The datum the finished pick mode works for, or null when it no longer exists.
DatumBase* AssociationDatum(SelectionBodyCall& call)
{
    DatumRef datum;
    CollectionArray& database = call.doc.GetDatabase();
    // The reference is checked against the database before the lookup, as the datum may have been
    // removed while the pick mode was running.
    if (!call.doc.m_pSelection->GetDatumRef(datum) || !database.IsValidDatumRef(datum))
        return nullptr;
    return database.GetDatum(datum);
}

// The bodies of the datum's point and cloud pick modes: every picked point becomes an association,
// picked clouds join the measured points.
const bool g_datumPickBodiesRegistered = [] {
    // Registration happens during static initialization; the constant exists only to make this
    // lambda run.
    SelectionBodies::Register("DatumBase::TakePointPicks", [](SelectionBodyCall& call) {
        DatumBase* datum = AssociationDatum(call);
        // Points picked in the view or the tree are the selection's point picks.
        const BKWObArray<TargetRef>& points = call.doc.m_pSelection->pointPicks;
        // The null test sits in the loop condition, so a vanished datum takes no picks.
        // AddAssociation also hands each point to the items sharing the feature.
        for (unsigned long i = 0; datum && i < points.GetSize(); ++i)
            datum->AddAssociation(points[i]);
    });
    SelectionBodies::Register("DatumBase::TakeCloudPicks", [](SelectionBodyCall& call) {
        DatumBase* datum = AssociationDatum(call);
        if (!datum)
            return;
        const SelectionWrapper& selection = *call.doc.m_pSelection;
        CObArray clouds;
        for (int i = 0; i < selection.GetSelectedCount(); ++i)
            clouds.Add(selection.GetSelectedRef(i));
        // All clouds are added in one call, so reports and label are updated once. Unlike picked
        // points, they go to this datum only.
        datum->GetMeasuredPoints().AddReferences(clouds);
        datum->UpdateQuickReports();
        datum->UpdateTreeLabel();
    });
    return true;
}();

// Starts the pick mode with the datum as the target of the picks.
void StartDatumPicks(DatumBase& datum, SelectionMode mode)
{
    CTDoc* doc = datum.GetDocument();
    CTView* view = GetCurrentView();
    // Both are needed: the view runs the mode and the document's selection carries the target
    // datum.
    if (!doc || !view)
        return;
    view->BeginSelection(mode, nullptr, FALSE);
    // Set after the start, which clears the selection state.
    const DatumRef target = datum.GetDatumRef();
    doc->m_pSelection->SetDatumRef(&target);
}
} // namespace

int DatumBase::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup jobTreePopup("Datum");
    CMenu* popup = jobTreePopup.Get();
    if (!screenPos || !popup)
        return 0;
    // The check marks are set before Track, which shows the menu, so they reflect the datum's
    // state at that moment.
    popup->CheckMenuItem(ID_HIGHLIGHT, CheckFlags(IsHighlighted()));
    popup->CheckMenuItem(ID_INCLUDE_IN_COMPOSITE, CheckFlags(IsInCompositeReport()));
    popup->CheckMenuItem(ID_TRAP_MEASUREMENTS, CheckFlags(IsTrapTarget()));
    return jobTreePopup.Track(*screenPos, tree);
}

void DatumBase::ShowProperties()
{
    // The tracker limits the datum to one open properties dialog.
    if (m_propertiesTracker.IsAlreadyPopped())
        return;
    // The dialog is modeless and outlives this call, so it lives on the heap. Its fields are
    // filled before the window is created, and it is deleted here only when creation fails.
    auto* dialog = new DDatumProps(&m_propertiesTracker, this);
    dialog->m_name = m_name;
    dialog->m_measuredPointCount = int(m_measuredPoints->GetPointCount());
    // A datum without a feature shows 0.
    dialog->m_kindFields.m_measuredIndirectly = GetFeature() ? GetFeature()->GetMeasuredIndirectly() : 0;
    dialog->GetNominalPoints().CopyFrom(*m_nominalPoints);
    if (!DlgFontCode::PreModelessWithFont(dialog, DDatumProps::IDD)) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}

void DatumBase::AssociatePoints(int)
{
    StartDatumPicks(*this, SelectionMode::DatumPoints);
}

void DatumBase::AssociateClouds(int)
{
    StartDatumPicks(*this, SelectionMode::DatumClouds);
}

void DatumBase::ToggleHighlight()
{
    // The new state is read once, before anything changes, so the datum and its measured points
    // end up with the same one.
    const bool highlighted = !IsHighlighted();
    SetActive(highlighted);
    m_measuredPoints->SetHighlighted(highlighted);
    if (CTDoc* doc = GetDocument())
        doc->RepaintTreeAndUpdateView();
}

void DatumBase::Delete()
{
    CString question;
    question.Format("%s%s'?", BKWLang.Get("Are you sure you want to DELETE\nDatum, '").GetString(), m_name.GetString());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONERROR) != IDYES)
        return;
    // Keep the removal last: it takes this datum out of the database, so no member should be used
    // after it.
    if (CTDoc* doc = GetDocument())
        doc->GetDatabase().RemoveDatum(GetDatumRef());
}

void DatumBase::ClearAssociations()
{
    if (AfxMessageBox(BKWLang.Get("Are you sure you want to clear all point associations for this Datum?"), MB_YESNO) !=
        IDYES)
        return;
    // Only this datum's points are cleared; items sharing its feature keep theirs, although
    // AddAssociation extends them all.
    m_measuredPoints->DeleteAll();
    UpdateQuickReports();
    UpdateTreeLabel();
}

void DatumBase::AddAssociation(const CollectionRef& item)
{
    // Only point references are accepted; other kinds of item are ignored without a message.
    const auto* point = dynamic_cast<const TargetRef*>(&item);
    if (!point)
        return;
    m_measuredPoints->AddTarget(*point);
    UpdateTreeLabel();
    // Datums and checks on the same feature receive the same point. Their lists are extended
    // directly, because calling AddAssociation on a partner would make it call back here, and the
    // two would recurse without end.
    for (DatabaseItem* other : ItemsSharingAFeature(*this)) {
        if (auto* datum = dynamic_cast<DatumBase*>(other))
            datum->GetMeasuredPoints().AddTarget(*point);
        else if (auto* check = dynamic_cast<FeatureCheckBase*>(other))
            check->GetMeasuredPoints().AddTarget(*point);
        other->UpdateTreeLabel();
    }
    // The reports are updated last, once every sharing item holds the new point.
    UpdateQuickReports();
}

void DatumBase::SetMeasuredTargets(const BKWObArray<TargetRef>& targets)
{
    // The new targets replace the old ones, so the list is emptied first. An empty array leaves
    // the datum without measurements, which BuildEngineDatum answers with a message and 0.
    m_measuredPoints->DeleteAll();
    m_measuredPoints->AddTargets(targets);
    UpdateQuickReports();
    UpdateTreeLabel();
}

void DatumBase::SetMeasuredItems(const CObArray& items)
{
    // Replaces the list as SetMeasuredTargets does, but takes references of mixed kinds. Neither
    // method passes the change to items sharing the feature.
    m_measuredPoints->DeleteAll();
    m_measuredPoints->AddReferences(items);
    UpdateQuickReports();
    UpdateTreeLabel();
}

void DatumBase::TrapMeasurements(bool start, int choice)
{
    // The base class handles both start and stop; only a start also puts the view into its
    // trapping mode.
    DatabaseItem::TrapMeasurements(start, choice);
    if (start)
        if (CTView* view = GetCurrentView())
            view->BeginSelection(SelectionMode::TrapMeasurementsInstrumentToMeasure, nullptr, FALSE);
}

void DatumBase::OnTrapStart()
{
    // Group name and prefix are emptied at both start and stop, so names from one trapping session
    // do not carry over into the next.
    m_trapGroupName.Empty();
    m_trapPointPrefix.Empty();
    SetActive(true);
    if (CTDoc* doc = GetDocument())
        doc->UpdateTreeAndView();
}

void DatumBase::OnTrapStop()
{
    m_trapGroupName.Empty();
    m_trapPointPrefix.Empty();
    // The datum ends inactive even if it was active before trapping began.
    SetActive(false);
    if (CTDoc* doc = GetDocument())
        doc->UpdateTreeAndView();
}

void DatumBase::AddTrappedMeasurement(Measurement* measurement)
{
    // The datum's own document is preferred, with the current one as fallback. The lead is passed
    // as a callable, so it is worked out only if asked for, while the two name members last from
    // one measurement to the next.
    if (measurement)
        FileTrappedMeasurement(*measurement, GetDocument() ? GetDocument() : GetCurrentDoc(), [this] { return TrapLead(); },
                               m_trapGroupName, m_trapPointPrefix);
}

CString DatumBase::TrapLead()
{
    CString lead;
    // A shared feature gives a lead common to all its items, taken from the feature and not from
    // this datum. Commas become hyphens, so the identifier "A,B" yields "SFM_A-B". An unshared
    // datum named A yields the translated word for Datum followed by "A".
    if (!ItemsSharingAFeature(*this).empty()) {
        CString feature = GetFeature()->GetIdentifier();
        feature.Replace(",", "-");
        lead = "SFM_" + feature;
    } else {
        lead = BKWLang.Get("Datum") + m_name;
    }
    return lead;
}

void DatumBase::OnTreeSelect()
{
    if (CTView* view = GetCurrentView())
        view->Invalidate(TRUE);
}

bool DatumBase::NewRef(CollectionRef*& ref)
{
    // The caller receives a new heap object and has to release it; whatever ref pointed to before
    // is overwritten.
    ref = new DatumRef(GetDatumRef());
    return true;
}

bool DatumBase::GetReportTable(GReportTable& table)
{
    const CString type = GetFeature()->GetTypeName();
    CString title;
    title.Format("%s %s %s - %s", BKWLang.Get("GD&T").GetString(), type.GetString(),
                 BKWLang.Get("Datum Measurements").GetString(), m_name.GetString());
    ReportCells::StartTable(table, title);
    // A datum without measurements still counts as reported: the table then has its title only.
    if (m_measuredPoints->GetPointCount() == 0)
        return true;
    static const char* const headings[] = {"", "X", "Y", "Z", "Offset"};
    // Column 0 holds the point names and keeps a blank heading, which is not looked up for
    // translation.
    for (UINT column = 0; column < 5; ++column)
        table.AddTextCell(0, column, column ? BKWLang.Get(headings[column]) : CString());
    table.SetHeaderRowCount(1);
    const ReportOptions* options = ReportOptions::Get();
    // The limit is raised to at least 0 before the cast, since a setting of -1 would otherwise
    // turn into a huge unsigned number. Without options the limit is 1000.
    const auto last = static_cast<unsigned long>(std::max(0, options ? options->GetMaxTableRows() : 1000));
    const CTDoc* doc = GetDocument() ? GetDocument() : GetCurrentDoc();
    // The rows come from the points of the latest engine build, so a datum that is measured but
    // not yet evaluated gives headings without rows.
    for (unsigned long p = 0; p < m_featurePoints.GetSize() && p <= last; ++p) {
        const PointBucketPoint& point = m_featurePoints[p];
        // Starting from the stored position means that without a document the coordinates are
        // reported unconverted.
        Vector working = point.m_position;
        if (doc)
            doc->ToWorking(point.m_position, working);
        // Row 0 is the header, so point 0 goes into row 1.
        const UINT row = UINT(p + 1);
        table.AddTextCell(row, 0, point.m_name);
        table.AddDoubleCell(row, 1, working.x);
        table.AddDoubleCell(row, 2, working.y);
        table.AddDoubleCell(row, 3, working.z);
        table.AddDoubleCell(row, 4, point.m_offset1);
    }
    return true;
}

bool DatumBase::GetDetailReportTable(GReportTable& table)
{
    CString title;
    title.Format("%s - %s", BKWLang.Get("GD&T Datum").GetString(), m_name.GetString());
    ReportCells::StartTable(table, title);
    int row = 0;
    // The feature writes the rows, counting from 0 through row, and its answer becomes this
    // method's result.
    return GetFeature()->AddReportRows(table, row, true);
}
