#pragma once
// "Hole Feature Properties": the name, the measurement method (written into the check at once),
// the filter settings and the tolerances of a feature hole check. The caller restores the check
// from a copy when the dialog is cancelled.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class BKWFeatureHoleCheck;

class DHoleFeatureProperties : public CDialog
{
public:
    static constexpr UINT IDD = IDD_HOLE_FEATURE_PROPERTIES;

    explicit DHoleFeatureProperties(BKWFeatureHoleCheck& check, CWnd* parent = nullptr);

    CString m_name;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnMethod(int method);
    // "Filter Properties" on the check's filter; anything but OK puts the filter back.
    void OnFilterSettings();

    BKWFeatureHoleCheck& m_check;
    int m_method = 0;
};
