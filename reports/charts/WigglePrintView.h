#pragma once
// The view a chart print run is prepared through: it draws nothing, the chart control prints itself.
#include "platform/doc/CView.h"

class WigglePrintView : public CView
{
    DECLARE_DYNCREATE(WigglePrintView)
public:
    WigglePrintView() = default;
    ~WigglePrintView() override = default;
};
