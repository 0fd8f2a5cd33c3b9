/*
 * Connects the relationship fit to its dialog: each solver iteration refreshes the dialog, and the
 * list colours, sorts and edits the relationships. Rows carry an index into the dialog's
 * relationship list, which is looked up anew on every call. Check marks and weights go straight
 * into the relationship, where the next fit finds them.
 */
#include "relationships/RelFitWrapperDiagVersion.h"

#include "fitting/DRelationshipFitting.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipWrapper.h"

#include <cmath>
#include <cstdio>

void RelFitWrapperDiagVersion::OnFitIteration()
{
    m_dialog.RefreshAfterStep();
}

namespace
{
// The hooks receive a row's data value: the index of its relationship in the dialog's list.
Relationship* RelationshipAt(DRelationshipFitting& dialog, int index)
{
    RelationshipWrapper& relationships = dialog.GetRelationships();
    return index >= 0 && index < relationships.GetCount() ? relationships.GetAt(index) : nullptr;
}

// Compares instead of casting, since a cast to int would turn a difference of 0.3 into 0 and call
// the rows equal. A NaN difference gives 0.
int Sign(double difference)
{
    return difference > 0.0 ? 1 : difference < 0.0 ? -1 : 0;
}
} // namespace

int RelationshipFittingFancyList::GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background,
                                                         CFont*& font)
{
    // The base class fills in its colours first, so the grey for relationships left out of the fit
    // is not overwritten.
    FancyList::GetItemCustomDrawSpecs(item, column, text, background, font);
    const Relationship* relationship = RelationshipAt(m_dialog, item);
    if (!relationship)
        return 0;
    if (!relationship->IsActiveInFit())
        text = RGB(190, 190, 190);
    return 1;
}

int RelationshipFittingFancyList::GetToolTip(int, int, CString&)
{
    return 0;
}

int RelationshipFittingFancyList::SortCompareOperator(int column, int item1, int item2, BOOL descending)
{
    RelationshipWrapper& relationships = m_dialog.GetRelationships();
    const Relationship& a = *relationships.GetAt(item1);
    const Relationship& b = *relationships.GetAt(item2);
    int order = 0;
    switch (column) {
    case 0:
        // Weights count only between rows with the same include flag: an included row of weight
        // 0.5 against an excluded one of weight 3 gives 1.
        order = a.IsIncludedInFit() != b.IsIncludedInFit() ? (a.IsIncludedInFit() ? 1 : -1)
                                                           : Sign(a.GetFitWeight() - b.GetFitWeight());
        break;
    case 1: order = Sign(double(a.GetName().Compare(b.GetName()))); break;
    case 2: order = Sign(a.GetResiduals().AbsMax() - b.GetResiduals().AbsMax()); break;
    default: break;
    }
    return descending ? -order : order;
}

void RelationshipFittingFancyList::OnCheckChange(int item, BOOL checked)
{
    if (Relationship* relationship = RelationshipAt(m_dialog, item))
        relationship->SetIncludedInFit(checked != 0);
}

// One finite number becomes the weight; the list is written again either way, so a rejected edit
// shows the weight it had.
void RelationshipFittingFancyList::OnLabelEdited(int item, const CString& text)
{
    Relationship* relationship = RelationshipAt(m_dialog, item);
    double weight = 0.0;
    // Reads a leading number and ignores what follows, so "2.5 mm" sets 2.5 while "abc" is
    // rejected. The finite test is needed because sscanf also accepts "inf" and "nan". Zero and
    // negative weights pass.
    if (relationship && std::sscanf(text, "%lf", &weight) == 1 && std::isfinite(weight))
        relationship->SetFitWeight(weight);
    m_dialog.FillList();
}

void RelationshipFittingFancyList::OnRClick(CPoint screenPoint, int item, int column)
{
    FancyList::OnRClick(screenPoint, item, column);
    // A click outside the rows gets the base handling but no menu.
    if (RelationshipAt(m_dialog, item))
        m_dialog.ShowRelationshipMenu(screenPoint, item);
}
