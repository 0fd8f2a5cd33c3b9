#pragma once
// The wizards' dialogs as the wizards reach them. The dialogs host the program's grid window, so they
// live with it (controls/grid) and register how they are made.
#include "platform/grid/CGXGridWnd.h"
#include "res/resource.h"

class CDialog;
class IMeasMultiStep;
class IMeasSingleList;
class ModelessDialogTracker;

class IMeasMultiStepDialog
{
public:
    // The template the dialog is made from.
    static constexpr UINT kTemplate = IDD_IMEAS_MULTI_STEP;
    using Maker = CDialog* (*)(ModelessDialogTracker* tracker, IMeasMultiStep* wizard);
    static void RegisterMaker(Maker maker);
    // A new dialog, its window not yet created; null when none is registered.
    static CDialog* Make(ModelessDialogTracker* tracker, IMeasMultiStep* wizard);
    // The open dialog of the tracker; null without one.
    static IMeasMultiStepDialog* Of(ModelessDialogTracker& tracker);

    virtual ~IMeasMultiStepDialog() = default;
    virtual CGXGridWnd& GetGrid() = 0;
    // The grid through the wizard, then the controls and the remote view.
    virtual void Refresh() = 0;
    virtual void UpdateControls() = 0;
};

class IMeasSingleListDialog
{
public:
    static constexpr UINT kTemplate = IDD_IMEAS_SINGLE_LIST;
    using Maker = CDialog* (*)(ModelessDialogTracker* tracker, IMeasSingleList* wizard);
    static void RegisterMaker(Maker maker);
    static CDialog* Make(ModelessDialogTracker* tracker, IMeasSingleList* wizard);
    static IMeasSingleListDialog* Of(ModelessDialogTracker& tracker);

    virtual ~IMeasSingleListDialog() = default;
    // The wizard's deviation, or empty value cells without one.
    virtual void FillDeviationGrid() = 0;
    // Reads the dialog: the "Make Vectors" box.
    virtual bool IsMakeVectorsChecked() = 0;
};
