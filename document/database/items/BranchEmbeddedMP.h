#pragma once
// The "Measurement Plans" folder of a collection: the plans kept inside the job.
#include "document/database/items/BranchEmbeddedFiles.h"

class CollectionEmbeddedMPs;

class BranchEmbeddedMP : public BranchEmbeddedFiles
{
public:
    BranchEmbeddedMP(Collection* collection, CollectionEmbeddedMPs* plans);
    // "Import MP File": a plan file the operator picks, embedded in the collection.
    void AddNew() override;

    // The plans' popup, "Hide All Subroutines" checked while the job hides them.
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
};
