#pragma once
// "Integer List": a list argument's integers, one line each, added from the entry field and deleted by
// their line.
#include "olmarek/IntArray.h"
#include "plans/editor/DMPValueListDialog.h"
#include "res/resource.h"

class DMPIntList : public DMPValueListDialog
{
public:
    static constexpr UINT IDD = IDD_MP_INT_LIST;

    explicit DMPIntList(CWnd* parent = nullptr);

    IntArray m_values;
    int m_entry = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    int ValueCount() const override { return int(m_values.GetSize()); }
    CString ValueText(int index) const override;
    // Appends the entry's value; a text that is no number is refused with the framework's message.
    bool TakeEntry() override;
    void RemoveValue(int index) override { m_values.RemoveAt(index); }
};
