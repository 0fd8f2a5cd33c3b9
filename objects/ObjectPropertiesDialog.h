#pragma once
// The base of the modeless property dialogs of geometric objects, one per object on its properties
// tracker: the object, its name and its collection's name, the notes, the "Transform" button with
// its placement dialog, the "Menu" button, the window placement and the read-apply-close protocol.
#include "document/transform/TransformDialogTracker.h"
#include "objects/DynamicDialogUpdate.h"
#include "olmarek/ui/CForceFitStatic.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/ui/CDialog.h"

class Blob;

class ObjectPropertiesDialog : public CDialog,
                               public TransformDialogTracker,
                               public DynamicDialogUpdate,
                               public ModelessDialogHelper
{
public:
    // The notes into the object, ApplyValues, then the current job marked modified and its tree
    // and view refreshed.
    virtual void ApplyEdits();
    // The dialog's values into the object, its display and its notice.
    virtual void ApplyValues() {}
    // The object's values again in the controls, and its placement in an open placement dialog.
    void UpdateDialog() override;
    // The placement dialog applied a placement: the object takes it, then ApplyEdits.
    void OnTransformChanged(const Transform& transform) override;

    // Opens a dialog on the object's properties tracker unless one is open already; load gives
    // the new dialog its object.
    template <class Dialog, class Object, class Load> static void OpenOn(Object* object, Load load)
    {
        ModelessDialogTracker& tracker = object->GetPropertiesTracker();
        if (tracker.IsAlreadyPopped(true))
            return;
        auto* dialog = new Dialog(&tracker);
        (dialog->*load)(object);
        if (!DlgFontCode::PreModelessWithFont(dialog, Dialog::IDD)) {
            delete dialog;
            return;
        }
        dialog->ShowWindow(SW_SHOW);
    }

    // The name of the collection that holds the object; empty when it is in none.
    static CString CollectionNameOf(const Blob& object);

    CString m_strName;
    CString m_strCollection;

protected:
    struct Layout {
        const char* placementKey;  // the window rectangle's key under "windows"; nullptr: not kept
        const char* positionTitle; // the placement dialog's caption
        UINT transform;            // the "Transform" button; 0: none
        UINT menu = 0;             // the "Menu" button; 0: none
        UINT notes = 0;            // the notes edit; 0: none
    };
    ObjectPropertiesDialog(UINT templateId, ModelessDialogTracker* tracker, Layout layout);

    // Keeps the object and copies its name and its collection's name.
    void LoadCommon(Blob* object);
    // The object's values again in the members.
    virtual void Reload() = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // "Update": read the controls; when they read, ApplyEdits. The dialog stays.
    void OnOK() override;
    // "Close", Escape and the close box: read, ApplyEdits and close; a failed read keeps it open.
    void OnCancel() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

    Blob* m_pObject = nullptr;
    MultiLineEdit m_notesEdit;
    CForceFitStatic m_collectionStatic;

private:
    void OnTransform();
    void OnMenu();

    Layout m_layout;
};

// The surfaces' dialogs: "Update" applies the name and rebuilds, a placement moves and redraws
// without applying the controls, and "Close" applies and closes even when the controls do not read.
class SurfacePropertiesDialog : public ObjectPropertiesDialog
{
public:
    void OnTransformChanged(const Transform& transform) override;

protected:
    using ObjectPropertiesDialog::ObjectPropertiesDialog;
    void OnCancel() override;
};
