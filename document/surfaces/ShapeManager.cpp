#include "document/surfaces/ShapeManager.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/settings/VXLayerManager.h"
#include "objects/CadFace.h"
#include "surfacing/SurfAnalysisShape.h"

ShapeManager::ShapeManager(CTDoc& document, const double& tolerance)
    : m_document(document), m_shape(std::make_unique<SurfAnalysisShape>(tolerance))
{}

ShapeManager::~ShapeManager() = default;

void ShapeManager::Invalidate(int quiet)
{
    if (!quiet)
        m_document.GetLayerManager().RefreshLayerManager();
    m_built = false;
}

bool ShapeManager::Build()
{
    if (m_shape->AddVisibleJobSurfaces(m_document.GetDatabase()) < 0) {
        m_built = false;
        return false;
    }
    m_shape->Build();
    m_built = m_shape->IsBuilt();
    return m_built;
}

int ShapeManager::GetSurfaceCount() const { return m_shape->GetSize(); }

bool ShapeManager::ProjectPoint(const Vector& from, const Vector& towards, Vector& hit, Vector& normal,
                                std::vector<CadFace>* faces)
{
    if (!m_built && !Build())
        return false;
    FaceHitList touched;
    if (!m_shape->ProjectAlongDirection(from, towards, hit, normal, &touched))
        return false;
    AppendJobFaces(touched, faces);
    return true;
}

bool ShapeManager::FindClosestPoint(const Vector& point, Vector& hit, Vector& normal, std::vector<CadFace>& faces)
{
    if (!m_built && !Build())
        return false;
    FaceHitList touched;
    if (!m_shape->FindClosestPoint(point, hit, normal, nullptr, &touched))
        return false;
    AppendJobFaces(touched, &faces);
    return true;
}

void ShapeManager::AppendJobFaces(const FaceHitList& touched, std::vector<CadFace>* faces) const
{
    for (const FaceHit& each : touched)
        if (CadFace face = m_shape->GetJobFace(each); face.surface && faces)
            faces->push_back(face);
}
