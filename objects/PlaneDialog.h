#pragma once
// "Plane": the modeless property dialog of a plane, one per plane on its properties tracker. It edits
// the name, notes, shading and normal arrow, and offers shift and grow, the ABCD equation, reverse,
// the placement dialog, the normal's projected angles, colour and the context menu. Closing applies
// the edits; nothing is discarded.
#include "document/transform/TransformDialogTracker.h"
#include "objects/DynamicDialogUpdate.h"
#include "olmarek/ui/CForceFitStatic.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class Plane;

class PlaneDialog : public CDialog, public TransformDialogTracker, public DynamicDialogUpdate, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_PLANE;

    explicit PlaneDialog(ModelessDialogTracker* tracker);

    // Keeps the plane and copies its name, collection name and the two flags.
    void LoadFromObject(Plane* plane);
    // The notes into the plane, then ApplyToObject and the job's tree and view.
    void Apply();
    // The name and the two flags into the plane, its display and the job's notice.
    void ApplyToObject();
    // Shows the plane's placement in the placement dialog while it is open.
    void RefreshTransformDialog();
    void UpdateDialog() override;
    void OnTransformChanged(const Transform& transform) override;

    Plane* GetPlane() const { return m_pPlane; }

    CString m_strName;
    CString m_strCollection;
    int m_shade = 0;
    int m_drawNormal = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // "Update": read and apply; the dialog stays.
    void OnOK() override;
    // "Close": read, apply and close; a failed read keeps the dialog open.
    void OnCancel() override;
    void PostNcDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    void OnShift();
    void OnABCD();
    void OnFlag();
    void OnProjectedAngles();
    void OnReverse();
    void OnTransform();
    void OnColor();
    void OnMenu();

    Plane* m_pPlane = nullptr;
    MultiLineEdit m_notesEdit;
    CForceFitStatic m_collectionStatic;
};
