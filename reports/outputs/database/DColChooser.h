#pragma once
// "Select a column(s)": the columns of a database table with their type names, narrowed by a filter as
// the author types; the chosen column's name goes to m_strChosenColumn.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "res/resource.h"

class CEdit;
class CListBox;

class DColChooser : public CDialog
{
public:
    static constexpr UINT IDD = IDD_COL_CHOOSER;

    explicit DColChooser(CWnd* parent = nullptr);

    CStringArray m_columnNames;     // filled by the caller
    CStringArray m_columnTypeNames; // parallel to the names
    CString m_strChosenColumn;
    CString m_strDatabaseName;
    CString m_strTableName;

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
