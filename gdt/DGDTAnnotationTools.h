#pragma once
// The GD&T annotation tool bar: a narrow panel in the GD&T annotation bar whose buttons put datum
// flags, size dimensions and geometric tolerances on the CAD model, and edit, delete or find
// annotations. A button posts its command to the 3-D view; the view calls the panel back, which
// starts a selection mode with one of its pickers as the receiver of the picks. A dimension or
// tolerance first makes the pending check that the check picker completes.
#include "gdt/GDTAnnotationSelectionHandler.h"
#include "gdt/GDTFeatureSelectionHandler.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "res/resource.h"

#include <memory>
#include <vector>

class Annotation;
class CTDoc;
class FeatureCheckBase;
class GDTCheckBase;
class PictureButton;
struct CRuntimeClass;
struct NMHDR;

class DGDTAnnotationTools : public CDialog {
    DECLARE_DYNAMIC(DGDTAnnotationTools)
public:
    static constexpr UINT IDD = IDD_GDT_ANNOTATION_TOOLS;
    // Posted to itself after a position change: back to the initial size.
    static constexpr UINT SizeLockMessage = 0x8000;
    enum ToleranceMode { ModeTol = 1, ModeLimit = 2, ModePlusMinus = 3 };

    // Opens the editor of each picked annotation (mode 1) or deletes them after asking (mode 2).
    class GDTAnnotationPicker : public GDTAnnotationSelectionHandler {
    public:
        explicit GDTAnnotationPicker(DGDTAnnotationTools& owner) : m_owner(owner) {}
        void OnAnnotationsPicked() override;
        int m_mode = 0;

    private:
        DGDTAnnotationTools& m_owner;
    };
    // Makes a datum annotation from the faces picked in mode 328.
    class GDTDatumFeaturePicker : public GDTFeatureSelectionHandler {
    public:
        explicit GDTDatumFeaturePicker(DGDTAnnotationTools& owner) : m_owner(owner) {}
        void OnSelectionDone() override;
        // Escape leaves the picker registered until the next command registers one.
        void OnSelectionCancelled() override { StayPending(); }
        // Makes the datum annotation from the picks and records it as the tool bar's last-created one.
        void CreateDatum();

    private:
        DGDTAnnotationTools& m_owner;
    };
    // Completes the pending check with the faces picked in mode 349 and makes its annotation; the
    // check stays pending.
    class GDTCheckFeaturePicker : public GDTFeatureSelectionHandler {
    public:
        explicit GDTCheckFeaturePicker(DGDTAnnotationTools& owner) : m_owner(owner) {}
        void OnSelectionDone() override {}
        void OnCheckFacesPicked() override;
        // Escape leaves the picker registered until the next command registers one.
        void OnSelectionCancelled() override { StayPending(); }
        // Takes the pending check over: into the active collection with the annotation made from
        // the picks, or deleted when the picks or the editor fail.
        void AttachToCheck();

    private:
        // One point per face entry, at least one.
        bool PicksAreValid() const;
        // Completes the check with the picks and makes its annotation through a hidden editor; the
        // annotation, or null when the editor refused.
        Annotation* AnnotateCheck(CTDoc& document, std::unique_ptr<FeatureCheckBase>& check);

        DGDTAnnotationTools& m_owner;
    };

    DGDTAnnotationTools();
    ~DGDTAnnotationTools() override;

    // Made as a child window of the parent.
    BOOL CreateInside(CWnd* parent);
    // Refills the view list with the job's preset views, keeping the chosen one where it still
    // exists; nonzero when the window exists.
    BOOL UpdateViewList();
    void UpdateParameterLayout();
    void ReadParameters();
    // Replaces the pending check with a new object of the class; none when it is no GD&T check.
    void CreatePendingCheck(const CRuntimeClass* type);
    void BeginCheckFacePick();
    void OnSetToleranceMode(int mode);

    // The command routine of a tool command (the view calls it); false for another command.
    bool RunToolCommand(UINT command);

    void OnEditAnnotation();
    void OnDeleteAnnotation();
    void OnLocateInTree();
    void OnDatum();
    void OnDistanceBetween();
    void OnAngleBetween();
    void OnDiameter();
    void OnRadius();
    void OnAngularity();
    void OnPerpendicularity();
    void OnParallelism();
    void OnCircularity();
    void OnConcentricity();
    void OnCylindricity();
    void OnStraightness();
    void OnFlatness();
    void OnSurfaceProfile();
    void OnCompositeSurfaceProfile();
    void OnTruePosition();
    void OnCompositeTruePosition();

    int GetToleranceMode() const { return m_toleranceMode; }
    double GetTolerance() const { return m_tolerance; }
    double GetLowValue() const { return m_lowValue; }
    double GetHighValue() const { return m_highValue; }
    double GetNominal() const { return m_nominal; }
    // The pending check when it is a GD&T check.
    GDTCheckBase* GetPendingCheck() const;
    // The pending check of any kind; the program's own checks come in through SetPendingCheck.
    FeatureCheckBase* GetCurrentCheck() const { return m_pendingCheck.get(); }
    void SetPendingCheck(std::unique_ptr<FeatureCheckBase> check);
    // The text of the chosen entry of the view list; empty when none is chosen.
    CString GetChosenViewName() const;
    // Whether the boxes are checked; "Set Nom to CAD" only while its window is enabled.
    bool ShowsPropertyEditor() const;
    bool TakesNominalFromCad() const;

    // The annotation the last datum or check pick made; null when it made none or the annotation is
    // no longer in the job.
    Annotation* GetLastCreatedAnnotation() const;

    GDTAnnotationPicker& GetAnnotationPicker() { return m_annotationPicker; }
    GDTDatumFeaturePicker& GetDatumPicker() { return m_datumPicker; }
    GDTCheckFeaturePicker& GetCheckPicker() { return m_checkPicker; }

protected:
    BOOL OnInitDialog() override;
    void OnWindowPosChanging(WINDOWPOS* pos) override;

private:
    // A dimension check of the class with the panel's limits or deviations; quantity 1 length, 2 angle.
    void StartDimensionCheck(const char* className, int quantity);
    // A geometric tolerance check of the class with the panel's tolerance (both tiers of a composite).
    void StartToleranceCheck(const char* className);
    void DeletePendingCheck();
    void OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
    void OnSizeLock();
    double FieldValue(UINT id) const;
    bool IsChecked(UINT id) const;

    int m_toleranceMode = ModeTol;
    double m_tolerance = 0.0;
    double m_lowValue = 0.0;
    double m_highValue = 0.0;
    double m_nominal = 0.0;
    std::unique_ptr<FeatureCheckBase> m_pendingCheck;
    Annotation* m_lastCreated = nullptr;
    GDTAnnotationPicker m_annotationPicker;
    GDTDatumFeaturePicker m_datumPicker;
    GDTCheckFeaturePicker m_checkPicker;
    std::vector<std::unique_ptr<PictureButton>> m_buttons;
    CFont m_boldFont;
    CRect m_initialSize;
    bool m_firstShow = true;
};
