#pragma once
// "Add Points to Model": points typed one after another in Cartesian, cylindrical or spherical
// coordinates of the working frame, each added to the chosen collection and point group at once;
// the dialog stays open until "Done".
#include "document/constructions/PointEntryChoice.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;

class DAddPoints : public CDialog
{
public:
    static constexpr UINT IDD = IDD_ADD_POINTS;
    enum Kind { Cartesian = 0, Cylindric = 1, Spheric = 2 };

    explicit DAddPoints(CWnd* parent = nullptr);

    // Construct > Point(s) > Enter: the dialog on the document; it adds the points itself.
    static void RunCommand(CTDoc& document);

    // Set by the caller before the dialog runs.
    CTDoc* m_pDocument = nullptr;
    CString m_strCollection;
    CString m_strGroup;
    CString m_strName;
    CButton m_cartesian, m_cylindric, m_spheric;
    CComboBox m_groupBox, m_collectionBox;
    double m_values[3] = {0.0, 0.0, 0.0};
    int m_kind = Cartesian;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // "Add Point": the values made Cartesian, taken from the working frame and added under the
    // name; then the name advances and the values are cleared.
    void OnOK() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    point_entry::Choice Choice();
    void OnKind(int kind);
    void ShowLabels();
};
