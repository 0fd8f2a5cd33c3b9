#pragma once
// "Construct New Point": one new point at a position its caller offers, in a collection and point
// group of the operator's choice. The position is kept in world coordinates and shown in the working
// frame.
#include "document/BlobRef.h"
#include "objects/TargetRef.h"
#include "olmarek/Vector.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;

class DConstructTarget : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CONSTRUCT_TARGET;

    explicit DConstructTarget(CTDoc& document, CWnd* parent = nullptr);

    CString m_strCollection;
    CString m_strGroup;
    CString m_strName;
    Vector m_position;
    // The new point after OK.
    TargetRef m_result;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    void OnCollectionChanged();
    void FillCollections();
    void FillGroups(const CollectionRef& collection);

    CTDoc& m_document;
};
