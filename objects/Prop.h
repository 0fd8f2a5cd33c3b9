#pragma once
// A rigid piece of faceted display geometry with its own material: one part of the 3-D model an
// instrument is drawn with. The model points and their normals are kept in the prop's own
// coordinates; the object's display model holds them placed at its transform. A prop is an object
// so that it can be placed, drawn and stored like one, but it is never edited: no property dialog,
// no projection, no change notification.
#include "document/display/Material.h"
#include "objects/Blob.h"
#include "olmarek/Vector.h"

#include <memory>
#include <vector>

class CArchive;
class CTView;

class Prop : public Blob
{
    DECLARE_SERIAL(Prop)
public:
    // Version of the prop's own record in the job file.
    static constexpr BYTE kVersion = 1;
    // Vertex indices are 16-bit and a model record counts its points in a WORD.
    static constexpr int kMaxPoints = 0xFFFF;

    Prop() = default;
    ~Prop() override;

    // The model-file form that follows the prop's material: a version byte, the points with their
    // kinds (kind 1 carries a normal), the edges, and the faces with their shading bytes. The display
    // model is rebuilt from it. An edge or a face naming a point the record does not have raises
    // CArchiveException, as a short record does, and leaves the prop empty.
    void ReadModel(CArchive& ar);
    // Empties the display model.
    void ClearModel();

    // After the object's part: version, normals, material, points, display vertices, edges, faces and
    // face flags. A version-0 record gets its normals back from the vertices.
    void Serialize(CArchive& ar) override;

    bool ProjectPoint(const Vector& point, Vector& projected, Vector& normal) override;
    void NotifyChanged() override {}
    // The model, its display flags and its material; not the object's name, colour or placement.
    Prop* Clone() override;
    // Places the model points and normals at the transform and recomputes the face normals; the
    // object part (default name, tree label) is left alone.
    void UpdateGeometry() override;
    // The points scale; the normals do not.
    void ScaleGeometry(double factor) override;
    // Props cannot be edited: the operator is told so.
    void OpenPropertiesDialog() override;
    // Moves the model itself by the transform: points and normals.
    void BuildGraphics(const Transform& transform) override;

    // ---- Drawing and picking in the 3-D view (view/render/items/PropDraw.cpp) ----
    using Blob::Draw;
    // Highlighted props take the contrast colour, others their material's.
    void Draw(CTView& view, COLORREF contrast) const;
    // Pixel distance from the window position to the nearest display vertex; 1,000,000 without one.
    double PickDistance(const CTView& view, CPoint point) const;
    // ---- end of drawing and picking ----

    Material& GetMaterial() { return m_material; }
    const Material& GetMaterial() const { return m_material; }
    int GetPointCount() const { return int(m_points.size()); }
    const Vector& GetPoint(int index) const { return m_points.at(index); }
    // Null for a point without a normal.
    const Vector* GetNormal(int index) const { return m_normals.at(index).get(); }
    // The normal attached to a display vertex, in world axes; null when it has none.
    const Vector* GetVertexNormal(int index) const;

private:
    // Display-model indices of a stored record must name vertices the prop has.
    void CheckStoredIndices() const;
    void ForgetStoredTopology();
    // No points, normals, display model or stored topology.
    void ForgetModel();
    void ReadModelRecord(CArchive& ar);
    // The display model's edges and faces from their stored form.
    void BuildDisplayTopology();

    std::vector<Vector> m_points;
    // Parallel to the points.
    std::vector<std::unique_ptr<Vector>> m_normals;
    Material m_material;
    // The edges, (second << 16) | first, and the faces in the 16-bit form the records keep.
    CDWordArray m_storedEdges;
    CTypedPtrArray<CObArray, CWordArray*> m_storedFaces;
};
