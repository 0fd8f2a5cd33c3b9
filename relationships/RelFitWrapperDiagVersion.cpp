#include "relationships/RelFitWrapperDiagVersion.h"

#include "fitting/DRelationshipFitting.h"
#include "relationships/Relationship.h"
#include "relationships/RelationshipWrapper.h"

#include <cstdio>

void RelFitWrapperDiagVersion::OnFitIteration()
{
    m_dialog.RefreshAfterStep();
}

namespace
{
Relationship* RelationshipOfRow(DRelationshipFitting& dialog, FancyList& list, int item)
{
    return item < 0 ? nullptr : dialog.GetRelationships().GetAt(int(list.GetItemData(item)));
}
} // namespace

int RelationshipFittingFancyList::GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background,
                                                         CFont*& font)
{
    FancyList::GetItemCustomDrawSpecs(item, column, text, background, font);
    if (item < 0 || item >= GetItemCount())
        return 0;
    if (const Relationship* relationship = RelationshipOfRow(m_dialog, *this, item);
        relationship && !relationship->IsActiveInFit())
        text = RGB(190, 190, 190);
    return 1;
}

void RelationshipFittingFancyList::OnCheckChange(int item, BOOL checked)
{
    if (Relationship* relationship = RelationshipOfRow(m_dialog, *this, item))
        relationship->SetIncludedInFit(checked != 0);
}

void RelationshipFittingFancyList::OnLabelEdited(int item, const CString& text)
{
    Relationship* relationship = RelationshipOfRow(m_dialog, *this, item);
    double weight = 0.0;
    if (relationship && std::sscanf(text, "%lf", &weight) == 1)
        relationship->SetFitWeight(weight);
    m_dialog.FillList();
}

void RelationshipFittingFancyList::OnRClick(CPoint screenPoint, int item, int column)
{
    FancyList::OnRClick(screenPoint, item, column);
    if (item >= 0)
        m_dialog.ShowRelationshipMenu(screenPoint, int(GetItemData(item)));
}
