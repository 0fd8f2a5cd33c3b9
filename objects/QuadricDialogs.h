#pragma once
// The modeless property dialogs of the fitted quadrics, one per object on its properties tracker:
// "Cylinder" (dimensions, facets, the axis end points and their editing mode, the axis arrow,
// reverse), and "Cone" and "Paraboloid", which share one layout (length, facets, angular range,
// thickness and the cone's included angle or the paraboloid's focal length). Every change is applied
// to the object at once; closing applies the edits.
#include "document/transform/TransformDialogTracker.h"
#include "objects/DynamicDialogUpdate.h"
#include "olmarek/Vector.h"
#include "olmarek/ui/CForceFitStatic.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/WinMessages.h"
#include "res/resource.h"

#include <algorithm>

class Blob;
class Cone;
class Cylinder;
class Paraboloid;

// What the three dialogs share: name, collection, notes, normals inward, the placement dialog,
// colour, the context menu and the window placement.
class QuadricDialog : public CDialog,
                      public TransformDialogTracker,
                      public DynamicDialogUpdate,
                      public ModelessDialogHelper
{
public:
    QuadricDialog(UINT templateId, const char* placementKey, const char* positionTitle, ModelessDialogTracker* tracker);

    // With a current job: the notes into the object, ApplyToObject, the job marked modified and
    // its tree and view refreshed. Without one nothing changes.
    void Apply();
    // The members into the object, its display and notice, then the members shown again.
    virtual void ApplyToObject() = 0;
    void UpdateDialog() override;
    void OnTransformChanged(const Transform& transform) override;

    CString m_strName;
    CString m_strCollection;
    int m_normalsInward = 0;

protected:
    // Copies the name and the collection's name; the caller keeps the object.
    void LoadCommon(Blob* object);
    virtual void Reload() = 0;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // "Update": read and apply; the dialog stays.
    void OnOK() override;
    // "Close": read, apply and close; a failed read keeps the dialog open.
    void OnCancel() override;
    void PostNcDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void OnTransform();
    void OnColor();
    void OnMenu();
    // The signed steps of a spin notification; 0 without a current job.
    static int SpinDelta(NMHDR* header);

    Blob* m_pObject = nullptr;
    MultiLineEdit m_notesEdit;
    CForceFitStatic m_collectionStatic;

private:
    const char* m_placementKey;
    const char* m_positionTitle;
};

class CylinderDialog : public QuadricDialog
{
public:
    static constexpr UINT IDD = IDD_CYLINDER;
    enum Method { TransformationMethod = 0, EndPointMethod = 1 };

    explicit CylinderDialog(ModelessDialogTracker* tracker);

    // Keeps the cylinder and copies its fields, its end points in the working frame and its arrow flag.
    void LoadFromObject(Cylinder* cylinder);
    void ApplyToObject() override;

    double m_diameter = 0.0;
    double m_length = 0.0;
    int m_facets = 0;
    Vector m_begin;
    Vector m_end;
    int m_drawAxis = 0;
    int m_method = TransformationMethod;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void Reload() override;

private:
    void ReadEndPoints();
    void ShowMethod();
    void OnMethod();
    void OnReverse();
    void OnProjectedAngles();
    void OnDrawAxis();
    void OnSpin(UINT id, NMHDR* header, LRESULT* result);

    Cylinder* m_pCylinder = nullptr;
};

// Cone and paraboloid: the shape value is the cone's included angle or the paraboloid's focal length.
class DishDialog : public QuadricDialog
{
public:
    using QuadricDialog::QuadricDialog;

    double m_length = 0.0;
    UINT m_lengthFacets = 0;
    UINT m_thetaFacets = 0;
    double m_thetaStart = 0.0;
    double m_thetaSpan = 0.0;
    double m_thickness = 0.0;
    double m_shape = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void MapDishControls();
    // The shape value is positive; otherwise the message of this kind and false.
    virtual bool CheckShape() const = 0;
    // The length, facets, angular range, thickness and normals' side that cones and paraboloids share.
    template <class Dish> void LoadDish(const Dish& dish)
    {
        m_length = dish.m_length;
        m_lengthFacets = dish.m_lengthFacets;
        m_thetaFacets = dish.m_thetaFacets;
        m_thetaStart = dish.m_thetaStart;
        m_thetaSpan = dish.m_thetaSpan;
        m_thickness = dish.m_thickness;
        m_normalsInward = dish.m_normalsInward ? 1 : 0;
    }
    template <class Dish> void ApplyDish(Dish& dish) const
    {
        dish.SetName(m_strName);
        dish.m_length = m_length;
        dish.m_lengthFacets = WORD(std::min(m_lengthFacets, 0xFFFFu));
        dish.m_thetaFacets = WORD(std::min(m_thetaFacets, 0xFFFFu));
        dish.m_thetaStart = m_thetaStart;
        dish.m_thetaSpan = m_thetaSpan;
        dish.m_thickness = m_thickness;
        dish.m_normalsInward = m_normalsInward;
    }

private:
    void OnSpin(UINT id, NMHDR* header, LRESULT* result);
};

class ConeDialog : public DishDialog
{
public:
    static constexpr UINT IDD = IDD_CONE;

    explicit ConeDialog(ModelessDialogTracker* tracker);

    void LoadFromObject(Cone* cone);
    // Refused with "K must be greater than zero" when the included angle is not positive.
    void ApplyToObject() override;

protected:
    void Reload() override;
    bool CheckShape() const override;

private:
    Cone* m_pCone = nullptr;
};

class ParaboloidDialog : public DishDialog
{
public:
    static constexpr UINT IDD = IDD_PARABOLOID;

    explicit ParaboloidDialog(ModelessDialogTracker* tracker);

    // The focal length shown is a quarter of the parameter P.
    void LoadFromObject(Paraboloid* paraboloid);
    // Refused with "Focal Length must be greater than zero" when the focal length is not positive.
    void ApplyToObject() override;
    Paraboloid* GetParaboloid() const { return m_pParaboloid; }

protected:
    void Reload() override;
    bool CheckShape() const override;

private:
    void OnAlternative();

    Paraboloid* m_pParaboloid = nullptr;
};
