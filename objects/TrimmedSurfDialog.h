#pragma once
// "Trimmed Surface": the modeless property dialog of a trimmed surface, one per surface on its
// properties tracker. It shows the surface's collection, name and CAD source, renames it, opens its
// placement dialog and colour chooser, reverses its normals, reports its area and volume and offers
// its context menu; "Close" applies first. Its hidden "Details", "Validate" and "Validate All"
// commands dump the model and check it, or every trimmed surface of the job.
#include "document/transform/TransformDialogTracker.h"
#include "objects/DynamicDialogUpdate.h"
#include "olmarek/ui/CForceFitStatic.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class TrimmedSurf;

class TrimmedSurfDialog : public CDialog,
                          public TransformDialogTracker,
                          public DynamicDialogUpdate,
                          public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_TRIMMED_SURF;
    // Control ids that other dialogs' controls also hold.
    static constexpr UINT kNameId = 4700;
    static constexpr UINT kReverseId = 4928;
    static constexpr UINT kMenuId = 4069;
    static constexpr UINT kDetailsId = 4272;

    explicit TrimmedSurfDialog(ModelessDialogTracker* tracker);

    // Keeps the surface and copies its name, its collection's name and its source text.
    void SetSurface(TrimmedSurf* surface);
    // The job changed: the fields shown again, and the placement in the open placement dialog.
    void UpdateDialog() override;
    // An edited placement from the placement dialog: onto the surface, then the tree and view.
    void OnTransformChanged(const Transform& transform) override;

    const CString& GetSourceText() const { return m_sourceText; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Enter: as "Update".
    void OnOK() override { OnUpdate(); }
    // "Close": "Update", then the window goes.
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    // "Update": the name from the control, the surface's geometry and tree label.
    void OnUpdate();
    void OnTransform();
    void OnColor();
    void OnReverse();
    void OnPhysicalStats();
    void OnMenu();
    void OnDetails();
    void OnValidate();
    void OnValidateAll();

    TrimmedSurf* m_surface = nullptr;
    CString m_nameText;
    CString m_collectionName;
    CString m_sourceText;
    CForceFitStatic m_collectionStatic;
};
