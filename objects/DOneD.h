#pragma once
// "1-D Data Set" (the name and the notes of a data set) and "1-D Data Item" (the name and the value
// of one of its values): modal; OK writes the fields back to the caller's members.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DOneD : public CDialog
{
public:
    static constexpr UINT IDD = IDD_ONED_SET;
    DOneD() : CDialog(IDD) {}

    CString m_strName;
    // One line per note line; OK cuts each line at 100 characters and drops a last empty line.
    CStringArray m_notes;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
};

class DOneDItem : public CDialog
{
public:
    static constexpr UINT IDD = IDD_ONED_ITEM;
    DOneDItem() : CDialog(IDD) {}

    CString m_strName;
    double m_value = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
