#include "reports/VXDynamicReport.h"

#include "document/BlobRef.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"

IMPLEMENT_SERIAL(VXDynamicReport, DatabaseItem, 0)

VXDynamicReport::VXDynamicReport() : m_document(std::make_unique<CReportDesignerDocument>()) {}

VXDynamicReport::VXDynamicReport(const VXDynamicReport& other) : VXDynamicReport()
{
    *this = other;
}

VXDynamicReport& VXDynamicReport::operator=(const VXDynamicReport& other)
{
    if (this == &other)
        return *this;
    CMemFile file;
    {
        CArchive store(&file, CArchive::store);
        other.m_document->Serialize(store);
        store.Close();
    }
    CMemFile record(file.Detach());
    auto document = std::make_unique<CReportDesignerDocument>();
    CArchive load(&record, CArchive::load);
    document->Serialize(load);
    m_document = std::move(document);
    m_name = other.m_name;
    return *this;
}

void VXDynamicReport::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_name;
        m_document->Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_name;
    m_document->SetHeaderless(version == 0);
    m_document->Serialize(ar);
    m_document->SetHeaderless(false);
}

void VXDynamicReport::CloseDesigner()
{
    m_tracker.CloseDialog();
}

bool VXDynamicReport::OnCollectionRemoved(const CollectionRef& removed)
{
    return m_document->OnCollectionRemoved(removed);
}

bool VXDynamicReport::OnBlobRemoved(const BlobRef& removed)
{
    return m_document->OnBlobRemoved(removed);
}

void VXDynamicReport::OnBlobMoved(const BlobRef& from, const BlobRef& to)
{
    m_document->OnBlobReplaced(from, to);
}

void VXDynamicReport::RemapCollectionIndices(MergeHelper& tables)
{
    m_document->RemapCollectionIndices(tables);
}

void VXDynamicReport::OnBlobChanged(const BlobRef& changed)
{
    if (m_tracker.IsPopped())
        m_document->OnBlobChanged(changed);
}

bool VXDynamicReport::OnRelationshipRemoved(const RelationshipRef& removed)
{
    return m_document->OnRelationshipRemoved(removed);
}

bool VXDynamicReport::OnPictureRemoved(const PictureRef& removed)
{
    return m_document->OnPictureRemoved(removed);
}
