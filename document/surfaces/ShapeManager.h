#pragma once
// The job's surface-analysis shape over its visible trimmed surfaces, rebuilt on demand after any
// change of a surface's placement, visibility, geometry or existence.
#include <memory>
#include <vector>

class CTDoc;
class CTView;
class SurfAnalysisShape;
class CPoint;
class Vector;
struct CadFace;
struct FaceHit;

class ShapeManager
{
public:
    // The shape works to the document's surface tolerance, as it stands at each build.
    explicit ShapeManager(CTDoc& document);
    ~ShapeManager();
    ShapeManager(const ShapeManager&) = delete;
    ShapeManager& operator=(const ShapeManager&) = delete;

    // Marks the shape as not built, so that the next query rebuilds it; unless quiet, the open
    // "Layer Manager" is refilled first.
    void Invalidate(int quiet);
    // Collects the visible surfaces and builds the shape; false when there is nothing to build.
    bool Build();
    bool IsBuilt() const { return m_bBuilt; }
    int GetSurfaceCount() const;
    // The hit of the line from a point towards another on the job's surfaces; false when none.
    // The job's faces hit are appended when a list is given.
    bool ProjectPoint(const Vector& from, const Vector& towards, Vector& hit, Vector& normal,
                      std::vector<CadFace>* faces = nullptr);
    // The same for the view's pick ray under a window point. Defined with the view's picking, which
    // the model does not see.
    bool ProjectScreenPoint(CPoint point, const CTView& view, Vector& hit, Vector& normal,
                            std::vector<CadFace>* faces = nullptr);
    // The closest point of the job's surfaces with its outward normal and the job's faces it lies
    // on; false when there is none.
    bool FindClosestPoint(const Vector& point, Vector& hit, Vector& normal, std::vector<CadFace>& faces);

private:
    void AppendJobFaces(const std::vector<FaceHit>& touched, std::vector<CadFace>* faces) const;

    CTDoc* m_pOwner;
    std::unique_ptr<SurfAnalysisShape> m_pShape;
    bool m_bBuilt = false;
};
