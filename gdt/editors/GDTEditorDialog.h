#pragma once
// The common body of the modeless GD&T editors: a property grid over the edited item, the preview
// annotation built from it (drawn by the editor manager), the rotate, mirror and straighten
// buttons, "Create Annotation" and the hand-over of the preview to the job.
#include "gdt/editors/GDTEditorMgr.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/PictureButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "res/resource.h"

#include <functional>
#include <memory>
#include <vector>

class BKWPropertyGridCtrl;
struct CADFlags;
class CStringArray;
class CTDoc;
class TTFTools;
class Transform;
namespace platform
{
class DialogTemplate;
}

class GDTEditorDialog : public CDialog, public ModelessDialogHelper, public GDTEditor
{
public:
    // Posted to the editor: refresh title and preview; the grid finished an edit; scroll the grid
    // to its top-left position.
    static constexpr UINT RefreshMessage = 0x8001;
    static constexpr UINT PropertyInputMessage = 0x8002;
    static constexpr UINT ScrollToTopMessage = 0x8003;

    ~GDTEditorDialog() override;

    Annotation* GetPreview() const override { return m_preview.get(); }
    GDTEditorMgr::Tracker* GetEditorTracker() const;
    BKWPropertyGridCtrl& GetGrid() const { return *m_grid; }
    int IsMirrored() const { return m_mirrored; }
    // The annotation "Create Annotation" put into the job; null while none was made.
    Annotation* GetCreatedAnnotation() const { return m_created; }

    // The angle brought into [0, 360) after a turn by delta degrees.
    static double TurnedAngle(double degrees, double delta);
    // The name of the saved view the index chooses (index 0, the current view, names none).
    static bool FindChosenView(const CTDoc& document, int index, const CStringArray& names, Transform& rotation);
    // Sets the window text only when it differs.
    void SetTitle(const CString& title);
    // The controls below the grid: the four picture buttons from x, and Create, all at y.
    static void AddEditorButtons(platform::DialogTemplate& dialog, int x, int y, int createX, int createWidth);

    // The button handlers, also reached by tests.
    virtual void OnCreateAnnotation() = 0;
    virtual void OnRotate(double delta) = 0;
    void OnMirror();
    virtual void OnStraightenLeader() = 0;
    virtual void Refresh() = 0;

protected:
    GDTEditorDialog(UINT idd, GDTEditorMgr::Tracker* tracker, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnCancel() override;
    // Closed in any way, Escape too: the edited annotation is drawn again.
    void OnDestroy() override;
    void PostNcDestroy() override;
    virtual void OnPropertyInput() = 0;
    // Takes the store out of the grid and fills it again with flag 1, then asks for a refresh.
    virtual void RefillGrid() = 0;

    // Turns the preview to the chosen saved view, by the text rotation and, when mirrored, about Y.
    void OrientPreview(int viewIndex, const CStringArray& viewNames, double textRotation);
    // The preview's geometry from a drawing in the current view.
    void RecomputePreview();
    // Puts the preview into the job in place of the edited annotation (its list, index and tree
    // node; the label refreshed when asked), or into the active collection; logs the change and
    // closes the editor. The edited annotation is deleted.
    void HandOverPreview(Annotation* edited, const char* logText, bool refreshLabel);
    // Moves the preview along the normal of the first listed face at the pick point, keeping its
    // distance, until the leader's end on the preview lies on that normal; the leader is redone by
    // the editor's rule after each move. False when there is no face, shape or usable normal.
    bool StraightenAlongFaceNormal(const CString& faceIds, const Vector& pick, const std::function<void()>& redoLeader);
    // Moves the preview diagonally away from the anchor by its own width and height.
    static void MoveAwayBySize(Annotation& preview, const Vector& anchor);
    // A message box with the translated text.
    static void Refuse(const char* text);

    std::unique_ptr<Annotation> m_preview;
    int m_mirrored = 0;
    std::unique_ptr<CADFlags> m_cadFlags;
    std::unique_ptr<TTFTools> m_tool;
    std::unique_ptr<BKWPropertyGridCtrl> m_grid;
    Annotation* m_created = nullptr;

private:
    // A picture button's tool tip: its caption through the language object.
    void OnToolTipText(UINT id, NMHDR* header, LRESULT* result);

    std::vector<std::unique_ptr<PictureButton>> m_pictureButtons;
    CFont m_boldFont;
};
