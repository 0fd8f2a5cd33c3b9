#pragma once
// A grid report document kept in a collection: the stored grid of a generated report, shown again
// in the grid report window on request.
#include "document/database/DatabaseItem.h"
#include "document/database/VXReportDocIndex.h"
#include "olmarek/ui/ModelessDialogTracker.h"

#include <memory>

class CGridControlArchiver;
class CollectionReports;
class DatabaseBranchItem;
class PDFExporter;
class VXReport;

class VXReportDoc : public DatabaseItem
{
    DECLARE_SERIAL(VXReportDoc)
public:
    VXReportDoc();
    // Name and stored grid; not the owner, index or window.
    VXReportDoc(const VXReportDoc& other);
    VXReportDoc& operator=(const VXReportDoc&) = delete;
    ~VXReportDoc() override;

    void Serialize(CArchive& ar) override;
    void UpdateTreeLabel() override;
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    void ShowProperties() override;
    // The tree's "View": closes an open window, else shows the stored grid.
    void ToggleShow() override;
    // Asks, then the owner list closes the window and deletes the document.
    void Delete() override;
    void Rename() override;
    // Relocates the report document to a collection the operator picks.
    void MoveToCollection() override;
    bool IsHighlighted() override { return false; }
    // With a job tree, a node labelled with the name, last under the folder's node, made once.
    virtual void InsertUnderFolder(DatabaseBranchItem* folder);

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionReports* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionReports* list) { m_ownerList = list; }
    VXReportDocIndex GetIndex() const { return m_index; }
    void SetIndex(const VXReportDocIndex& index) { m_index = index; }
    // "collection::name".
    CString GetDescription() const;
    CGridControlArchiver& GetGridArchive() { return *m_archive; }
    bool IsWindowOpen() const { return m_tracker.IsPopped(); }
    // Holds the document's grid report window while it is open.
    ModelessDialogTracker& GetWindowTracker() { return m_tracker; }

    // Opens the grid report window on the stored grid; false when it is open already.
    bool Show();
    void CloseWindow();
    // Lays the report out in the grid report window: exported to the output's PDF file (pdf),
    // stored without a window (silent), or shown and stored; with keep, shown with its "Save"
    // button and stored only when the operator saves. With the window open a silent request
    // changes nothing and succeeds; false when an export wrote nothing or no window opened.
    bool OpenGridReport(VXReport& report, int pdf, int silent, int keep);
    // Adds the stored grid to the exporter's open PDF document.
    void AppendToPdf(PDFExporter& exporter);

protected:
    std::unique_ptr<CGridControlArchiver> m_archive;
    CString m_name;
    CollectionReports* m_ownerList = nullptr;
    VXReportDocIndex m_index;
    ModelessDialogTracker m_tracker;
};
