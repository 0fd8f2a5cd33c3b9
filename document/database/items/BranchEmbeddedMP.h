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

protected:
    int GetPopupIndex() const override { return 20; }
    // "Hide All Subroutines" is checked while the job hides them.
    void AdjustPopup(CMenu& popup) override;
};
