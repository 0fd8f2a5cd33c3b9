#pragma once
// "Feature Check": the modeless properties of a feature check (its view, nominal inspection
// points, cloud thinning and the evaluation settings of its cylinder features). It works on copies;
// "Save && Close" writes them into the check, "Cancel" drops them.
#include "gdt/InspectionPropsDialog.h"
#include "res/resource.h"

class FeatureCheckBase;

class DCheckProps : public InspectionPropsDialog<FeatureCheckBase, NoKindFields>
{
public:
    static constexpr UINT IDD = IDD_CHECK_PROPS;

    DCheckProps(ModelessDialogTracker* tracker, FeatureCheckBase* check, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    const char* ViewSetText() const override { return "View is Set for Check"; }
    int ItemUsesJobThinning() const override;
    SelectionMode NominalPickMode() const override { return SelectionMode::FeatureCheckNominalPoints; }
    void SetPending(SelectionWrapper& selection, bool pending) override;
    bool IsPendingIn(const SelectionWrapper& selection) const override;
};
