#pragma once
// "Object Name": a collection object named by collection, object name and object type; the type
// can be locked by the argument.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMPObjectName : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MP_OBJECT_NAME;
    // The object types offered, in this order, untranslated.
    static const char* const kObjectTypes[22];

    explicit DMPObjectName(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    // The type is the list entry selected in the drop-down box.
    void OnOK() override;

    CString m_collection;
    CString m_object;
    CString m_type;
    bool m_typeLocked = false;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
};
