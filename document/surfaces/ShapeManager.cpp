#include "document/surfaces/ShapeManager.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/settings/VXLayerManager.h"
#include "objects/CadFace.h"
#include "surfacing/SurfAnalysisShape.h"

ShapeManager::ShapeManager(CTDoc& document)
    : m_pOwner(&document), m_pShape(std::make_unique<SurfAnalysisShape>(document.m_dSurfaceTolerance))
{}

ShapeManager::~ShapeManager() = default;

void ShapeManager::Invalidate(int quiet)
{
    if (!quiet)
        m_pOwner->GetLayerManager().RefreshLayerManager();
    m_bBuilt = false;
}

bool ShapeManager::Build()
{
    if (m_pShape->AddVisibleJobSurfaces(m_pOwner->GetDatabase()) < 0) {
        m_bBuilt = false;
        return false;
    }
    m_pShape->Build();
    m_bBuilt = m_pShape->IsBuilt();
    return m_bBuilt;
}

int ShapeManager::GetSurfaceCount() const { return m_pShape->GetSize(); }

bool ShapeManager::ProjectPoint(const Vector& from, const Vector& towards, Vector& hit, Vector& normal,
                                std::vector<CadFace>* faces)
{
    if (!m_bBuilt && !Build())
        return false;
    FaceHitList touched;
    if (!m_pShape->ProjectAlongDirection(from, towards, hit, normal, &touched))
        return false;
    AppendJobFaces(touched, faces);
    return true;
}

bool ShapeManager::FindClosestPoint(const Vector& point, Vector& hit, Vector& normal, std::vector<CadFace>& faces)
{
    if (!m_bBuilt && !Build())
        return false;
    FaceHitList touched;
    if (!m_pShape->FindClosestPoint(point, hit, normal, nullptr, &touched))
        return false;
    AppendJobFaces(touched, &faces);
    return true;
}

void ShapeManager::AppendJobFaces(const FaceHitList& touched, std::vector<CadFace>* faces) const
{
    for (const FaceHit& each : touched)
        if (CadFace face = m_pShape->GetJobFace(each); face.surface && faces)
            faces->push_back(face);
}
