#include "document/database/DatabaseItem.h"

#include "document/JobWindowObserver.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionReportTemplates.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/BKWSerialize.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "reports/GReportTable.h"
#include "reports/VXReport.h"

IMPLEMENT_DYNAMIC(DatabaseItem, CObject)

namespace
{
// A list that only lends its items: it gives them up, never deletes them.
class BorrowedItems : public BKWObArray<DatabaseItem>
{
public:
    ~BorrowedItems() override { RemoveAll(); }
};
} // namespace

DatabaseItem::DatabaseItem(const DatabaseItem& other) : CObject(), m_expanded(other.m_expanded)
{
    CopyReportName(other);
}

DatabaseItem& DatabaseItem::operator=(const DatabaseItem& other)
{
    CopyReportName(other);
    m_expanded = other.m_expanded;
    return *this;
}

const CString& DatabaseItem::GetReportName() const
{
    static const CString none;
    return m_rare ? m_rare->reportName : none;
}

void DatabaseItem::CopyReportName(const DatabaseItem& other)
{
    const CString& name = other.GetReportName();
    if (m_rare)
        m_rare->reportName = name;
    else if (!name.IsEmpty())
        (m_rare = std::make_unique<RarePart>())->reportName = name;
}

DatabaseItem::~DatabaseItem()
{
    DatabaseItem::RemoveFromTree();
}

void DatabaseItem::Serialize(CArchive&) {}

void DatabaseItem::AddNew() {}

void DatabaseItem::UpdateTreeLabel()
{
    UpdateQuickReports();
}

void DatabaseItem::OnRenamed()
{
    UpdateTreeLabel();
    if (CTDoc* doc = GetCurrentDoc())
        doc->SetModifiedFlag(TRUE);
}

int DatabaseItem::InsertIntoTree(HTREEITEM)
{
    return 0;
}
void DatabaseItem::PopulateTreeChildren() {}
void DatabaseItem::RefreshTreeChildren() {}

// The quick report pages that show this item refill.
void DatabaseItem::UpdateQuickReports()
{
    JobWindowObserver::NotifyAll([this](JobWindowObserver& window) { window.RefreshQuickReportsOfItem(*this); });
}

int DatabaseItem::ShowContextMenu(POINT*, CWnd*)
{
    return 0;
}
void DatabaseItem::ShowProperties() {}

void DatabaseItem::ShowReportOptions()
{
    BKWLang.ShowMessage("There are no report options available for this item.");
}

void DatabaseItem::QuickReport()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc || !doc->QuickReportItem(this, 0, 1))
        BKWLang.ShowMessage("This item does not currently support Quick Reporting.");
}

void DatabaseItem::GetChildItems(BKWObArray<DatabaseItem>&) {}
bool DatabaseItem::IsInCompositeReport()
{
    return false;
}
void DatabaseItem::SetInCompositeReport(bool) {}
void DatabaseItem::ToggleShow() {}
void DatabaseItem::MakeFeatureCheck() {}
void DatabaseItem::ToggleHighlight() {}
void DatabaseItem::ShowLayerInfo() {}
void DatabaseItem::SetPointProperties() {}
void DatabaseItem::SetAllMeasurementsActive(bool) {}
void DatabaseItem::Delete() {}
void DatabaseItem::AssociatePoints(int) {}
void DatabaseItem::AssociateClouds(int) {}
void DatabaseItem::ClearAssociations() {}
void DatabaseItem::ShowHistory() {}
void DatabaseItem::CenterInView() {}
void DatabaseItem::AddWatchWindow() {}
void DatabaseItem::Subdivide() {}
void DatabaseItem::MakeSurface() {}
void DatabaseItem::MakeActive() {}
void DatabaseItem::EditTolerance() {}
void DatabaseItem::EditFitConstraints() {}
void DatabaseItem::EditOutlierRejection() {}

void DatabaseItem::TrapMeasurements(bool start, int)
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    if (start) {
        doc->m_pSelection->SetTrapItem(this);
        return;
    }
    doc->GetDatabase().StopTrappingInto(this);
    CTreeCtrl* tree = GetTreeCtrl();
    if (tree && m_treeItem)
        tree->SetItemImage(m_treeItem, 0, 0);
}

void DatabaseItem::SimulateMotion() {}
bool DatabaseItem::CanSimulateMotion()
{
    return false;
}
void DatabaseItem::JumpToNewLocation() {}
void DatabaseItem::PointAt() {}
void DatabaseItem::ToggleFieldOfView() {}
bool DatabaseItem::GetFieldOfViewShown(bool&)
{
    return false;
}

