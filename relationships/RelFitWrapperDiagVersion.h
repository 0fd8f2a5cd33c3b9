#pragma once
// The object fit of the "Minimize Relationships" dialog: it shows every solver step in the dialog.
#include "olmarek/ui/FancyList.h"
#include "relationships/RelFitWrapper.h"

class DRelationshipFitting;

class RelFitWrapperDiagVersion : public RelFitWrapper
{
public:
    RelFitWrapperDiagVersion(CTDoc& doc, RelationshipWrapper& relationships, const BKWObArray<BlobRef>& objects,
                             const BKWObArray<InstrumentRef>& instruments, DRelationshipFitting& dialog)
        : RelFitWrapper(doc, relationships, objects, instruments), m_dialog(dialog)
    {
    }
    void OnFitIteration() override;

private:
    DRelationshipFitting& m_dialog;
};

// The relationship list of the dialog: one row per relationship, its data value the relationship's
// index. The check box is the relationship's include flag and the first column its fit weight.
class RelationshipFittingFancyList : public FancyList
{
public:
    explicit RelationshipFittingFancyList(DRelationshipFitting& dialog) : m_dialog(dialog) {}

    int GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background, CFont*& font) override;
    int GetToolTip(int item, int column, CString& tip) override;
    // Column 0: included before left out, then the larger weight; 1: the names, case-sensitive; 2: the
    // larger largest fit residual. An index outside the list throws CInvalidArgException.
    int SortCompareOperator(int column, int item1, int item2, BOOL descending) override;
    void OnCheckChange(int item, BOOL checked) override;
    void OnLabelEdited(int item, const CString& text) override;
    void OnRClick(CPoint screenPoint, int item, int column) override;

private:
    DRelationshipFitting& m_dialog;
};
