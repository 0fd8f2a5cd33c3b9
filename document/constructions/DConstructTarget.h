#pragma once
// "Construct New Point": one new point at a position its caller offers, in a collection and point
// group of the operator's choice. The position is kept in world coordinates and shown in the working
// frame.
#include "document/constructions/PointEntryChoice.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <memory>

class CTDoc;
class TargetRef;

class DConstructTarget : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CONSTRUCT_TARGET;

    // The job the point is added to.
    explicit DConstructTarget(CTDoc& document, CWnd* parent = nullptr);
    ~DConstructTarget() override;

    CString m_strCollection;
    CString m_strGroup;
    CString m_strName;
    CStringArray m_collectionNames;
    double m_x = 0.0, m_y = 0.0, m_z = 0.0;
    // The new point after OK.
    std::unique_ptr<TargetRef> m_pResult;
    CComboBox m_groupBox, m_collectionBox;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The naming checks (asking before it makes a missing group), then the point, and OK.
    void OnOK() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    point_entry::Choice Choice();

    CTDoc& m_document;
};
