/*
 * Shows a collection's embedded measurement plans as a tree folder and leaves the making of a new
 * one to the current document.
 */
#include "document/BranchEmbeddedMP.h"

#include "document/CTDoc.h"
#include "document/CollectionEmbeddedMPs.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/EmbeddedMP.h"

BranchEmbeddedMP::BranchEmbeddedMP(Collection* collection, CollectionEmbeddedMPs* plans)
    : BranchEmbeddedFiles(BKWLang.Get("Measurement Plans"), 28, RUNTIME_CLASS(EmbeddedMP), collection, plans)
{
}

void BranchEmbeddedMP::AddNew()
{
    // Without a current document the command does nothing.
    if (CTDoc* doc = GetCurrentDoc())
        doc->EmbedMPFile(m_collection);
}
