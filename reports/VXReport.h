#pragma once
// A report template of a collection: a name, an ordered list of report instructions and one output
// target. Generating it renders the instructions into the target's output. The same class serves
// as a temporary report that callers fill from job items, generate and delete.
#include "document/database/DatabaseItem.h"
#include "document/database/ReportIndex.h"
#include "olmarek/BKWObArray.h"
#include "reports/ReportOutput.h"

class CDibSection;
class CollectionReportTemplates;
class CTDoc;
class CVXPadDocument;
class DatabaseBranchItem;
class GReportTable;
class ReportView;

class VXReport : public DatabaseItem
{
    DECLARE_SERIAL(VXReport)
public:
    VXReport() = default;
    VXReport(const VXReport& other);
    VXReport& operator=(const VXReport&) = delete;
    ~VXReport() override = default;

    void Serialize(CArchive& ar) override;
    void UpdateTreeLabel() override;
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    void ShowProperties() override;
    // The tree's "Generate".
    void ToggleShow() override;
    void Delete() override;
    virtual void InsertUnderFolder(DatabaseBranchItem* folder);

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionReportTemplates* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionReportTemplates* list) { m_ownerList = list; }
    ReportIndex GetIndex() const { return m_index; }
    void SetIndex(const ReportIndex& index) { m_index = index; }
    // "collection::name".
    CString GetDescription() const;
    ReportOutput& GetOutput() { return m_output; }
    const ReportOutput& GetOutput() const { return m_output; }
    BKWObArray<CObject>& GetInstructions() { return m_instructions; }
    const BKWObArray<CObject>& GetInstructions() const { return m_instructions; }
    // Copies name, target and instructions; owner list and index stay.
    void AssignFrom(const VXReport& other);

    // Filling a temporary report: its output kind becomes the quick report kind of the settings.
    // The quick report of one item; of several, in list order (false for none).
    bool AddItem(DatabaseItem* item);
    bool AddItems(const BKWObArray<DatabaseItem>& items);
    bool AddFitQueryResults();

    // Renders and sends the report by the output kind; false when nothing was produced.
    bool Generate(int silent, int temporary);

    // The picture of a view instruction, or false with an empty image.
    bool CaptureViewImage(ReportView& view, CDibSection& image);
    // Appends the rendered report to an RTF document.
    bool BuildPadDocument(CVXPadDocument& pad);
    bool AddTableToPad(GReportTable& table, CVXPadDocument& pad);
    bool AddViewToPad(CVXPadDocument& pad, ReportView& view);
    // Writes the report into an Excel workbook saved at the output file; false after telling why.
    bool SendToExcel(int silent);
    // The 640 x 100 title picture: the company logo at the left, the program's logo at the right,
    // each boxed, and the title lines centred between them.
    static bool MakeTitleBanner(const CStringArray& lines, CDibSection& banner);

private:
    bool AddItemInstructions(DatabaseItem* item);
    void AddTitleAndSummary();
    CTDoc* GetDoc() const;
    void CopyInstructions(const VXReport& other);

    CString m_name;
    ReportOutput m_output;
    BKWObArray<CObject> m_instructions;
    CollectionReportTemplates* m_ownerList = nullptr;
    ReportIndex m_index;
};
