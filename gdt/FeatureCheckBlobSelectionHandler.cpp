/*
 * The document and its handler point at each other, so destruction and Forget clear the document's
 * pointer only while it still names this handler; a later picker is left in place.
 */
#include "gdt/FeatureCheckBlobSelectionHandler.h"

#include "document/CTDoc.h"

FeatureCheckBlobSelectionHandler::~FeatureCheckBlobSelectionHandler()
{
    Forget();
}

void FeatureCheckBlobSelectionHandler::Register(CTDoc& document)
{
    m_document = &document;
    document.m_pObjectPickHandler = this;
}

bool FeatureCheckBlobSelectionHandler::IsPending() const
{
    return m_document && m_document->m_pObjectPickHandler == this;
}

void FeatureCheckBlobSelectionHandler::Forget()
{
    if (IsPending())
        m_document->m_pObjectPickHandler = nullptr;
}
