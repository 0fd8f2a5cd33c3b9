#pragma once
// "Colorized Surface Display Options": the three legend switches of a colour-mapped mesh. Opened from
// the mesh's property dialog, every click applies the switches to the mesh at once.
#include "objects/ColorSurfDisplayOpt.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DColorSurfDisplayOptions : public CDialog
{
public:
    static constexpr UINT IDD = IDD_COLOR_SURF_DISPLAY_OPTIONS;
    explicit DColorSurfDisplayOptions(const ColorSurfDisplayOpt& values, CWnd* parent = nullptr);

    void SetSurfaceDialog(PolySurfDialog* dialog) { m_surfaceDialog = dialog; }
    const ColorSurfDisplayOpt& GetValues() const { return m_values; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    // Reads the boxes and hands them to the open surface dialog, if any.
    void ApplyNow();

    ColorSurfDisplayOpt m_values;
    PolySurfDialog* m_surfaceDialog = nullptr;
};
