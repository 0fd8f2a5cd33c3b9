#pragma once
// Base of every relationship item: a named comparison between measured and nominal data, kept in
// its collection's relationship list. Results are computed lazily: a change of a referenced item
// only flags the relationship; it evaluates again when its result is on show or asked for.
#include "document/database/BlobRef.h"
#include "document/database/DatabaseItem.h"
#include "olmarek/GenVec.h"
#include "olmarek/ProcessLock.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/core/Arrays.h"
#include "reports/TextBoxData.h"
#include "olmarek/BKWObArray.h"

#include <memory>
#include <vector>

class AutoRelationshipVectorGroupWrapper;
class CDialog;
class CMenu;
class CTDoc;
class DoubleArray;
class CTView;
class FrameOfReferenceWrapper;
class MergeHelper;
class RelationshipRef;
class RelationshipWrapper;
class TargetIndex;
class TargetRef;
class Tolerance;
class TargetRemoval;

class Relationship : public DatabaseItem
{
    DECLARE_SERIAL(Relationship)
public:
    static constexpr BYTE kVersion = 5;

    Relationship();
    ~Relationship() override;
    Relationship(const Relationship&) = delete;
    Relationship& operator=(const Relationship&) = delete;

    // The leading part of every kind's record.
    void Serialize(CArchive& ar) override;

    // Job tree.
    void RemoveFromTree() override;
    void UpdateTreeLabel() override;
    int InsertIntoTree(HTREEITEM parent) override;
    void PopulateTreeChildren() override;
    void RefreshTreeChildren() override { Update(true); }
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    void ShowProperties() override;
    bool IsInCompositeReport() override { return IsShown(); }
    void SetInCompositeReport(bool include) override { SetShown(include); }
    void ToggleShow() override;
    void Delete() override;
    void EditTolerance() override;
    void EditFitConstraints() override;
    void EditOutlierRejection() override;
    bool GetReportTable(GReportTable& table) override;
    void MoveToCollection() override;
    void Rename() override;
    void MakeVectorGroup() override;
    void EditFitWeight() override;
    // The reporting frame's dialog; a new choice re-evaluates.
    void EditReportingFrame() override;
    bool IsHighlighted() override { return m_highlighted != 0; }
    // Starting also lets the operator pick the instrument in the 3-D view.
    void TrapMeasurements(bool start, int choice) override;
    void OnTrapStart() override;
    void OnTrapStop() override;
    bool NewRef(CollectionRef*& ref) override;
    // Opens the text window (brought forward when open), then shows the current result.
    void AddWatchWindow() override;

    virtual void SetShown(bool shown) { m_shown = shown ? 1 : 0; }
    // Scales length tolerances and constraints (unit change, model scaling).
    virtual void ScaleLengths(double) {}
    virtual CString GetTranslatedTypeName() const;
    virtual CString GetTypeName() const { return "Relationship"; }
    // Every collection's relationship list refreshes its open report windows.
    virtual void OnRelationshipChanged();
    // The operator changed the relationship: the job is marked changed, then as OnRelationshipChanged.
    void OnRelationshipEdited();
    // The text window's grid: column widths and row heights as fractions, all but the last column
    // and row; boxes are numbered column by column. Base: one box.
    virtual void GetTextWindowLayout(DoubleArray&, DoubleArray&) {}
    // The boxes drawn with one common font size (used when at least two are named).
    virtual void GetTextWindowFontGroup(CWordArray&) {}
    // Hands the open text window the boxes of the current result.
    virtual void RefreshTextWindow();
    // One entry per box, in box order. Base: none.
    virtual void BuildTextBoxes(BKWObArray<TextBoxData>&) {}
    virtual bool GetToleranceRange(double& range);
    // The width of a tolerance: high - low with both limits on, else the one limit's size; false
    // with neither.
    static bool ToleranceRange(const Tolerance& tolerance, double& range);
    // Called once in every scene of the 3-D view; kinds with geometry of their own draw it here.
    virtual void DrawInView(CTView*) {}
    // 1 when results were computed; the base only clears the needs-evaluation flag.
    virtual int Evaluate();
    // Opens the text window as "Add Watch Window" does, or closes it.
    virtual void ShowTextWindow(bool open);
    virtual int GetDeviation(double& value, double& magnitude);
    virtual int GetDeviationRange(double& high, double& low, double& rms);
    // Makes the child lines of the tree node match the result lines.
    virtual void UpdateTreeItem();
    virtual void SetHighlight(bool highlighted) { m_highlighted = highlighted ? 1 : 0; }
    // Reference upkeep; the kinds adjust the references they hold. True: the relationship lost
    // what it needs.
    virtual bool OnCollectionDeleted(const CollectionRef& removed);
    virtual bool OnObjectDeleted(const BlobRef& removed);
    virtual bool OnTargetDeleted(const TargetRemoval& removed);
    virtual void OnTargetRenumbered(const TargetRef& group, const TargetIndex& index);
    virtual void OnObjectMoved(const BlobRef& from, const BlobRef& to);
    virtual void RemapReferences(MergeHelper& tables);
    virtual void OnObjectChanged(const BlobRef& changed);
    virtual void OnTargetChanged(const TargetRef& changed);
    virtual void CopySettingsFrom(Relationship* other);
    // Prepares the kind's working data; sets the memory-prepared flag.
    virtual bool PrepareMemory();
    // The window position (x, y) of the kind's geometry (callout leader lines); false when it has none.
    virtual bool QueryValue(int position[2]);
    // Takes the references picked in the 3-D view for the pick command (-1: the pending one).
    virtual bool SetFromSelection(const std::vector<const CollectionRef*>& picks, int command);
    // Gives the kind's pick entries to the "Associate Data" entry; false removes it.
    virtual bool HandleContextMenu(UINT commandId, CMenu* menu);
    virtual bool IsResultDisplayed();

    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    bool IsShown() const { return m_shown != 0; }
    RelationshipWrapper* GetWrapper() const { return m_owner; }
    void SetWrapper(RelationshipWrapper* owner) { m_owner = owner; }
    CTDoc* GetDocument() const;
    RelationshipRef GetRef() const;

