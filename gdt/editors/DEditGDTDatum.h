#pragma once
// "GD&T Datum": builds a datum feature symbol from a datum shown in the property grid, previews it
// in the 3-D view and on "Create Annotation" puts it into the job, new or in place of the symbol
// opened for editing. The datum is the editor's own working object.
#include "gdt/editors/GDTEditorDialog.h"

class AnnotateDatum;
class DatumBase;

class DEditGDTDatum : public GDTEditorDialog
{
public:
    static constexpr UINT IDD = IDD_GDT_DATUM_EDITOR;

    DEditGDTDatum(GDTEditorMgr::Tracker* tracker, CWnd* parent);
    ~DEditGDTDatum() override;

    // Set by the opener before the window is made; null makes a new datum at set-up.
    void SetDatum(std::unique_ptr<DatumBase> datum, int mirrored);
    DatumBase* GetDatum() const { return m_datum.get(); }

    bool FollowsView() const override;
    void RefreshProperties() override { RefillGrid(); }
    void OnCreateAnnotation() override;
    void OnRotate(double delta) override;
    void OnStraightenLeader() override;
    void Refresh() override;
    void UpdatePreview();

protected:
    BOOL OnInitDialog() override;
    void OnClose() override;
    void OnPropertyInput() override;
    void RefillGrid() override;

private:
    std::unique_ptr<DatumBase> m_datum;
};
