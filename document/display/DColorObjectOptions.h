#pragma once
// "Colorized Object Options": a colour scale's options, shown on a colour key, and vector-group display
// options. The caller fills both, runs the dialog modally and on OK copies both back.
#include "objects/VectorContainerDisplayOpt.h"
#include "olmarek/ColorObOpt.h"
#include "olmarek/ui/ColorKeyControl.h"
#include "olmarek/ui/ColorOb.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DColorObjectOptions : public CDialog
{
public:
    static constexpr UINT IDD = IDD_COLOR_OBJECT_OPTIONS;
    explicit DColorObjectOptions(CWnd* parent = nullptr);

    ColorObOpt m_colorOptions;
    VectorContainerDisplayOpt m_vectorOptions;

protected:
    BOOL OnInitDialog() override;

private:
    void OnEditColorization();
    void OnDefault();
    void OnVectorGroupOptions();

    ColorOb m_scale;
    ColorKeyControl m_key;
};
