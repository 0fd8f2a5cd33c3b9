#pragma once
// "Line": the modeless property dialog of a line, one per line on its properties tracker. The line is
// edited by its end points in the working frame ("End Point Method") or as a ray ("Ray Method": the
// length, typed or spun, with position and direction in the placement dialog). It also edits the name,
// notes and arrow and offers shift ends, reverse, projected angles, colour and the context menu.
#include "document/transform/TransformDialogTracker.h"
#include "objects/DynamicDialogUpdate.h"
#include "olmarek/Vector.h"
#include "olmarek/ui/CForceFitStatic.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class Line;

class LineDialog : public CDialog, public TransformDialogTracker, public DynamicDialogUpdate, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_LINE;
    enum Mode : BYTE { EndPoints = 0, Ray = 1 };

    explicit LineDialog(ModelessDialogTracker* tracker);

    // Keeps the line and copies its end points (working frame), arrow, length, name and collection.
    void LoadFromObject(Line* line);
    // Enables the fields of the mode (closing the placement dialog in the end-point mode) and shows them.
    void EnableForMode();
    // The fields of the mode, the name and the arrow into the line, its display and the job's notice.
    void ApplyToObject();
    // The notes into the line, ApplyToObject, the job marked modified and its tree and view.
    void Apply();
    void UpdateDialog() override;
    void OnTransformChanged(const Transform& transform) override;

    Line* GetLine() const { return m_pLine; }
    BYTE GetMode() const { return m_mode; }

    Vector m_begin;
    Vector m_end;
    CString m_strName;
    CString m_strCollection;
    int m_drawArrow = 0;
    double m_length = 0.0;
    int m_endPointRadio = -1;
    int m_rayRadio = -1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // "Update": read and apply; the dialog stays.
    void OnOK() override;
    // "Close": read, apply and close; a failed read keeps the dialog open.
    void OnCancel() override;
    void PostNcDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    void OnEndPointMethod();
    void OnRayMethod();
    void OnLengthSpin(NMHDR* header, LRESULT* result);
    void OnTransform();
    void OnProjectedAngles();
    void OnDrawArrow();
    void OnReverse();
    void OnShiftEnds();
    void OnColor();
    void OnMenu();
    void ReadEndPoints();

    BYTE m_mode = EndPoints;
    Line* m_pLine = nullptr;
    MultiLineEdit m_notesEdit;
    CForceFitStatic m_collectionStatic;
};
