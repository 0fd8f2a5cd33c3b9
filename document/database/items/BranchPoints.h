#pragma once
// The "Point Groups" folder of a collection: its point groups, the job's show-points switch and the
// commands that show or hide every group with its points.
#include "document/database/items/BranchObject.h"

class BranchPoints : public BranchObject
{
    DECLARE_DYNAMIC(BranchPoints)
public:
    explicit BranchPoints(Collection* collection);

    // Flips the job's show-points switch.
    void ToggleShow() override;
    // Switch the show-points switch on, then show or hide every group and every point of it.
    void ShowAll() override;
    void HideAll() override;
    void RefreshTreeChildren() override;

protected:
    int GetPopupIndex() const override { return 41; }
    bool PopupNeedsDocument() const override { return true; }
    void AdjustPopup(CMenu& popup) override;

private:
    void SetAllShown(bool shown);
};
