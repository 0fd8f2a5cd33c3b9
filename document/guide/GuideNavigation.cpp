// The guide's inspection workflows in the bar: the page refresh, reading the page back, the step
// and point rules with the search that skips measured items, and the design's "Clear NomPts".
#include "document/CTDoc.h"
#include "document/display/PresetView.h"
#include "document/guide/Guide.h"
#include "document/guide/InspectionItem.h"
#include "gdt/PointBucket.h"
#include "olmarek/BKWLanguageSupport.h"

#include <cmath>
#include <cstdlib>

namespace
{

// A text of the bar, translated.
CString Word(const char* text) { return BKWLang.Get(text); }

// Builds the name from which the numbering of an item's nominal points starts. The datum word is
// joined to the name without a blank: in English, datum A gives "DatumA-InspNomPt0", while a check
// called Flat1 gives "Flat1-InspNomPt0".
CString FirstNominalPointName(const InspectionItem& item)
{
    CString name;
    if (item.IsDatum())
        name.Format("%s%s-InspNomPt0", Word("Datum").GetString(), item.GetName().GetString());
    else
        name.Format("%s-InspNomPt0", item.GetName().GetString());
    return name;
}

// The name arrays can be shorter than the item list, because saving grows them only as far as the
// item being saved. An index past the end therefore reads as an empty name.
CString NameAt(const CStringArray& names, int i) { return i < names.GetSize() ? names[i] : CString(); }

} // namespace

// Without a current item the wrapper holds null. It is then neither datum nor check and its
// getters give neutral values, so callers can chain calls on the result without testing it first.
InspectionItem Guide::CurrentItem() const { return InspectionItem(HasCurrentItem() ? m_items[size_t(m_itemIndex)] : nullptr); }

// Rebuilds the bar for the current item and makes it the only active one in the list. The page has
// to be loaded before the loop, because the loop writes into that page's input fields.
void Guide::RefreshInspection(bool applyView)
{
    const int items = int(m_items.size());
    const int points = int(m_points.GetSize());
    CString pointLine;
    // The index counts from 0 and the text from 1: index 0 of 5 points reads "1 of 5 Nominal Pts".
    // Without points the line stays empty.
    if (points)
        pointLine.Format("%d %s %d %s", m_pointIndex + 1, Word("of").GetString(), points,
                         Word("Nominal Pts").GetString());
    const bool design = m_mode == kDesign;
    if (design)
        LoadPage(kDesignPage, kDesignPageHeight);
    else
        LoadPage(m_mode == kRehearsal ? kRehearsalPage : kInspectionPage,
                 m_mode == kRehearsal ? kRehearsalPageHeight : kInspectionPageHeight);
    CString status, instruction;
    for (int i = 0; i < items; ++i) {
        const InspectionItem item(m_items[size_t(i)]);
        if (i != m_itemIndex) {
            if (item.IsActive())
                item.SetActive(false);
            continue;
        }
        item.SetActive(true);
        const CString text = item.IsDatum() ? Word("Datum") + " " + item.GetName() : item.GetName();
        if (design) {
            status.Format("%s - %s %d %s %d", Word("Inspection Design").GetString(), Word("Item").GetString(),
                          i + 1, Word("of").GetString(), items);
            instruction.Format("%s %s%s", Word("Proceed with inspection design of").GetString(), text.GetString(),
                               item.GetFeatureSuffix().GetString());
            // Design works on a copy of the item's nominal points. SaveDesignOptions writes the
            // copy back only if the create box is ticked; otherwise the next design refresh
            // replaces it with the item's own points.
            m_workingBucket->DeleteAll();
            if (const PointBucket* nominal = item.GetNominalBucket())
                nominal->AppendTo(*m_workingBucket);
            m_bar->SetValue("optionNomGroupName", NameAt(m_groupNames, i));
            m_bar->SetValue("optionNomPointName", NameAt(m_firstPointNames, i));
            m_bar->SetValue("optionMeasurementProfileName", item.GetProfileName());
            m_bar->SetChecked("optionGuideAutoMeasure", item.GetAutoMeasure() != 0);
            ShowNominalPointCount();
        } else {
            status.Format("%s %d %s %d %s", Word("Inspecting").GetString(), m_itemIndex + 1,
                          Word("of").GetString(), items, Word("Features").GetString());
            instruction.Format("%s %s%s", Word("Proceed with inspection of").GetString(), text.GetString(),
                               item.GetFeatureSuffix().GetString());
            if (m_mode == kRehearsal) {
                m_bar->SetValue("optionSimGroupName", NameAt(m_groupNames, i));
                m_bar->SetValue("optionSimPointName", NameAt(m_firstPointNames, i));
                m_bar->SetValue("optionNoiseMag", m_document.FormatNumber(m_noiseMagnitude));
                m_bar->SetInnerHtml("labelNoiseUnits", " " + m_document.GetUnitsLabel());
            }
        }
        PresetView view;
        // Design restores the stored view at each refresh. The other modes do so only on request,
        // so that a refresh within the same step can leave the display as the operator turned it.
        if ((design || applyView) && item.GetView(view))
            ApplyView(view);
    }
    m_bar->SetGuideText(instruction);
    m_bar->SetStepText(status);
    m_bar->SetSubStepText(pointLine);
    ShowInspectionArrows(CurrentItem());
    // With no points the index is -1 and both tests fail (-1 > 0, -1 < -1), which hides both
    // buttons.
    m_bar->ShowSubStepButtons(m_pointIndex > 0, m_pointIndex < points - 1);
    if (design)
        m_bar->SetButtons(true, Word("Clear NomPts"), false, "", false, "", false, "");
    else
        m_bar->SetButtons(false, "", false, "", false, "", false, "");
    m_document.RepaintTreeAndUpdateView();
}

