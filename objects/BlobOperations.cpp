// Blob: placement, move protocol, visibility, instrument association, reference upkeep and the
// base answers of the geometric queries.
#include "objects/Blob.h"

#include "document/CTDoc.h"
#include "document/constructions/DLineProjectedAngles.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "document/files/MergeHelper.h"
#include "document/settings/VXLayerManager.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

bool Blob::OnCollectionRemoved(const CollectionRef& removed)
{
    if (!m_association.AdjustForRemovedCollection(removed))
        return false;
    m_association.Invalidate();
    return true;
}

bool Blob::OnInstrumentRemoved(const InstrumentRef& removed)
{
    if (!m_association.AdjustForRemoval(removed))
        return false;
    m_association.Invalidate();
    return true;
}

void Blob::OnBlobRemoved(const BlobRef& removed)
{
    if (m_ownerList && removed.CollectionRef::operator==(GetRef()))
        m_index.AdjustForRemoval(removed.GetBlobIndex());
}

void Blob::OnMeasurementRemoved(const MeasurementRef&) {}

void Blob::OnTargetRemoved(const TargetRemoval&) {}

void Blob::OnTargetsSwapped(const TargetRef&, const TargetIndex&) {}

void Blob::OnBlobMoved(const BlobRef&, const BlobRef&) {}

void Blob::OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to)
{
    m_association.Redirect(from, to);
}

bool Blob::RemapCollectionIndices(MergeHelper& tables)
{
    return tables.ConvertCollectionRef(m_association);
}

void Blob::SetInstrumentAssociation(const InstrumentRef& instrument)
{
    m_association = instrument;
}

void Blob::ClearInstrumentAssociation()
{
    m_savedAssociation = m_association;
    m_association.Invalidate();
}

void Blob::RestoreInstrumentAssociation()
{
    m_association = m_savedAssociation;
}

bool Blob::GetLocation(Vector& location)
{
    location = m_transform.GetTranslation();
    return true;
}

void Blob::SetTransform(const Transform& transform)
{
    m_transform = transform;
}

void Blob::SetHighlighted(bool highlighted)
{
    m_highlighted = highlighted ? 1 : 0;
}

void Blob::SetVisible(bool visible, bool noLayerRefresh)
{
    const BYTE flag = visible ? 1 : 0;
    if (m_visible == flag)
        return;
    m_visible = flag;
    if (CTDoc* doc = noLayerRefresh ? nullptr : GetCurrentDoc())
        doc->GetLayerManager().RefreshLayerManager();
}

void Blob::BeginMove()
{
    m_savedTransform = m_transform;
    m_moveScale = 1.0;
}

void Blob::SetMoveReference(const Transform&) {}

void Blob::GetMoveReference(Transform&) {}

void Blob::MoveScaledFromOriginal(const Transform& motion, double scale, const Vector& centre)
{
    Transform start = m_savedTransform;
    if (scale != 1.0) {
        Vector translation = start.GetTranslation();
        translation.ScaleFromOrigin(scale, centre);
        start.SetTranslation(translation);
        ScaleGeometry(scale);
        m_moveScale *= scale;
    }
    m_transform.Multiply(motion, start);
    m_transform.Normalize();
    UpdateGeometry();
    NotifyChanged();
}

void Blob::EndMove() {}

void Blob::CancelMove()
{
    m_transform = m_savedTransform;
    if (m_moveScale != 1.0)
        ScaleGeometry(1.0 / m_moveScale);
    UpdateGeometry();
    NotifyChanged();
}

void Blob::Scale(double factor)
{
    m_transform.Scale(factor);
    ScaleGeometry(factor);
    UpdateGeometry();
    NotifyChanged();
}

void Blob::ScaleGeometry(double) {}

void Blob::Mirror(const Transform&)
{
    NotifyChanged();
}

void Blob::NotifyChanged()
{
    if (CollectionArray* database = GetDatabase())
        database->NotifyBlobChanged(GetRef());
}

void Blob::OpenPropertiesDialog() {}

bool Blob::GetProjectedAngles(Vector& angles)
{
    Vector direction;
    if (!GetDirection(direction))
        return false;
    if (const CTDoc* document = GetDoc())
        document->ToWorkingRot(direction, direction);
    direction.GetProjectedAnglesInDeg(angles);
    return true;
}