    FrameOfReferenceWrapper& GetReportingFrame() const { return *m_reportingFrame; }
    AutoRelationshipVectorGroupWrapper& GetAutoVectors() const { return *m_autoVectors; }
    // "collection::name" of the reporting frame object (the working frame's when none is chosen).
    CString GetReportingFrameName() const;
    CString GetReportingFrameLine() const;

    bool NeedsEvaluation() const { return m_needsEvaluation != 0; }
    void SetNeedsEvaluation(bool needs = true) { m_needsEvaluation = needs ? 1 : 0; }
    bool ShouldEvaluate() { return NeedsEvaluation() && IsResultDisplayed(); }
    bool EvaluateIfShown() { return ShouldEvaluate() && Evaluate(); }
    bool EvaluateIfNeeded() { return NeedsEvaluation() && Evaluate(); }
    // Flags (when asked) and evaluates when the result is on show, then refreshes what shows it.
    void Update(bool mark);
    void ClearResults();
    void ClearChildItems() { m_childItems.clear(); }
    bool EnsureMemoryPrepared() { return m_memoryPrepared || PrepareMemory(); }
    bool IsMemoryPrepared() const { return m_memoryPrepared != 0; }
    bool IsActiveInFit() const { return m_fitFlag && m_fitWeight != 0.0; }
    bool IsIncludedInFit() const { return m_fitFlag != 0; }
    void SetIncludedInFit(bool included) { m_fitFlag = included ? 1 : 0; }
    int GetValueCount() const { return m_values.GetSize(); }
    double GetFitWeight() const { return m_fitWeight; }
    void SetFitWeight(double weight) { m_fitWeight = weight; }
    bool IsTrapAllowed() const { return m_trapAllowed != 0; }
    const CStringArray& GetResultLines() const { return m_resultLines; }
    const GenVec& GetValues() const { return m_values; }
    const GenVec& GetResiduals() const { return m_residuals; }
    // True when the tree node and its parent and grandparent are all expanded.
    bool IsNodeOpen() const;
    bool IsTextWindowOpen() const { return m_textWindow.IsPopped() != 0; }
    CDialog* GetTextWindow() const { return m_textWindow.GetDlg(); }

protected:
    // Holds the process lock for a scope; Acquired is false when it was already held, and the
    // caller then returns at once.
    class ProcessLocker : public ::ProcessLocker
    {
    public:
        explicit ProcessLocker(Relationship& owner) : ::ProcessLocker(owner.m_processLock) {}
    };

    bool IsLocked() const { return m_processLock.IsLocked(); }
    // The active callout page shows a callout of this relationship.
    bool IsShownInCallouts() const;
    // The report table's heading: "<type> - <name> (Reported in <frame>)".
    CString GetReportTitle() const;

    CString m_name;
    CStringArray m_extraLines;
    LONG m_shown = 1;
    CStringArray m_resultLines;
    std::vector<HTREEITEM> m_childItems;
    GenVec m_values;
    GenVec m_residuals;
    LONG m_fitFlag = 1;
    double m_fitWeight = 1.0;
    std::unique_ptr<FrameOfReferenceWrapper> m_reportingFrame;
    std::unique_ptr<AutoRelationshipVectorGroupWrapper> m_autoVectors;
    BYTE m_highlighted = 0;
    BYTE m_memoryPrepared = 1;
    RelationshipWrapper* m_owner = nullptr;
    // The text window (one at most); closed with the relationship.
    ModelessDialogTracker m_textWindow;
    ProcessLock m_processLock;
    BYTE m_needsEvaluation = 1;
    BYTE m_trapAllowed = 0;
};
