#pragma once
// "B-SPline Curve": the modeless property dialog of a free-form curve, one per curve on its
// properties tracker. It renames the curve, shows its description, switches its direction arrow
// (for other curves too), reverses it, changes its colour and placement, opens its context menu and
// writes its displayed polyline to a ".crv" file. Closing applies the name and the arrow switch.
#include "document/transform/TransformDialogTracker.h"
#include "objects/DynamicDialogUpdate.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"

class BSCurve;
class CTDoc;

class BSCurveDialog : public CDialog, public TransformDialogTracker, public DynamicDialogUpdate, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = 209;
    static constexpr UINT kDump = 4299;
    static constexpr UINT kName = 4700;
    static constexpr UINT kParameters = 4521;
    static constexpr UINT kDraw = 5606;
    static constexpr UINT kApplyToAll = 5608;
    static constexpr UINT kApplyTo = 5607;
    static constexpr UINT kReverse = 4928;
    static constexpr UINT kTransform = 5248;
    static constexpr UINT kColor = 4203;
    static constexpr UINT kUpdate = 5263;
    static constexpr UINT kMenu = 4664;

    explicit BSCurveDialog(ModelessDialogTracker* tracker);

    // Keeps the curve and fills the name, the description text and the arrow switch from it.
    void SetObject(BSCurve* curve);
    BSCurve* GetObject() const { return editedCurve; }
    // The curve's description as the dialog shows it (labels translated).
    static CString FormatParameters(const BSCurve& curve);

    // The job changed: the curve shown again, and its placement in the placement dialog.
    void UpdateDialog() override;
    void OnTransformChanged(const Transform& transform) override;

    CButton dumpButton;
    CString nameText;
    CString parametersText;
    int drawArrowCheck = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override { OnUpdate(); }
    // "Close": the update, then the window goes.
    void OnCancel() override;
    void PostNcDestroy() override { delete this; }

private:
    // Name and arrow switch into the curve; its display rebuilt, its tree label refreshed.
    void OnUpdate();
    // As OnUpdate, then the curve announced as changed, the controls refilled and the job marked.
    void ApplyToObject();
    void OnReverse();
    void OnColor();
    void OnMenu();
    void OnTransform();
    void OnApplyTo();
    void OnApplyToAll();
    void OnDump();
    // Every curve of the list other than this one takes this curve's arrow switch.
    void ShareArrow(BSCurve& other);
    // The display edges of the curve, one line of six working-frame coordinates per edge, in the
    // order of its edge list; false when the file cannot be written.
    static bool WriteDumpFile(const BSCurve& curve, const CTDoc* document, const CString& path);

    BSCurve* editedCurve = nullptr;
};
