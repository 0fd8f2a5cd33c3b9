#pragma once
// "Minimize Relationships": moves a set of objects and instruments as one rigid body so that a
// relationship list comes as close to zero as it can, with the operator's degrees of freedom. OK
// keeps the placement and logs it, Cancel puts everything back.
#include "document/transform/TransformDialogTracker.h"
#include "fitting/RelationshipFittingIds.h"
#include "relationships/RelFitWrapperDiagVersion.h"
#include "platform/ui/CDialog.h"

#include <memory>

class FitDOFOpts;

class DRelationshipFitting : public CDialog, public TransformDialogTracker
{
public:
    static constexpr UINT IDD = IDD_RELATIONSHIP_FITTING;

    // The options, when given, set the six freedoms and the rotation centre.
    DRelationshipFitting(CTDoc& doc, RelationshipWrapper& relationships, const BKWObArray<BlobRef>& objects,
                         const BKWObArray<InstrumentRef>& instruments, const FitDOFOpts* options);
    ~DRelationshipFitting() override;

    // The accepted motion in the fit's rotation frame.
    Transform GetResultMotion() const { return m_fit->GetMotionInRotationFrame(); }
    // The list and the texts again; with "Show steps" also the job's tree and view.
    void RefreshAfterStep();
    void FillList();
    RelationshipWrapper& GetRelationships() { return m_relationships; }
    RelFitWrapperDiagVersion& GetFit() { return *m_fit; }
    RelationshipFittingFancyList& GetList() { return m_list; }
    // The "RelPop" commands on the relationship of that list index.
    void ShowRelationshipMenu(CPoint screenPoint, int relationship);
    void RunRelationshipCommand(UINT command);

    void OnTransformChanged(const Transform& transform) override;
    void OnDialogClosed() override;

    int m_allow[6] = {1, 1, 1, 1, 1, 1};
    int m_aboutCentroid = 1;
    int m_showSteps = 1;
    int m_contextRelationship = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnRotationClicked();
    void Run(bool direct);
    void OnMoveManually();
    void OnNormalizeWeighting();
    // Everything but "Normalize Weighting" is off while a fit runs or the transform dialog is open.
    void EnableControls(bool enable);

    CTDoc& m_doc;
    RelationshipWrapper& m_relationships;
    std::unique_ptr<RelFitWrapperDiagVersion> m_fit;
    RelationshipFittingFancyList m_list;
};
