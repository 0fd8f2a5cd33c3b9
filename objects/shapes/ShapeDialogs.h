#pragma once
// The modeless property dialogs of the shapes: the name, the dimensions and facet counts with a spin
// control beside each number, and "Update", "Transform" (the shape's placement) and "Color". Every
// change takes effect on the shape at once; closing keeps the edits. The dialogs differ only in their
// fields and in a few rules (ShapeDialog::Rules).
#include "document/transform/TransformDialogTracker.h"
#include "objects/DynamicDialogUpdate.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <vector>

class Blob;

class ShapeDialog : public CDialog, public TransformDialogTracker, public DynamicDialogUpdate, public ModelessDialogHelper
{
public:
    // Keeps the shape and copies its name and fields into the dialog.
    void LoadFromObject(Blob* shape);
    // The name as typed and the fields into the shape, then its mesh and the job's notice.
    void ApplyToObject();
    // With a current job: ApplyToObject and the job's refresh; without one nothing.
    void Apply();
    // The placement dialog applied a placement: the shape takes it, then Apply with the values
    // as they stand.
    void OnTransformChanged(const Transform& transform) override;
    void UpdateDialog() override;

    Blob* GetShape() const { return m_pShape; }

protected:
    enum class Step { Length, Angle, Count };
    // One number of the dialog: its edit box, its spin control (0: none), what its spin steps by and
    // its range when it has one. Exactly one of real and count is set.
    struct Field {
        UINT edit;
        UINT spin;
        Step step;
        double* real;
        int* count;
        bool ranged = false;
        double lowest = 0.0;
        double highest = 0.0;
    };
    enum class ColorRule {
        Plain,         // choose, then redraw
        MarkModified,  // choose, mark the job modified, redraw
        ApplyFirst,    // "Update" first, then choose and redraw
    };
    struct Rules {
        const char* placementTitle;
        bool marksModified = true;
        bool resyncsTree = false;     // refresh with the tree's re-synchronisation
        bool needsDocument = true;    // without a current job nothing is applied
        int lowestSpunCount = 3;      // a spun facet count below this becomes this
        LRESULT spinResult = 0;       // what the spin notification answers
        ColorRule color = ColorRule::Plain;
        UINT transformButton = IDC_TRANSFORM;
    };

    ShapeDialog(UINT templateId, ModelessDialogTracker* tracker, UINT nameBox, Rules rules);

    // The fields in the order of their exchange.
    void SetFields(std::vector<Field> fields) { m_fields = std::move(fields); }
    virtual void ReadShape() = 0;
    virtual void WriteShape() = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // "Update": read the controls and apply; the dialog stays.
    void OnOK() override;
    // The close box or Escape: read, apply and close; a failed read keeps the dialog open.
    void OnCancel() override;
    void PostNcDestroy() override;

    CString m_strName;

private:
    void OnColor();
    void OnTransform();
    void OnSpin(UINT id, NMHDR* header, LRESULT* result);

    Blob* m_pShape = nullptr;
    UINT m_nameBox;
    Rules m_rules;
    std::vector<Field> m_fields;
};

class CylinderSlice;
class PieWedge;
class Pipe;
class TapPipe;
class Sphere;
class TapBox;
class RoundBox;
class RoundPlate;
class Pyramid;
class ArchedBox;
class Box;
class Ellipsoid;

class CylinderSliceDialog : public ShapeDialog
{
public:
    static constexpr UINT IDD = IDD_CYLINDER_SLICE;
    explicit CylinderSliceDialog(ModelessDialogTracker* tracker);

    double m_radius = 0.0, m_length = 0.0, m_cutOffset = 0.0;
    int m_facets = 0;

protected:
    void ReadShape() override;
    void WriteShape() override;
};

class PieWedgeDialog : public ShapeDialog
{
public:
    static constexpr UINT IDD = IDD_PIE_WEDGE;
    explicit PieWedgeDialog(ModelessDialogTracker* tracker);

    double m_diameter = 0.0, m_length = 0.0, m_span = 0.0;
    int m_facets = 0;

protected:
    void ReadShape() override;
    void WriteShape() override;
};

class PipeDialog : public ShapeDialog
{
public:
    static constexpr UINT IDD = IDD_PIPE;
    explicit PipeDialog(ModelessDialogTracker* tracker);

