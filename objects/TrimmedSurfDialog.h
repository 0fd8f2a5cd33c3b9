#pragma once
// "Trimmed Surface": the modeless property dialog of a trimmed surface, one per surface on its
// properties tracker. It shows the surface's collection, name and CAD source, renames it, opens its
// placement dialog and colour chooser, reverses its normals, reports its area and volume and offers
// its context menu; "Close" applies first. Its hidden "Details", "Validate" and "Validate All"
// commands dump the model and check it, or every trimmed surface of the job.
#include "objects/ObjectPropertiesDialog.h"
#include "platform/ui/CButton.h"
#include "res/resource.h"

class TrimmedSurf;

class TrimmedSurfDialog : public SurfacePropertiesDialog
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
    // "Update": the name from the control, the surface's geometry and tree label.
    void ApplyEdits() override;
    // The name from the control, the faces tessellated again, the geometry updated and announced,
    // the fields shown again and the tree and view repainted.
    void ApplyNameAndRefresh();

    const CString& GetSourceText() const { return m_sourceText; }

protected:
    void Reload() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnColor();
    void OnReverse();
    void OnPhysicalStats();
    void OnDetails();
    void OnValidate();
    void OnValidateAll();

    TrimmedSurf* m_surface = nullptr;
    CString m_sourceText;
    // The buttons the dialog acts on beyond their commands: Reverse, and the three it hides.
    CButton m_reverseButton;
    CButton m_detailsButton;
    CButton m_validateButton;
    CButton m_validateAllButton;
};
