/*
 * Manages a tolerance that may be absent: an empty m_bundle is the "no tolerance" state, and the
 * methods test it before touching the bundle. Frame comparisons and the tolerance data itself are
 * left to the bundle.
 */
#include "gdt/PointToleranceWrapper.h"

#include "document/CTDoc.h"
#include "document/files/MergeHelper.h"
#include "platform/archive/CArchive.h"
#include "relationships/DPointTolerance.h"

IMPLEMENT_SERIAL(PointToleranceWrapper, CObject, 0)

PointToleranceBundle& PointToleranceWrapper::CreateTolerance()
{
    // Destroys the previous bundle, so a reference returned by an earlier call is no longer valid.
    m_bundle = std::make_unique<PointToleranceBundle>();
    return *m_bundle;
}

void PointToleranceWrapper::SetTolerance(const BlobRef& frame, const VectorTolerance& tolerance)
{
    // An existing bundle is reused and overwritten, so references to it stay valid.
    if (!m_bundle)
        CreateTolerance();
    m_bundle->Set(frame, tolerance);
}

bool PointToleranceWrapper::GetTolerance(BlobRef& frame, VectorTolerance& tolerance) const
{
    if (!m_bundle)
        return false;
    m_bundle->Get(frame, tolerance);
    return true;
}

bool PointToleranceWrapper::RemoveIfInFrame(const BlobRef& frame)
{
    // Also false without a tolerance.
    if (!IsInFrame(frame))
        return false;
    m_bundle.reset();
    return true;
}

void PointToleranceWrapper::ScaleLengths(double factor)
{
    if (m_bundle)
        m_bundle->m_tolerance.Scale(factor);
}

void PointToleranceWrapper::EditTolerance()
{
    // Without a current document no dialog opens and the tolerance stays as it is.
    if (CTDoc* doc = GetCurrentDoc()) {
        DPointTolerance dialog(*doc, *this);
        dialog.DoModal();
    }
}

bool PointToleranceWrapper::OnCollectionRemoved(const CollectionRef& removed)
{
    // False covers two cases: there is no tolerance, or its frame survived and the reference has
    // been updated in place for the removal. The bundle is deleted only when the frame itself is
    // gone, since its limits would have no axes to refer to.
    if (!m_bundle || !m_bundle->m_frame.AdjustForRemovedCollection(removed))
        return false;
    m_bundle.reset();
    return true;
}

bool PointToleranceWrapper::OnObjectRemoved(const BlobRef& removed)
{
    if (!m_bundle || !m_bundle->m_frame.AdjustForRemovedItem(removed))
        return false;
    m_bundle.reset();
    return true;
}

void PointToleranceWrapper::ReplaceObjectReference(const BlobRef& from, const BlobRef& to)
{
    if (m_bundle)
        m_bundle->m_frame.Replace(from, to);
}

void PointToleranceWrapper::RemapReferencesForMerge(const MergeHelper& tables)
{
    if (m_bundle)
        tables.ConvertCollectionRef(m_bundle->m_frame);
}

void PointToleranceWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The flag tells the loader whether a bundle follows, so it must agree with the test on
        // the next line.
        ar << BYTE(0) << LONG(HasTolerance());
        if (m_bundle)
            m_bundle->Serialize(ar);
        return;
    }
    BYTE version;
    LONG hasTolerance;
    ar >> version >> hasTolerance;
    // The data is read into a fresh bundle, replacing any earlier one.
    if (hasTolerance)
        CreateTolerance().Serialize(ar);
}
