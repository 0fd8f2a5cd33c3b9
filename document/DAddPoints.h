#pragma once
// "Add Points to Model": points typed one after another in Cartesian, cylindrical or spherical
// coordinates of the working frame, each added to a collection and point group of the operator's
// choice. The dialog stays open until "Done".
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;
class CollectionRef;

class DAddPoints : public CDialog
{
public:
    static constexpr UINT IDD = IDD_ADD_POINTS;
    enum Kind { cartesian = 0, cylindric = 1, spheric = 2 };

    explicit DAddPoints(CWnd* parent = nullptr);

    // Set by the caller before the dialog runs.
    CTDoc* m_pDocument = nullptr;
    CString m_strCollection;
    CString m_strGroup;
    CString m_strName;
    double m_values[3] = {0.0, 0.0, 0.0};
    int m_kind = cartesian;

    // The three values, read as coordinates of one kind, as those of another.
    static void Convert(const double in[3], int from, int to, double out[3]);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // "Add Point": adds the point and stays open.
    void OnOK() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    void OnCollectionChanged();
    void OnKind(int kind);
    void Relabel();
    void FillCollections();
    void FillGroups(const CollectionRef& collection);
};
