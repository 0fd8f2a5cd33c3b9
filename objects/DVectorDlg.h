#pragma once
// "Vector Properties" of a vector value: its x, y and z in three edits. The caller sets the vector
// before the dialog runs and reads it back after OK.
#include "olmarek/Vector.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DVectorDlg : public CDialog
{
public:
    static constexpr UINT IDD = IDD_VECTOR_VALUE;

    explicit DVectorDlg(CWnd* parent = nullptr);

    Vector m_vector;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The three numbers become the vector; a field that is no finite number keeps the dialog open.
    void OnOK() override;

private:
    double m_x = 0.0, m_y = 0.0, m_z = 0.0;
};
