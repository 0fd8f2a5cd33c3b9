#pragma once
// The common body of the datum and feature check property dialogs: the preset view, the nominal
// inspection points picked in the view, the cloud thinning and the cylinder evaluation settings.
// They work on copies; the item kinds write them into their item on "Save && Close".
#include "document/selection/SelectionMode.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"

#include <initializer_list>
#include <memory>
#include <vector>

class CloudThinner;
class CollectionRef;
class CTDoc;
class DatumBase;
class FeatureCheckBase;
class GDTFeatureCylinder;
class PointBucket;
class PresetView;
class SelectionWrapper;
namespace platform
{
class DialogTemplate;
}

// What an item kind adds after the measured-point count: nothing for a feature check, the flag of
// the datum's feature for a datum.
struct NoKindFields
{
};
struct DatumKindFields
{
    int m_measuredIndirectly = 0;
};

// Item is the kind of item edited, not owned by the dialog.
template <class Item, class KindFields>
class InspectionPropsDialog : public CDialog, public ModelessDialogHelper
{
public:
    ~InspectionPropsDialog() override;

    PointBucket& GetNominalPoints() { return *m_nominalPoints; }

    // The points picked in the view with Enter: they become the nominal points.
    void OnNominalPointsPicked(const std::vector<const CollectionRef*>& picks);
    // The picks of a finished selection, in order.
    static std::vector<const CollectionRef*> PickedReferences(const SelectionWrapper& selection);

    // The controls from the name down to the cylinder type buttons, in the feature check's layout;
    // the datum's view group sits viewShift and its cylinder group cylinderShift units lower.
    static platform::DialogTemplate& AddSharedControls(platform::DialogTemplate& dialog, int viewShift,
                                                       int cylinderShift);

protected:
    InspectionPropsDialog(UINT idd, ModelessDialogTracker* tracker, Item* item, CWnd* parent);

    // What the item kind decides.
    virtual const char* ViewSetText() const = 0;
    virtual int ItemUsesJobThinning() const = 0;
    virtual SelectionMode NominalPickMode() const = 0;
    // Makes this the selection's pending dialog of its kind, or clears that.
    virtual void SetPending(SelectionWrapper& selection, bool pending) = 0;
    virtual bool IsPendingIn(const SelectionWrapper& selection) const = 0;

    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    void PostNcDestroy() override;

    void RefreshViewAndPointLabels();
    // Moves the two buttons up and shortens the dialog by the distance between the bottoms of the
    // two groups; what lies below is cut off.
    void ShortenBetween(int lowerGroup, int upperGroup);
    void Hide(std::initializer_list<int> ids);
    // The cylinder group, its method buttons and the pin-nest box.
    void HideCylinderSettings();
    void ShowCylinderSettings(const GDTFeatureCylinder& cylinder, const char* kind);
    // The chosen method, pin-nest state and kind into a cylinder; "MIXED" keeps its own kind.
    void StoreCylinderSettings(GDTFeatureCylinder& cylinder);
    void EndNominalPicking();

    Item* m_item;
    int m_viewSet = 0;
    std::unique_ptr<PresetView> m_view;
    int m_highlightOn = 0;
    int m_pickingNominals = 0;
    std::unique_ptr<PointBucket> m_nominalPoints;

public:
    // Set by the opener before the window is made.
    CString m_name;
    int m_measuredPointCount = 0;
    [[no_unique_address]] KindFields m_kindFields;

protected:
    std::unique_ptr<CloudThinner> m_thinner;
    int m_useGlobalThinning = 1;

private:
    void OnSetView();
    void OnClearView();
    void OnSwitchToView();
    void OnSelectNominals();
    void OnToggleHighlight();
    void OnUseGlobalThinning();
    void OnThinningSettings();
    void SetCylinderKind(const char* kind);
};

extern template class InspectionPropsDialog<FeatureCheckBase, NoKindFields>;
extern template class InspectionPropsDialog<DatumBase, DatumKindFields>;
