#pragma once
// "Select a Table": the tables of a connected database, narrowed by a filter as the author types; the
// chosen table goes to m_strChosenTable.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "res/resource.h"

class CEdit;
class CListBox;

class DTableChooser : public CDialog
{
public:
    static constexpr UINT IDD = IDD_TABLE_CHOOSER;

    explicit DTableChooser(CWnd* parent = nullptr);

    CString m_strDatabaseName;
    CStringArray m_tableNames; // filled by the caller
    CString m_strChosenTable;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CListBox& List() const;
    CEdit& Filter() const;
    void FillList();
    void OnDoubleClick();

    CFont m_boldFont;
};
