#pragma once
// What the two job trees share, without data of its own: the window's creation with the node
// pictures, the refreshes from the job (as a job window the tree carries out the documents' tree
// refreshes and forgets released items), and the commands of the job tree menu on the current item.
// Each tree maps the commands on its own window, leaving out the ones it lacks, and may map its own
// handler for a command afterwards (a later handler wins).
#include "document/JobWindowObserver.h"
#include "document/tree/VXTreeBase.h"
#include "res/resource.h"

#include <memory>
#include <vector>

class CImageList;
class CTreeCtrl;

class JobTreeWindow : public VXTreeBase, public JobWindowObserver
{
public:
    // The images of the tree's image strip.
    static constexpr int ImageCount = 35;

    ~JobTreeWindow() override;

    void Rebuild() override;
    void RefreshFolders() override;
    void Refresh(bool repaintOnly) override;
    void Repaint() override;

    void OnTreeRefresh(bool repaintOnly) override { Refresh(repaintOnly); }
    void OnItemReleased(DatabaseItem* item) override { ReleaseItem(item); }

    // The call of an item command of the popups (one operation of the item); nothing for others.
    static void RunItemCommand(UINT id, DatabaseItem& item);

    // "Sort": orders the children of the current item's node in the control only, in numbered-name
    // order of their labels, or of the instruments' names under an instrument folder.
    void SortCurrentChildren();
    // "Replace...": on an object folder, the replace dialog and then the folder's replacement in
    // its objects' names; nothing on any other item.
    void ReplaceNamesInCurrent();

protected:
    JobTreeWindow() = default;

    // Creates the tree window in the parent with the job tree's style and the node pictures in the
    // image list, and registers it as a job window.
    bool CreateTreeWindow(CWnd* parent, CImageList& images);
    // Maps the job tree menu's commands on the tree window, except the ones left out, the re-picks
    // and the order changes, which each tree maps to its own handlers of RePickForCurrent and
    // ChangeOrderForCurrent.
    void MapJobTreeCommands(const std::vector<UINT>& leftOut = {});
    // A relationship's re-pick on the current item; false (the command passed on) without one.
    BOOL RePickForCurrent(UINT id);
    static constexpr UINT RePickCommands[] = {ID_REPICK_FIRST, ID_REPICK_SECOND, ID_REPICK_OBJECTS};
    // "Move Up", "Move Down", "Move Top" and "Move Bottom" on the current item; false (the command
    // passed on) without one.
    BOOL ChangeOrderForCurrent(UINT id);
    static constexpr UINT ChangeOrderCommands[] = {ID_MOVE_UP, ID_MOVE_DOWN, ID_MOVE_TOP, ID_MOVE_BOTTOM};

private:
    void RunOnCurrent(UINT id);
    void ChangeCurrentOrder(int code);
};
