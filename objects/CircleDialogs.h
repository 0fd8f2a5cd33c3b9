#pragma once
// The modeless property dialogs of circles, ellipses and spheres, one per object on its properties
// tracker: the name, the collection, the notes, the dimensions, the placement dialog and the colour.
// Values reach the object when they are applied ("Update", closing, and the buttons that say so);
// closing applies the edits.
#include "document/transform/TransformDialogTracker.h"
#include "objects/DynamicDialogUpdate.h"
#include "olmarek/ui/CForceFitStatic.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class Ball;
class Blob;
class Circle;
class Ellips;

// What the three dialogs share.
class RoundObjectDialog : public CDialog,
                          public TransformDialogTracker,
                          public DynamicDialogUpdate,
                          public ModelessDialogHelper
{
public:
    // The notes into the object, ApplyValues, then the current job marked modified and its tree
    // and view refreshed.
    void ApplyEdits();
    // The dialog's values into the object, its display and its notice.
    virtual void ApplyValues() = 0;
    // The object's values again in the controls, and its placement in an open placement dialog.
    void UpdateDialog() override;
    // The placement dialog applied a placement: the object takes it, then ApplyEdits.
    void OnTransformChanged(const Transform& transform) override;

    CString m_strName;
    CString m_strCollection;

protected:
    struct Layout {
        const char* placementKey;  // the window rectangle's key under "windows"
        const char* positionTitle; // the placement dialog's caption
        UINT notes;
        UINT transform;
        UINT menu; // 0: no "Menu" button
    };
    RoundObjectDialog(UINT templateId, ModelessDialogTracker* tracker, Layout layout);

    // Keeps the object and copies its name and its collection's name.
    void LoadCommon(Blob* object);
    virtual void Reload() = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // "Update": read the controls; when they read, ApplyEdits. The dialog stays.
    void OnOK() override;
    // "Close", Escape and the close box: read, ApplyEdits and close; a failed read keeps it open.
    void OnCancel() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

    Blob* m_pObject = nullptr;
    MultiLineEdit m_notesEdit;
    CForceFitStatic m_collectionStatic;

private:
    void OnTransform();
    void OnMenu();

    Layout m_layout;
};

class CircleDialog : public RoundObjectDialog
{
public:
    static constexpr UINT IDD = IDD_CIRCLE;
    explicit CircleDialog(ModelessDialogTracker* tracker);

    // Keeps the circle and copies its radius, name, collection, arrow and inward flags.
    void SetCircle(Circle* circle);
    void ApplyValues() override;

    double m_radius = 0.0;
    int m_drawArrow = 0;
    int m_normalsInward = 0;

protected:
    void Reload() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnDrawArrow();
    // "Update" first, then the colour; the job is marked modified and redrawn either way.
    void OnColor();
    // Turns the circle over and redraws; typed values stay unapplied.
    void OnReverse();
    void OnProjectedAngles();

    Circle* m_pCircle = nullptr;
};

class EllipsDialog : public RoundObjectDialog
{
public:
    static constexpr UINT IDD = IDD_ELLIPSE;
    explicit EllipsDialog(ModelessDialogTracker* tracker);

    void SetEllipse(Ellips* ellipse);
    // The two radii and the name.
    void ApplyValues() override;

    double m_major = 0.0;
    double m_minor = 0.0;

protected:
    void Reload() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    // "Update" first, then the colour and a redraw.
    void OnColor();

    Ellips* m_pEllipse = nullptr;
};

class BallDialog : public RoundObjectDialog
{
public:
    static constexpr UINT IDD = IDD_BALL;
    explicit BallDialog(ModelessDialogTracker* tracker);

    void SetBall(Ball* ball);
    // The facet counts, radius, name and inward flag.
    void ApplyValues() override;

    double m_radius = 0.0;
    int m_thetaFacets = 0;
    int m_phiFacets = 0;
    int m_normalsInward = 0;

protected:
    void Reload() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    // The colour without applying; the job is marked modified and redrawn.
    void OnColor();
    // With a current job: the field moves by the spin's steps, every field is shown again and
    // ApplyEdits runs.
    void OnSpin(UINT id, NMHDR* header, LRESULT* result);

    Ball* m_pBall = nullptr;
};
