#pragma once
// A polygonal (faceted) surface of the job: one polygonal mesh in the object's own coordinates,
// placed by its transform. A deviation mesh carries a value per vertex use and is drawn coloured by
// its legend. The facets are drawn from one display list per rendering context.
#include "objects/Blob.h"
#include "objects/ColorObVX.h"
#include "olmarek/GLRCLocalStorage.h"

#include <map>
#include <memory>

class CTView;
class IwPolyBrep;
class IwPolyEdge;
enum class IwFileType;

// The display list of one rendering context.
struct PolySurfLocalStorageBlock {
    unsigned displayList = 0;
    bool built = false;
};

// The blocks of every rendering context; a context's block goes with the context.
class PolySurfDisplayStorage : public GLRCLocalStorage
{
public:
    std::map<const void*, PolySurfLocalStorageBlock> blocks;

protected:
    void ForgetContext(const void* context) override { blocks.erase(context); }
};

class PolySurf : public Blob
{
    DECLARE_SERIAL(PolySurf)
public:
    static constexpr BYTE kVersion = 8;
    // The kernel database version written with the mesh.
    static constexpr LONG kKernelVersion = 43;
    static constexpr const char* kSource = "Surfacing\\PolySurf";

    PolySurf();
    ~PolySurf() override;

    // Takes over the mesh (may be null).
    void SetMesh(IwPolyBrep* newMesh);
    IwPolyBrep* GetMesh() const { return mesh.get(); }
    // A new copy of the mesh placed in job coordinates; the caller owns it. Requires a mesh.
    bool CopyMeshToWorld(IwPolyBrep*& out) const;
    // Back to no mesh, the identity placement, no legend values and no display list.
    void Clear();

    CString GetTypeName() override { return "PolySurf"; }
    bool IsSurface() override { return false; }
    void Serialize(CArchive& ar) override;
    BYTE GetLoadedVersion() const { return loadedVersion; }

    void GetBounds(const Transform& transform, Vector& minimum, Vector& maximum) override;
    // Closest point on the placed mesh with its facet's unit normal.
    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;
    // The same; the face index stays as the caller set it.
    bool ProjectPointOnFace(const Vector& point, Vector& projected, Vector& normal, int& face) override;
    // The same and 1 in onEdge when the closest point lies on a facet's edge or corner, else 0.
    bool ProjectPointToEdge(const Vector& point, Vector& projected, Vector& normal, int& onEdge);
    Blob* Clone() override;
    // The mesh is the geometry; the placement is applied when drawing.
    void UpdateGeometry() override {}
    void Scale(double factor) override;
    // Bakes the placement into the mesh and reflects it in the plane's XY plane.
    void Mirror(const Transform& plane) override;
    // "PolySurf", the surface's one modeless property dialog.
    void OpenPropertiesDialog() override;
    // While the property dialog is open: its legend editor, and its Update.
    void OnColorScaleEdit() override;
    void OnColorScaleUpdate() override;

    // The value of an edge's vertex use, stored in single precision; the use must have its record.
    void SetVertexValue(IwPolyEdge& edge, double value);
    double GetVertexValue(const IwPolyEdge& edge) const;
    // Smooth shading also lights a colour-mapped surface by a light of its own in the shaded modes;
    // without it the job's lights shade it.
    void SetSmoothShading(bool smooth) { smoothShading = smooth; }
    bool IsSmoothShading() const { return smoothShading; }
    void SetColorMapped(bool mapped) { colorMapped = mapped; }
    bool IsColorMapped() const { return colorMapped; }
    bool IsLegendShownInView() const { return showLegendInView; }
    bool AreLegendPercentagesShown() const { return showPercentages; }
    bool AreLegendFractionsShown() const { return showFractions; }
    void SetLegendDisplay(bool inView, bool percentages, bool fractions);
    ColorObVX& GetColorLegend() { return *colorLegend; }

    // STL import and export in the working frame; the file type goes to the kernel unchanged.
    bool ReadSTL(const CString& path, IwFileType type);
    // The same for a surface not yet in a job: working is the job's working transform. A file that
    // does not read leaves the mesh unchanged.
    bool ReadSTL(const CString& path, IwFileType type, const Transform& working);
    bool WriteSTL(const CString& path, IwFileType type);

    // ---- Drawing (view/render/items/PolySurfDraw.cpp) ----
    void Draw(CTView* view) override;
    // (Re)compiles the facets into the current context's display list; nothing without a mesh.
    void BuildDisplayList();
    void DrawEdges();
    // The display list of the current rendering context.
    PolySurfLocalStorageBlock& CurrentBlock();
    // Deletes the current context's list.
    void DeleteDisplayList();
    // ---- end of drawing ----

private:
    void RebuildDisplayListIfBuilt();

    std::unique_ptr<IwPolyBrep> mesh;
    std::unique_ptr<ColorObVX> colorLegend;
    BYTE loadedVersion = 0;
    bool smoothShading = true;
    bool showLegendInView = false;
    bool showPercentages = true;
    bool showFractions = true;
    // Display lists by rendering context.
    PolySurfDisplayStorage glCache;
    bool colorMapped = false;
};

