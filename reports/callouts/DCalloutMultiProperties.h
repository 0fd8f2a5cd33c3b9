#pragma once
// The properties of several selected point callouts, or of several point comparison callouts, edited
// together: the dialog holds one set of flags, which the manager writes into each selected callout.
#include "reports/callouts/PlacedDialog.h"
#include "res/resource.h"

class Callout;

class DCalloutMultiPointProp : public PlacedDialog
{
public:
    static constexpr UINT IDD = IDD_CALLOUT_MULTI_POINT;

    explicit DCalloutMultiPointProp(CWnd* parent = nullptr);

    // Writes the flags and the coordinate system into a point callout; others are skipped.
    void ApplyTo(Callout& callout) const;

    BOOL m_bShowCollection = 0;
    BOOL m_bShowGroup = 0;
    BOOL m_bShowTarget = 0;
    BOOL m_bShowX = 0;
    BOOL m_bShowY = 0;
    BOOL m_bShowZ = 0;
    BOOL m_bShowUx = 0;
    BOOL m_bShowUy = 0;
    BOOL m_bShowUz = 0;
    BOOL m_bShowUmag = 0;
    int m_nCoordinateSystem = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnSystem(UINT id);
    // The value and uncertainty boxes take the labels of the coordinate system.
    void Relabel();
};

class DCalloutMultiPointCompareProp : public PlacedDialog
{
public:
    static constexpr UINT IDD = IDD_CALLOUT_MULTI_POINT_COMPARE;

    explicit DCalloutMultiPointCompareProp(CWnd* parent = nullptr)
        : PlacedDialog(IDD, "DCalloutMultiPointCompareProp", parent)
    {
    }

    // Writes the flags into a point comparison callout; others are skipped.
    void ApplyTo(Callout& callout) const;

    BOOL m_bShowCollection = 0;
    BOOL m_bShowGroup = 0;
    BOOL m_bShowTarget = 0;
    BOOL m_bShowCollection2 = 0;
    BOOL m_bShowGroup2 = 0;
    BOOL m_bShowTarget2 = 0;
    BOOL m_bShowX = 0;
    BOOL m_bShowY = 0;
    BOOL m_bShowZ = 0;
    BOOL m_bShowMag = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