bool Blob::ShowProjectedAngles()
{
    Vector direction;
    if (!GetDirection(direction)) {
        AfxMessageBox(BKWLang.Get("This object does not have a normal vector"));
        return false;
    }
    if (const CTDoc* document = GetDoc())
        document->ToWorkingRot(direction, direction);
    DLineProjectedAngles dialog(direction);
    if (DlgFontCode::PreModalWithFont(&dialog, DLineProjectedAngles::IDD))
        dialog.DoModal();
    return true;
}

bool Blob::GetSourceName(CString& name) const
{
    const CTDoc* document = GetDoc();
    if (!document || m_sourceIndex >= document->m_objectSourceNames.GetSize()) {
        name = BKWLang.Get("Unknown Source");
        return false;
    }
    name = document->m_objectSourceNames[m_sourceIndex];
    return true;
}

bool Blob::IsSourceHidden() const
{
    const CTDoc* document = GetDoc();
    if (!document)
        return false;
    const CWordArray& filtered = document->m_filteredSources;
    for (INT_PTR i = 0; i < filtered.GetSize(); ++i)
        if (filtered[i] == m_sourceIndex)
            return true;
    return false;
}

void Blob::OnColorScaleEdit() {}

void Blob::OnColorScaleUpdate() {}

void Blob::ReservedHook(void*) {}

bool Blob::GetDirection(Vector&)
{
    return false;
}

bool Blob::GetCenter(Vector&)
{
    return false;
}

bool Blob::CreateFeatureCheck()
{
    return false;
}

bool Blob::IsSurface()
{
    return false;
}

bool Blob::IsCurve()
{
    return false;
}

bool Blob::CanCreateSurface()
{
    return false;
}

bool Blob::CreateSurface(const CString&, Collection*)
{
    CString text;
    text.Format("%s - %s", BKWLang.Get("Generating surface from this type object not possible"),
                GetTypeNameTranslated());
    AfxMessageBox(text);
    return false;
}

bool Blob::ProjectPoint(const Vector&, Vector&, Vector&)
{
    return false;
}

bool Blob::ProjectPointOnFace(const Vector& point, Vector& projected, Vector& normal, int& face)
{
    face = 0;
    return ProjectPoint(point, projected, normal);
}

bool Blob::ProjectPointWithOffset(const Vector& point, double offset, Vector& projected, Vector& offsetSurfacePoint,
                                  Vector& compensatedPoint, Vector& normal, double& distance, int& face)
{
    if (!ProjectPointOnFace(point, projected, normal, face))
        return false;
    CompensateOffset(point, projected, &normal, offset, compensatedPoint, offsetSurfacePoint, distance);
    return true;
}

bool Blob::DistanceFromPoint(const Vector& point, double offset, Vector& projected, double& distance)
{
    distance = 0.0;
    Vector normal;
    if (!ProjectPoint(point, projected, normal))
        return false;
    distance = OffsetDistance(point, projected, normal, offset);
    return true;
}

double Blob::OffsetDistance(const Vector& point, const Vector& projected, const Vector& normal, double offset)
{
    Vector compensated, offsetSurfacePoint;
    double distance;
    CompensateOffset(point, projected, &normal, offset, compensated, offsetSurfacePoint, distance);
    return distance;
}

void Blob::CompensateOffset(const Vector& point, const Vector& projected, const Vector* normal, double offset,
                            Vector& compensatedPoint, Vector& offsetSurfacePoint, double& distance)
{
    Vector side = normal ? *normal : point - projected;
    Vector towardsSurface = projected - point;
    if (towardsSurface.Length() < 1e-6 && normal)
        towardsSurface = -*normal;
    double radius = side.Dot(towardsSurface) > 0 ? -offset : offset;
    towardsSurface.Normalize();
    towardsSurface *= radius;
    compensatedPoint = point + towardsSurface;
    offsetSurfacePoint = projected - towardsSurface;
    Vector fromSurface = compensatedPoint - projected;
    distance = fromSurface.Length();
    if (!(fromSurface.Dot(side) > 0))
        distance = -distance;
}
