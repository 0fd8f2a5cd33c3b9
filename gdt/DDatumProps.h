#pragma once
// "Datum": the modeless properties of a GD&T datum (its view, nominal inspection points, cloud
// thinning, the measured-indirectly flag and, for a cylinder, its evaluation settings). It works on
// copies; "Save && Close" writes them into the datum, "Cancel" drops them.
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <memory>

class CloudThinner;
class CollectionRef;
class DatumBase;
class PointBucket;
class PresetView;

class DDatumProps : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_DATUM_PROPS;

    DDatumProps(ModelessDialogTracker* tracker, DatumBase* datum, CWnd* parent = nullptr);
    ~DDatumProps() override;

    // Set by the opener before the window is made.
    CString m_name;
    int m_measuredPointCount = 0;
    int m_measuredIndirectly = 0;
    PointBucket& GetNominalPoints() { return *m_nominalPoints; }

    // The points picked in the view with Enter: they become the nominal points.
    void OnNominalPointsPicked(const std::vector<const CollectionRef*>& picks);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    void RefreshViewAndPointLabels();
    // Moves the two buttons up and shortens the dialog by the distance between the bottoms of the
    // two groups; what lies below is cut off.
    void ShortenBetween(int lowerGroup, int upperGroup);
    void EndNominalPicking();

    void OnSetView();
    void OnClearView();
    void OnSwitchToView();
    void OnSelectNominals();
    void OnToggleHighlight();
    void OnUseGlobalThinning();
    void OnThinningSettings();
    void OnSetHole();
    void OnSetPin();

    DatumBase* m_datum;
    int m_viewSet = 0;
    std::unique_ptr<PresetView> m_view;
    int m_highlightOn = 0;
    int m_pickingNominals = 0;
    std::unique_ptr<PointBucket> m_nominalPoints;
    std::unique_ptr<CloudThinner> m_thinner;
    int m_useGlobalThinning = 1;
};
