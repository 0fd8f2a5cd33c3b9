#pragma once
// "Double List Properties": a list argument's numbers, one line each, added from the entry field and deleted by
// their line.
#include "olmarek/DoubleArray.h"
#include "plans/editor/DMPValueListDialog.h"
#include "res/resource.h"

class DMPDoubleList : public DMPValueListDialog
{
public:
    static constexpr UINT IDD = IDD_MP_DOUBLE_LIST;

    explicit DMPDoubleList(CWnd* parent = nullptr);

    DoubleArray m_values;
    double m_entry = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    int ValueCount() const override { return int(m_values.GetSize()); }
    CString ValueText(int index) const override;
    // Appends the entry's value; a text that is no number is refused with the framework's message.
    bool TakeEntry() override;
    void RemoveValue(int index) override { m_values.RemoveAt(index); }
};