void Guide::ShowNominalPointCount()
{
    CString label;
    label.Format("(%lu %s)", m_workingBucket->GetPointCount(), Word("Nom. Pts.").GetString());
    m_bar->SetInnerHtml("numNomPtsLabel", label);
}

// A step is either a feature of a check or a whole item, so an arrow shows if one of the two is
// left in its direction. A lone check with three features, standing on the second, has both
// arrows.
void Guide::ShowInspectionArrows(const InspectionItem& current)
{
    const bool check = current.IsCheck();
    m_bar->ShowStepButtons((check && !current.IsFirstFeature()) || m_itemIndex > 0,
                           (check && !current.IsLastFeature()) || m_itemIndex < int(m_items.size()) - 1);
}

// Writes the page back into the item and the guide's own fields. It must run while m_itemIndex
// still names the item the page was filled for.
void Guide::SaveDesignOptions()
{
    if (m_mode != kDesign || !HasCurrentItem())
        return;
    const InspectionItem item = CurrentItem();
    const bool saveView = m_bar->GetChecked("optionSaveView");
    const bool createPoints = m_bar->GetChecked("optionCreateNomPts");
    if (saveView) {
        PresetView view;
        view.m_bRestoreZoom = TRUE;
        view.m_hasDisplayMode = TRUE;
        if (CaptureView(view))
            item.SetView(view);
    }
    // The item's points are replaced, not added to: the working bucket already started as a copy
    // of them, so appending alone would double them.
    if (createPoints)
        if (PointBucket* nominal = item.GetNominalBucket()) {
            nominal->DeleteAll();
            m_workingBucket->AppendTo(*nominal);
        }
    item.SetProfileName(m_bar->GetValue("optionMeasurementProfileName"));
    item.SetAutoMeasure(m_bar->GetChecked("optionGuideAutoMeasure") ? 1 : 0);
    m_saveView = saveView ? 1 : 0;
    m_createPoints = createPoints ? 1 : 0;
    m_groupNames.SetAtGrow(m_itemIndex, m_bar->GetValue("optionNomGroupName"));
    m_firstPointNames.SetAtGrow(m_itemIndex, m_bar->GetValue("optionNomPointName"));
}

// Group and point names share their arrays with the design mode, indexed by item.
void Guide::SaveRehearsalOptions()
{
    if (m_mode != kRehearsal || !HasCurrentItem())
        return;
    m_groupNames.SetAtGrow(m_itemIndex, m_bar->GetValue("optionSimGroupName"));
    m_firstPointNames.SetAtGrow(m_itemIndex, m_bar->GetValue("optionSimPointName"));
    m_noiseMagnitude = ReadNoiseMagnitude();
    m_skipMeasured = m_bar->GetChecked("optionSkipMeasuredFeatures") ? 1 : 0;
}

// Reads the leading number of the text: "0.05 mm" gives 0.05 and "abc" gives 0. Entries such as
// "inf" or "nan" parse as numbers too and are turned into 0 here.
double Guide::ReadNoiseMagnitude()
{
    const double magnitude = std::strtod(m_bar->GetValue("optionNoiseMag").GetString(), nullptr);
    return std::isfinite(magnitude) ? magnitude : 0.0;
}

void Guide::SaveInspectionOptions()
{
    if (m_mode != kInspection || !HasCurrentItem())
        return;
    m_skipMeasured = m_bar->GetChecked("optionSkipMeasuredFeatures") ? 1 : 0;
}

// Each of the three returns at once unless its own mode is on, so at most one of them reads the
// page, and no field is sought on a page that lacks it.
void Guide::SavePageOptions()
{
    SaveDesignOptions();
    SaveRehearsalOptions();
    SaveInspectionOptions();
}

