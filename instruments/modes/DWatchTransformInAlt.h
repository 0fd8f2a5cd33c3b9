#pragma once
// "Watch Transformation": a rigid motion shown as six large numbers (X, Y, Z and the three
// rotations) in a reference frame, each coloured by its tolerance. Modeless, one per opener's
// tracker; the opener sets the values before creating it and updates the motion while it is open.
#include "olmarek/Transform.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/NewColorStatic.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "res/resource.h"

#include <memory>

class VectorTolerance;

class DWatchTransformInAlt : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_WATCH_TRANSFORM;
    // The order of the six fields and their tolerance components.
    enum Field { rotationZ = 0, rotationY, rotationX, z, y, x, fieldCount };

    explicit DWatchTransformInAlt(ModelessDialogTracker* tracker);
    ~DWatchTransformInAlt() override;

    // Copies both into the read-out's own.
    void SetTolerances(const VectorTolerance& translation, const VectorTolerance& rotation);
    void SetTransform(const Transform& transform);
    void ClearTransform();
    // The values and their colours from the shown motion.
    void Refresh();

    const NewColorStatic& GetValueField(Field field) const { return m_values[field]; }
    const NewColorStatic& GetLabelField(Field field) const { return m_labels[field]; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnCancel() override { DestroyWindow(); }
    void OnOK() override { DestroyWindow(); }
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    std::unique_ptr<VectorTolerance> m_translationTolerance;
    std::unique_ptr<VectorTolerance> m_rotationTolerance;

public:
    // Set by the opener before the window is made.
    int m_bGreyUntoleranced = 1;

private:
    NewColorStatic m_values[fieldCount];

public:
    Transform m_shown;
    Transform m_reference;

private:
    CFont m_bigFont;

public:
    CString m_strTitle = "Transformation";

private:
    NewColorStatic m_labels[fieldCount];

public:
    int m_nTranslationDecimals = 3;
    int m_nRotationDecimals = 2;
    int m_bHasTransform = 0;
};
