#pragma once
// "Vector Group Properties": the modeless property dialog of a vector group. It shows the group's
// collection, name, notes, the statistics of its magnitudes and its colour bar, edits its colour,
// colour scale and display options, makes them the job's defaults or applies them to other groups,
// reverses the vectors, reports them and makes charts of them.
#include "objects/VectorContainerDisplayOpt.h"
#include "olmarek/ui/ColorKeyControl.h"
#include "olmarek/ui/FancyList.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class Collection;
class VectorContainer;
class Wiggle;

class DVCDiag : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_VECTOR_GROUP_PROPERTIES;

    // The statistics list; it knows its dialog.
    class StatisticsFancyList : public FancyList
    {
    public:
        explicit StatisticsFancyList(DVCDiag& dialog) : m_dialog(dialog) {}

    private:
        DVCDiag& m_dialog;
    };

    DVCDiag(ModelessDialogTracker* tracker, VectorContainer* group);

    // The group, its name and the collection part of its full name.
    void SetVectorGroup(VectorContainer* group);
    VectorContainer* GetVectorGroup() const { return m_pGroup; }
    // The colour scale is being edited: the colour bar shows it again.
    void RefreshColorControls();
    // "Update": the dialog's name, notes and display options go into the group, which is drawn again;
    // nothing without a job or when a control does not read.
    void Update();
    // The display options edited elsewhere become the dialog's, and "Update" runs.
    void TakeDisplayOptions(const VectorContainerDisplayOpt& options);
    // The statistics of the group's magnitudes, written again.
    void FillStatistics();
    bool IsColorBarShown() const { return m_colorBarShown; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    void OnDisplaySettings();
    void OnEditColorization();
    void OnSetBaseColor();
    // ">>" and "<<": the dialog widens or narrows by the colour bar column.
    void ShowColorBar(bool show);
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
    // The collection that holds the group; null while it is in none.
    Collection* OwnerCollection() const;

    VectorContainer* m_pGroup = nullptr;
    StatisticsFancyList m_statistics;
    ColorKeyControl m_colorBar;
    MultiLineEdit m_notesEdit;
    CString m_strName;
    CString m_strCollection;
    bool m_colorBarShown = true;
    VectorContainerDisplayOpt m_editedOptions;
};