// Returns the index of the first item with something left to measure, starting with the current
// one, or -1 if the option is off, the list has fewer than two items or nothing is found. While
// searching it also moves the current feature of the checks it looks at.
int Guide::FindUnmeasuredItem(bool forward)
{
    const int count = int(m_items.size());
    if (!m_skipMeasured || !HasCurrentItem() || count < 2)
        return -1;
    const int direction = forward ? 1 : -1;
    for (int k = 0; k < count; ++k) {
        // Adding count keeps the dividend positive when going backward. With 4 items and index 1
        // the order is 1, 0, 3, 2; for k = 2 that is (1 - 2 + 4) % 4 = 3.
        const int i = (m_itemIndex + direction * k + count) % count;
        const InspectionItem item(m_items[size_t(i)]);
        if (item.IsDatum() && !item.IsCurrentFeatureMeasured())
            return i;
        if (!item.IsCheck())
            continue;
        // A check is passed over once its features from the current one on are all measured.
        while (item.IsCurrentFeatureMeasured()) {
            if (forward ? item.IsLastFeature() : item.IsFirstFeature())
                break;
            item.SetCurrentFeature(item.GetCurrentFeature() + direction);
        }
        // The loop above ends on an unmeasured feature or on the last one in this direction. With
        // features 0 and 1 of three measured, a forward search stops on 2 and leaves it as the
        // check's current feature.
        if (!item.IsCurrentFeatureMeasured())
            return i;
    }
    return -1;
}

// Emptying the list first matters for an item without a nominal bucket, which must not keep the
// points of the item before it.
void Guide::FillPointList()
{
    m_points.RemoveAll();
    if (const PointBucket* nominal = CurrentItem().GetNominalBucket())
        nominal->GatherPositions(m_points, nullptr);
}

bool Guide::HasNextStep() const
{
    if (m_mode == kQuickAlign)
        return m_itemIndex == 0;
    const InspectionItem current = CurrentItem();
    return (current.IsCheck() && !current.IsLastFeature()) || m_itemIndex < int(m_items.size()) - 1;
}

// Moves by one feature inside a check, otherwise by one item. The index is not range-checked here,
// so callers step only where the arrows or HasNextStep allow it.
void Guide::StepTo(bool forward)
{
    SavePageOptions();
    const bool inspection = m_mode == kDesign || m_mode == kRehearsal || m_mode == kInspection;
    const bool measuring = m_mode == kRehearsal || m_mode == kInspection;
    DatabaseItem* oldItem = CurrentItem().Get();
    const int direction = forward ? 1 : -1;
    if (const InspectionItem current = CurrentItem();
        inspection && current.IsCheck() && !(forward ? current.IsLastFeature() : current.IsFirstFeature())) {
        current.SetCurrentFeature(current.GetCurrentFeature() + direction);
    } else {
        m_itemIndex += direction;
        // A check entered backward starts at its last feature, so stepping back retraces the
        // forward order.
        if (const InspectionItem next = CurrentItem(); inspection && next.IsCheck())
            next.SetCurrentFeature(forward ? 0 : next.GetFeatureCount() - 1);
    }
    // The search begins with the item just reached, so an unmeasured one is kept. On -1 the
    // ordinary step stands.
    if (measuring)
        if (const int found = FindUnmeasuredItem(forward); found >= 0)
            m_itemIndex = found;
    // Comes after the skip, so that the item handed over is the one finally chosen.
    if (m_mode == kInspection)
        EnterInspectionStep(oldItem, CurrentItem().Get());
    int automatic = 0;
    if (measuring) {
        FillPointList();
        automatic = CurrentItem().GetAutoMeasure();
    }
    m_pointIndex = m_points.GetSize() ? 0 : -1;
    if (m_pointIndex == 0 && automatic)
        MeasureAutomatically(0);
    RefreshPage(true);
}

// The step is added unchecked; the sub-step buttons show only where a neighbouring point exists.
void Guide::MovePoint(int step)
{
    if (m_mode == kRehearsal || m_mode == kInspection)
        SavePageOptions();
    m_pointIndex += step;
    RefreshPage(false);
    if (m_mode == kInspection && CurrentItem().GetAutoMeasure())
        MeasureAutomatically(m_pointIndex);
}

// After the last point, or with no points at all, the next step follows; at the end of the list
// nothing happens.
void Guide::AdvanceAfterPoint()
{
    if (m_pointIndex < int(m_points.GetSize()) - 1)
        m_callback.OnNextPoint();
    else if (HasNextStep())
        m_callback.OnNextStep();
}

void Guide::ClearNominalPoints()
{
    if (m_mode != kDesign || !HasCurrentItem())
        return;
    // Deleted points are dropped from the item's nominal points by the job's reference upkeep.
    m_workingBucket->DeleteReferencedItems();
    // Emptying the bucket comes second, because the deletion above needs the references it still
    // holds.
    m_workingBucket->DeleteAll();
    m_document.UpdateTreeAndView();
    ShowNominalPointCount();
    m_bar->SetValue("optionNomPointName", FirstNominalPointName(CurrentItem()));
}