    double m_outerDiameter = 0.0, m_wall = 0.0, m_length = 0.0, m_sweep = 0.0;
    int m_facets = 0;

protected:
    void ReadShape() override;
    void WriteShape() override;
};

class TapPipeDialog : public ShapeDialog
{
public:
    static constexpr UINT IDD = IDD_TAPERED_PIPE;
    explicit TapPipeDialog(ModelessDialogTracker* tracker);

    double m_diameter1 = 0.0, m_diameter2 = 0.0, m_wall = 0.0, m_length = 0.0, m_sweep = 0.0;
    int m_facets = 0;

protected:
    void ReadShape() override;
    void WriteShape() override;
};

class SphereDialog : public ShapeDialog
{
public:
    static constexpr UINT IDD = IDD_SPHERE_SECTION;
    explicit SphereDialog(ModelessDialogTracker* tracker);

    double m_outerRadius = 0.0, m_wall = 0.0, m_thetaSpan = 0.0, m_phiSpan = 0.0;
    int m_thetaFacets = 0, m_phiFacets = 0;

protected:
    void ReadShape() override;
    void WriteShape() override;
};

class TapBoxDialog : public ShapeDialog
{
public:
    static constexpr UINT IDD = IDD_TAPERED_BOX;
    explicit TapBoxDialog(ModelessDialogTracker* tracker);

    double m_baseX = 0.0, m_baseY = 0.0, m_baseZ = 0.0, m_topX = 0.0, m_topY = 0.0;

protected:
    void ReadShape() override;
    void WriteShape() override;
};

class RoundBoxDialog : public ShapeDialog
{
public:
    static constexpr UINT IDD = IDD_ROUNDED_BOX;
    explicit RoundBoxDialog(ModelessDialogTracker* tracker);

    double m_length = 0.0, m_width1 = 0.0, m_width2 = 0.0, m_depth = 0.0;
    int m_facets1 = 0, m_facets2 = 0;

protected:
    void ReadShape() override;
    void WriteShape() override;
};

class RoundPlateDialog : public ShapeDialog
{
public:
    static constexpr UINT IDD = IDD_ROUNDED_PLATE;
    explicit RoundPlateDialog(ModelessDialogTracker* tracker);

    double m_sizeX = 0.0, m_sizeY = 0.0, m_sizeZ = 0.0, m_cornerRadius = 0.0;
    int m_facets = 0;

protected:
    void ReadShape() override;
    void WriteShape() override;
};

class PyramidDialog : public ShapeDialog
{
public:
    static constexpr UINT IDD = IDD_PYRAMID;
    explicit PyramidDialog(ModelessDialogTracker* tracker);

    double m_sizeX = 0.0, m_sizeY = 0.0, m_sizeZ = 0.0;

protected:
    void ReadShape() override;
    void WriteShape() override;
};

class ArchedBoxDialog : public ShapeDialog
{
public:
    static constexpr UINT IDD = IDD_ARCHED_BOX;
    explicit ArchedBoxDialog(ModelessDialogTracker* tracker);

    double m_xLength = 0.0, m_archWidth = 0.0, m_yWidth = 0.0, m_zDepth = 0.0;
    int m_facets = 0;

protected:
    void ReadShape() override;
    void WriteShape() override;
};

class BoxDialog : public ShapeDialog
{
public:
    static constexpr UINT IDD = IDD_BOX;
    explicit BoxDialog(ModelessDialogTracker* tracker);

    double m_sizeX = 0.0, m_sizeY = 0.0, m_sizeZ = 0.0;

protected:
    void ReadShape() override;
    void WriteShape() override;
};

// Also shows the collection's name and edits the notes.
class EllipsoidDialog : public ShapeDialog
{
public:
    static constexpr UINT IDD = IDD_ELLIPSOID;
    explicit EllipsoidDialog(ModelessDialogTracker* tracker);

    double m_x = 0.0, m_y = 0.0, m_z = 0.0;
    int m_facets = 0;
    CString m_strCollection;

protected:
    // The notes editor is filled once, when the dialog starts.
    BOOL OnInitDialog() override;
    void ReadShape() override;
    void WriteShape() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    MultiLineEdit m_notes;
};
