#pragma once
// "Select Data Source": the user and system data sources of the machine with their descriptions; the
// chosen one's name goes to m_strChosenName. The driver manager has no dialog of its own here.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CListBox;

class DDataSourceChooser : public CDialog
{
public:
    static constexpr UINT IDD = IDD_DATA_SOURCE_CHOOSER;

    explicit DDataSourceChooser(CWnd* parent = nullptr);

    CStringArray m_names;        // filled by the caller
    CStringArray m_descriptions; // parallel to the names
    CString m_strChosenName;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CListBox& List() const;
    void OnDoubleClick();
};
