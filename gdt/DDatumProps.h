#pragma once
// "Datum": the modeless properties of a GD&T datum (its view, nominal inspection points, cloud
// thinning, the measured-indirectly flag and, for a cylinder, its evaluation settings). It works on
// copies; "Save && Close" writes them into the datum, "Cancel" drops them.
#include "gdt/InspectionPropsDialog.h"
#include "res/resource.h"

class DatumBase;

class DDatumProps : public InspectionPropsDialog<DatumBase, DatumKindFields>
{
public:
    static constexpr UINT IDD = IDD_DATUM_PROPS;

    DDatumProps(ModelessDialogTracker* tracker, DatumBase* datum, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

    const char* ViewSetText() const override { return "View is Set for Datum"; }
    int ItemUsesJobThinning() const override;
    SelectionMode NominalPickMode() const override { return SelectionMode::DatumNominalPoints; }
    void SetPending(SelectionWrapper& selection, bool pending) override;
    bool IsPendingIn(const SelectionWrapper& selection) const override;
};
