#pragma once
// A display-only part of an instrument's 3-D model: polygons with their material, kept in model
// coordinates and shown at a placement.
#include "document/display/Material.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "platform/core/CObject.h"

#include <vector>

class CArchive;
class CTView;

class Prop : public CObject
{
    DECLARE_DYNAMIC(Prop)
public:
    struct Polygon {
        std::vector<WORD> indices;
        // Lit with the vertices' own normals; otherwise with one face normal.
        bool smooth = false;
    };

    Prop() = default;
    Prop* Clone() const;

    // The model-file form of the geometry that follows the material: a leading byte, the vertices with
    // their kinds, a list of integers (not used) and the polygons. A polygon index outside the vertices
    // raises CArchiveException.
    void ReadModelGeometry(CArchive& ar);
    // Scales the model geometry about the origin.
    void Scale(double factor);
    // Moves the model geometry by the transform (the part's pose within its model).
    void BuildGraphics(const Transform& transform);
    // The placement that maps the model geometry into the world.
    void SetPlacement(const Transform& placement);
    // ---- Drawing and picking in the 3-D view (view/render/items/PropDraw.cpp) ----
    // Highlighted parts take the contrast colour, others their material's.
    void Draw(CTView& view, COLORREF contrast) const;
    // Pixel distance from the window position to the nearest placed vertex; 1,000,000 without vertices.
    double PickDistance(const CTView& view, CPoint point) const;
    // ---- end of drawing and picking ----

    Material& GetMaterial() { return m_material; }
    const Material& GetMaterial() const { return m_material; }
    bool IsHighlighted() const { return m_highlighted; }
    void SetHighlighted(bool highlighted) { m_highlighted = highlighted; }
    int GetVertexCount() const { return int(m_points.size()); }
    const Vector& GetPlacedVertex(int index) const { return m_placedPoints.at(index); }
    int GetPolygonCount() const { return int(m_polygons.size()); }
    const Polygon& GetPolygon(int index) const { return m_polygons.at(index); }
    const Vector& GetFaceNormal(int index) const { return m_faceNormals.at(index); }

private:
    // Recomputes the placed vertices, normals and face normals.
    void UpdateGeometry();

    Material m_material;
    // Model geometry; a vertex without its own normal has a zero normal.
    std::vector<Vector> m_points;
    std::vector<Vector> m_normals;
    std::vector<Polygon> m_polygons;
    Transform m_placement;
    // Placed geometry.
    std::vector<Vector> m_placedPoints;
    std::vector<Vector> m_placedNormals;
    std::vector<Vector> m_faceNormals;
    bool m_highlighted = false;
};
