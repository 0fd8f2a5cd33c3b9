#pragma once
// "Possible Conflict!": a point of that name exists. The answer: 0 Replace, 1 Replace All, 2 Skip,
// 3 Skip All, 4 Abort.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DPointExists : public CDialog
{
public:
    static constexpr UINT IDD = IDD_POINT_EXISTS;
    enum Answer { kReplace = 0, kReplaceAll = 1, kSkip = 2, kSkipAll = 3, kAbort = 4 };

    explicit DPointExists(CWnd* parent = nullptr);

    CString m_strLine1;
    CString m_strLine2;
    int m_nAnswer = kAbort;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override { Answer(kReplace); }
    void OnCancel() override { Answer(kAbort); }

private:
    void Answer(int answer);
};
