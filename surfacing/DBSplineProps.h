#pragma once
// "BSpline Properties": the modeless dialog of an older job's B-spline object. It renames the object,
// edits its notes and colour and shows its control-point count and order; Apply keeps it open.
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/ui/CDialog.h"

class BSpline;

class DBSplineProps : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = 211;
    static constexpr UINT kName = 4308;
    static constexpr UINT kInfo = 5093;
    static constexpr UINT kNotes = 4324;
    static constexpr UINT kColor = 4070;

    explicit DBSplineProps(ModelessDialogTracker* tracker);

    // Binds the dialog to the object and fills the name and the info text.
    void SetSpline(BSpline* spline);
    BSpline* GetSpline() const { return m_spline; }

    CString m_name;
    CString m_info;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override { OnApply(); }
    void OnCancel() override { DestroyWindow(); }
    void PostNcDestroy() override { delete this; }

private:
    // The notes, the name and the display into the object; the tree and view repainted.
    void OnApply();
    void OnColor();

    BSpline* m_spline = nullptr;
    MultiLineEdit m_notesEdit;
};
