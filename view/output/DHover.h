#pragma once
// "Hover": a modeless read-out that follows the mouse over the 3-D view and shows the nearest point,
// object or vector (by its mode: 0 any, 1 points, 2 objects, 3 vectors) within 20 pixels, with its
// collection, names and working-frame coordinates, and marks it in the view.
#include "document/database/BlobRef.h"
#include "document/remote/RemoteVXWndViewable.h"
#include "objects/TargetRef.h"
#include "objects/VectorRef.h"
#include "olmarek/ui/CForceFitStatic.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CStatic.h"
#include "res/resource.h"

#include <memory>

class Vector;

class DHover : public CDialog, public ModelessDialogHelper, public RemoteVXWndViewable
{
public:
    static constexpr UINT IDD = IDD_HOVER;
    enum Mode { modeAuto = 0, modePoints = 1, modeObjects = 2, modeVectors = 3 };

    explicit DHover(ModelessDialogTracker* tracker);

    // Shows and marks what lies under the window point of the current view; false when nothing
    // near enough was found (the display is then cleared).
    bool UpdateAt(CPoint point);
    // Each fills the display for one item; false, nothing changed, when it is already shown or no
    // longer in the job.
    bool ShowTarget(const TargetRef& target);
    bool ShowObject(const BlobRef& object);
    bool ShowVector(const VectorRef& vector);
    // Empties the display; false when nothing was shown and not forced.
    bool ClearDisplay(bool force);

    int GetMode() const { return m_mode; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    // Esc or the close box: the window goes (the object with it).
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    enum class Kind { none, point, object, vector };
    void OnModeChanged();
    void SetShown(Kind kind);
    // Shows the candidate of its kind and marks it; false when the kind found nothing.
    bool ShowAndMark(Kind kind, const TargetRef& target, const BlobRef& object, const VectorRef& vector);
    void SetCoordinates(const Vector& values);
    void SetLabels(const char* group, const char* name, const char* x, const char* y, const char* z,
                   const char* magnitude);

    // The largest cursor distance in pixels that shows an item.
    double m_threshold = 20.0;
    CPoint m_lastPosition;
    std::unique_ptr<TargetRef> m_target;
    bool m_targetShown = false;
    std::unique_ptr<BlobRef> m_object;
    bool m_objectShown = false;
    std::unique_ptr<VectorRef> m_vector;
    bool m_vectorShown = false;
    CForceFitStatic m_groupText;
    CForceFitStatic m_nameText;
    CStatic m_xText;
    CStatic m_yText;
    CStatic m_zText;
    CForceFitStatic m_collectionText;
    int m_mode = modeAuto;
    CStatic m_magnitudeText;
};
