#pragma once
// "Import IMETRIC File": a preview of the file's first lines, the length unit of its coordinates and
// the point group that receives them. "Import Now" reads the file; when its header is missing the
// dialog stays open so that another choice can be tried.
#include "platform/ui/CDialog.h"

class CTDoc;

class DImportImetric : public CDialog
{
public:
    static constexpr UINT IDD = 367;
    static constexpr int IDC_PREVIEW = 4587;
    static constexpr int IDC_FILE_UNITS = 4219;
    static constexpr int IDC_GROUP_NAME = 4309;
    // Lines of the file shown in the preview.
    static constexpr int kPreviewLines = 30;

    DImportImetric(CTDoc& doc, const CString& path, CWnd* parent = nullptr);

    CString m_path;
    int m_fileUnits = 2; // a job unit code; millimetres
    CString m_groupName = "IMetric";

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // "Import Now".
    void OnOK() override;

private:
    CTDoc& m_doc;
};
