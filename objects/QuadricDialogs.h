#pragma once
// The modeless property dialogs of the fitted quadrics, one per object on its properties tracker:
// "Cylinder" (dimensions, facets, the axis end points and their editing mode, the axis arrow,
// reverse), and "Cone" and "Paraboloid", which share one layout (length, facets, angular range,
// thickness and the cone's included angle or the paraboloid's focal length). Every change is applied
// to the object at once; closing applies the edits.
#include "objects/ObjectPropertiesDialog.h"
#include "olmarek/Vector.h"
#include "platform/ui/WinMessages.h"
#include "res/resource.h"

#include <algorithm>

class Cone;
class Cylinder;
class Paraboloid;

// What the three dialogs share beyond the base: normals inward, the colour, the spin steps, and
// edits that reach the object only with a current job.
class QuadricDialog : public ObjectPropertiesDialog
{
public:
    QuadricDialog(UINT templateId, const char* placementKey, const char* positionTitle, ModelessDialogTracker* tracker);

    // With a current job: the base's ApplyEdits. Without one nothing changes.
    void ApplyEdits() override;

    int m_normalsInward = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnColor();
    // The signed steps of a spin notification.
    static int SpinDelta(NMHDR* header);
};

class CylinderDialog : public QuadricDialog
{
public:
    static constexpr UINT IDD = IDD_CYLINDER;
    enum Method { TransformationMethod = 0, EndPointMethod = 1 };

    explicit CylinderDialog(ModelessDialogTracker* tracker);

    // Keeps the cylinder and copies its fields, its end points in the working frame and its arrow flag.
    void LoadFromObject(Cylinder* cylinder);
    void ApplyValues() override;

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
    void ApplyValues() override;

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
    void ApplyValues() override;
    Paraboloid* GetParaboloid() const { return m_pParaboloid; }

protected:
    void Reload() override;
    bool CheckShape() const override;

private:
    void OnAlternative();

    Paraboloid* m_pParaboloid = nullptr;
};
