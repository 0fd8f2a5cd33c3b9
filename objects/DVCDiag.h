#pragma once
// "Vector Group Properties": the modeless property dialog of a vector group. It opens the display
// options and the colour scale, makes the group's settings the job's defaults or applies them to
// other groups, and reverses the group's vectors.
#include "objects/VectorContainerDisplayOpt.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class Collection;
class VectorContainer;
class Wiggle;

class DVCDiag : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_VECTOR_GROUP_PROPERTIES;

    DVCDiag(ModelessDialogTracker* tracker, VectorContainer* group);

    // The colour scale is being edited: its summary is shown again.
    void RefreshColorControls();
    // A colour scale edit was applied: the group is drawn again with it.
    void ReapplyColorSettings();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    void OnDisplaySettings();
    // "Update" of the open display options: their values go into the group at once.
    void OnDisplayUpdate();
    void OnColorization();
    void OnMakeDefault();
    void OnApplyTo();
    void OnReverse();
    // The group's vectors in the modal report grid.
    void OnReport();
    // "Make new Chart": a new chart of the group's collection, filled with the chosen data sets.
    void OnMakeChart();
    // "Update Chart": an existing chart of the collection gets the chosen data sets.
    void OnUpdateChart();
    // Asks the data sets and fills the chart with them; false on Cancel, the chart unchanged.
    bool FillChart(Wiggle& chart, bool redraw);
    void OnCloseButton();
    // Redraws the group and tells the job.
    void Refresh();
    // The collection that holds the group; null while it is in none.
    Collection* OwnerCollection() const;

    VectorContainer* m_pGroup;
    VectorContainerDisplayOpt m_editedOptions;
    CString m_strName;
    CString m_strSummary;
};
