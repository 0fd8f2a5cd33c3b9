#pragma once
// "ASCII Import Options": the format of the lines, the source's length unit, the name of the
// group that receives the points and the cloud and unique-name switches of a text import.
#include "platform/ui/CDialog.h"

class TextImport;

class DTextImportOptions : public CDialog
{
public:
    explicit DTextImportOptions(TextImport& import, CWnd* parent = nullptr);

    CString m_strSource;
    int m_nFormat = 0;
    int m_nUnits = 0;
    CString m_strObjectName;
    int m_bCloud = 0;
    int m_bUniqueName = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    TextImport& m_import;
};