int DatabaseItem::OnDoubleClick()
{
    CTDoc* doc = GetCurrentDoc();
    if (doc && doc->m_pSelection->IsActive())
        return 0;
    ShowProperties();
    return 1;
}

void DatabaseItem::AddAssociation(const CollectionRef&) {}
bool DatabaseItem::HasReportTable()
{
    return false;
}

bool DatabaseItem::GetReportTable(GReportTable& table)
{
    table.title.Format("%s", BKWLang.Get("Report Table for this object not implemented yet."));
    return false;
}

bool DatabaseItem::HasDetailReportTable()
{
    return false;
}
bool DatabaseItem::GetDetailReportTable(GReportTable&)
{
    return false;
}
bool DatabaseItem::GetNotes(CStringArray&)
{
    return false;
}
void DatabaseItem::Move() {}
void DatabaseItem::Copy() {}
void DatabaseItem::ShowAll() {}
void DatabaseItem::HideAll() {}
void DatabaseItem::MoveToCollection()
{
    BKWLang.ShowMessage("Not currently implemented.");
}
void DatabaseItem::EditAssociation() {}
void DatabaseItem::SetTextScale() {}
void DatabaseItem::ExportToAscii() {}
void DatabaseItem::SortInDatabase() {}
void DatabaseItem::HandleCommand(int&) {}
void DatabaseItem::ShowHideAllOfType(int&, int&) {}
void DatabaseItem::Rename() {}
void DatabaseItem::MakeVectorGroup()
{
    BKWLang.ShowMessage("Invalid Selection");
}
void DatabaseItem::ExpandAll(bool) {}
void DatabaseItem::EditReportingFrame() {}
void DatabaseItem::EditFitWeight() {}
void DatabaseItem::ChangeOrder(int) {}
bool DatabaseItem::MakeVectorGroupNamed(const CString&, const CString&, bool)
{
    return false;
}
void DatabaseItem::Align() {}
void DatabaseItem::InspectionDesign() {}
void DatabaseItem::InspectionRehearse() {}
void DatabaseItem::Inspect() {}
void DatabaseItem::CreateAnnotationForDatum() {}
void DatabaseItem::CreateAnnotationForFeatureCheck() {}
void DatabaseItem::CreateAnnotationForBKWFeatureCheck() {}
void DatabaseItem::SetExpanded(bool expanded)
{
    m_expanded = expanded;
}
bool DatabaseItem::IsHidden()
{
    return false;
}
bool DatabaseItem::IsHighlighted()
{
    return false;
}
COLORREF DatabaseItem::GetTreeTextColor()
{
    return GetSysColor(COLOR_WINDOWTEXT);
}
int DatabaseItem::HasProjectionPoints()
{
    return 0;
}
void DatabaseItem::GetProjectionPoints(BKWObArray<ProjectorPoints>&) {}
void DatabaseItem::AddTrappedMeasurement(Measurement*) {}
void DatabaseItem::OnTrapStart() {}
void DatabaseItem::OnTrapStop() {}
void DatabaseItem::OnTreeSelect() {}

bool DatabaseItem::NewRef(CollectionRef*& ref)
{
    ref = nullptr;
    return false;
}

void DatabaseItem::SerializeExpanded(CArchive& ar)
{
    BKWSerialize::SerializeboolAsBYTE(ar, m_expanded);
}

bool DatabaseItem::IsTrapTarget()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return false;
    BKWObArray<InstrumentRef> trapping;
    return doc->GetDatabase().GetInstrumentsTrappingInto(this, trapping);
}

void DatabaseItem::ToggleInCompositeReport()
{
    SetInCompositeReport(!IsInCompositeReport());
}

void DatabaseItem::SetChildrenInCompositeReport(bool include)
{
    BorrowedItems children;
    GetChildItems(children);
    for (unsigned long i = 0; i < children.GetSize(); ++i)
        children.GetAt(i)->SetInCompositeReport(include);
}

void DatabaseItem::GenerateCompositeQuickReport()
{
    BorrowedItems children;
    GetChildItems(children);
    BorrowedItems included;
    for (unsigned long i = 0; i < children.GetSize(); ++i) {
        if (children.GetAt(i)->IsInCompositeReport())
            included.Add(children.GetAt(i));
    }
    if (included.GetSize() == 0) {
        BKWLang.ShowMessage("No items to report");
        return;
    }
    CTDoc* doc = GetCurrentDoc();
    if (doc) {
        VXReport report;
        report.SetOwnerList(&doc->GetDatabase().GetActiveCollection()->GetReportTemplates());
        report.AddItems(included);
        report.SetName(GetReportName());
        report.Generate(0, 1);
    }
}
