/*
 * Collects face picks and keeps the document's single pending-picker pointer in step with this
 * object's lifetime; Register must come first, as it supplies the document the other calls use.
 */
#include "gdt/GDTFeatureSelectionHandler.h"

#include "document/CTDoc.h"
#include "document/selection/SelectionWrapper.h"

GDTFeatureSelectionHandler::~GDTFeatureSelectionHandler()
{
    Forget();
}

void GDTFeatureSelectionHandler::Forget()
{
    // Tested first so that another picker registered since is not dropped. m_document is kept, so
    // StayPending still works afterwards.
    if (IsPending())
        m_document->m_pFacePickHandler = nullptr;
}

void GDTFeatureSelectionHandler::Register(CTDoc& document)
{
    m_document = &document;
    document.m_pFacePickHandler = this;
}

void GDTFeatureSelectionHandler::StayPending()
{
    if (m_document)
        m_document->m_pFacePickHandler = this;
}

bool GDTFeatureSelectionHandler::IsPending() const
{
    return m_document && m_document->m_pFacePickHandler == this;
}

void GDTFeatureSelectionHandler::Clear()
{
    m_pickPoints.RemoveAll();
    m_faces.faces.clear();
    m_values.RemoveAll();
}

void GDTFeatureSelectionHandler::AppendPicks(const SelectionWrapper& selection)
{
    m_pickPoints.Append(selection.pickLocations);
    m_faces.faces.insert(m_faces.faces.end(), selection.facePicks.begin(), selection.facePicks.end());
    m_values.Append(selection.faceValues);
}
