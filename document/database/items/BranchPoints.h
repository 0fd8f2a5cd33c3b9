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

    // The point groups' popup, "Show Type" checked while the job shows points.
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;

private:
    void SetAllShown(bool shown);
};
