#pragma once
// "Hole Filter Settings": the nine probing distances of a hole filter. Restore Defaults gives the
// filter the hole and the distances the dialog's copy of the hole makes and shows them; OK writes the
// shown distances into the filter; Cancel writes nothing.
#include "gdt/HoleFilter.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DHoleFilterProperties : public CDialog
{
public:
    static constexpr UINT IDD = IDD_HOLE_FILTER_PROPERTIES;

    DHoleFilterProperties(HoleFilter& filter, const HoleFeature& hole, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnRestoreDefaults();
    // The hidden "Draw Filter": the plane band of the shown distances, drawn in the current view.
    void OnDrawFilter();

    HoleFilter& m_filter;
    HoleFeature m_hole;
    // The distances shown; the filter takes them on OK.
    HoleFilter m_shown;
};
