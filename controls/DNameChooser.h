#pragma once
// A chooser of one name from a list: the embedded plans or the embedded files of the job. OK answers
// IDOK with the current entry in m_chosen, empty when there is none.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DNameChooser : public CDialog
{
public:
    // idd: IDD_EMBEDDED_MP_CHOOSER or IDD_EMBEDDED_FILE_CHOOSER.
    DNameChooser(UINT idd, const CStringArray& names, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_chosen;

private:
    CStringArray m_names;
};
