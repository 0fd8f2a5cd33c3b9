#pragma once
// "GD&T Annotation": composes a feature control frame from a feature check shown in the property
// grid, previews it in the 3-D view and on "Create Annotation" puts it into the job, new or in
// place of the frame opened for editing. The check is the editor's own working object.
#include "controls/HelpButton.h"
#include "gdt/editors/GDTEditorDialog.h"
#include "platform/ui/CStatic.h"

#include <memory>

class CImageDC;
class FeatureCheckBase;

class DEditGDTCheck : public GDTEditorDialog
{
public:
    static constexpr UINT IDD = IDD_GDT_CHECK_EDITOR;

    DEditGDTCheck(GDTEditorMgr::Tracker* tracker, CWnd* parent);
    ~DEditGDTCheck() override;

    // Set by the opener before the window is made: 1 a GD&T check, 2 one of the program's own;
    // null makes a default check of the kind at set-up.
    void SetCheck(int kind, std::unique_ptr<FeatureCheckBase> check, int mirrored);
    FeatureCheckBase* GetCheck() const { return m_check.get(); }
    // Hands the working check back to the caller; the editor then has none.
    std::unique_ptr<FeatureCheckBase> ReleaseCheck() { return std::move(m_check); }
    int GetKind() const { return m_kind; }

    bool FollowsView() const override;
    bool RefreshesLeaderOnDrag() const override;
    FeatureCheckBase* GetEditedCheck() const override { return m_check.get(); }
    void RefreshProperties() override { RefillGrid(); }
    void OnCreateAnnotation() override;
    void OnRotate(double delta) override;
    void OnStraightenLeader() override;
    void Refresh() override;
    void UpdatePreview();
    CString MakeTitle() const;
    // The check's feature control frame shown above the grid; null when the symbol font is missing.
    const CImageDC* GetFramePicture() const { return m_framePicture.get(); }

protected:
    BOOL OnInitDialog() override;
    void OnClose() override;
    void OnPropertyInput() override;
    void RefillGrid() override;

private:
    // A default check of the class the type value names; null when it names none or the same class.
    std::unique_ptr<FeatureCheckBase> MakeCheckOfChosenType() const;
    void AdoptNewCheck(std::unique_ptr<FeatureCheckBase> check);
    // The check's extra leader points after the preview's own; an odd count with the leader flag
    // drops the last.
    void AppendExtraLeader();
    // A check with faces but no picked point gets the point of its first face nearest to the
    // face's vertex average; false when there is none.
    bool AddFaceAnchor();
    // The check's tolerance values and texts into the frame rows of the preview, tier by tier.
    void PutTolerancesIntoFrame();
    // Measures the check's frame, draws it into a picture of that size and shows it.
    void DrawFramePicture();
    // Centres the frame picture of that size under the group's top, fits the group to it and
    // moves the properties group and the grid below, keeping the grid's bottom.
    void LayOutFrame(const CSize& frame);

    int m_kind = 1;
    std::unique_ptr<FeatureCheckBase> m_check;
    std::unique_ptr<CImageDC> m_framePicture;
    CStatic m_picture;
    // Its caption names the help page.
    HelpButton m_help;
};
