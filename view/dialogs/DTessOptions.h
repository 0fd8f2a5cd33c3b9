#pragma once
// "Surface Rendering Options": the four tessellation limits of trimmed surfaces, 0.0 for none.
#include "platform/ui/CDialog.h"
#include "res/resource.h"
#include "surfacing/TessOptions.h"

class DTessOptions : public CDialog
{
public:
    static constexpr UINT IDD = IDD_TESS_OPTIONS;

    explicit DTessOptions(CWnd* parent = nullptr);

    // Shown on opening; written only by an OK whose four values are not negative.
    TessOptions m_options;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    double m_values[4] = {};
};
