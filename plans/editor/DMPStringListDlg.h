#pragma once
// "String List Properties": a list argument's texts, one line each, added from the entry field and
// deleted by their line.
#include "platform/core/Arrays.h"
#include "plans/editor/DMPValueListDialog.h"
#include "res/resource.h"

class DMPStringListDlg : public DMPValueListDialog
{
public:
    static constexpr UINT IDD = IDD_MP_STRING_LIST;

    explicit DMPStringListDlg(CWnd* parent = nullptr);

    CStringArray m_values;
    CString m_entry;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    int ValueCount() const override { return int(m_values.GetSize()); }
    CString ValueText(int index) const override;
    // Appends a non-empty entry and clears the field; an empty one does nothing.
    bool TakeEntry() override;
    void RemoveValue(int index) override { m_values.RemoveAt(index); }
};
