#pragma once
// The full HTML report of a collection: the template's tokens and conditions, and the sections it
// writes (point groups, instruments, geometry tables, object counts, relationships, contents, fit
// and query results). Positions are shown in the job's working frame.
#include "reports/outputs/html/WebBuild.h"

#include <initializer_list>

class Collection;
class CTDoc;
class DatabaseBranchItem;
class Blob;
class WebReportOptions;

class WebFullReport : public WebBuild
{
public:
    explicit WebFullReport(Collection* collection);

    // The options stay the caller's; they also give the decimals and the table lines.
    void SetOptions(const WebReportOptions* options);
    void Prepare() override;
    int WriteToken(const CString& name) override;
    int TestCondition(const CString& name) override;

    void WritePoints();
    void WriteInstruments();
    void WriteGeometryTable(const CRuntimeClass* kind);
    void WriteObjectCount(const CRuntimeClass* kind);
    void WriteVectorGroups();
    void WriteRelationships();
    void WriteContents();
    void WriteFitQueryResults();
    DatabaseBranchItem* FindBranch(const CRuntimeClass* kind) const;

    int m_nInnerMargin = 2;
    int m_nBorder = 1;
    CString m_strFileTitle;
    CString m_strFileCreated;
    CString m_strFileModified;
    CString m_strFilePath;
    CString m_strComputer;

private:
    CTDoc* GetDoc() const;
    void WriteObjectRows(const CRuntimeClass* kind, Blob& object);
    // The translated headings centred and bold, one size step up, as the table's repeated heading row.
    void HeadingRow(std::initializer_list<const char*> headings);
    void LabelCell(const char* label);
    void NumberCell(double value) { WriteDoubleCell(value, 2, 0, 0, 0); }
    void VectorCells(const Vector& vector) { WriteVectorCells(vector, 2, 0, 0, 0, 0, 0); }
    void NameCell(const CString& name) { WriteTextCell(name, 1, 1, 0, 0); }
    CString TableStart() const;

    Collection* m_pCollection;
    const WebReportOptions* m_pOptions = nullptr;
};
