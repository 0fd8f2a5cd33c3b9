#pragma once
// "Add Points to Model": points typed one after another in Cartesian, cylindrical or spherical
// coordinates of the working frame, each added to the chosen collection and point group at once;
// the dialog stays open until "Done".
#include "document/constructions/PointEntryDialog.h"
#include "res/resource.h"

class DAddPoints : public PointEntryDialog
{
public:
    static constexpr UINT IDD = IDD_ADD_POINTS;
    enum Kind { Cartesian = 0, Cylindric = 1, Spheric = 2 };

    explicit DAddPoints(CTDoc& document, CWnd* parent = nullptr);

    // Construct > Point(s) > Enter: the dialog on the document; it adds the points itself.
    static void RunCommand(CTDoc& document);

    double m_values[3] = {0.0, 0.0, 0.0};
    int m_kind = Cartesian;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // "Add Point": the values made Cartesian, taken from the working frame and added under the
    // name; then the name advances and the values are cleared.
    void OnOK() override;

private:
    void OnKind(int kind);
    void ShowLabels();
};
