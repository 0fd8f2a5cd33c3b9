// The upgrade rule of each command whose argument list changed between program versions: the stages
// that bring a step saved for an older catalogue version to the command's current arguments.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "plans/MPWrapper.h"
#include "plans/StepUpgrade.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPCloudFilterArguements.h"
#include "plans/arguments/MPFlowArguements.h"
#include "plans/arguments/MPFontArgument.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPObjectChoiceArguements.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "plans/arguments/MPPathArguements.h"
#include "plans/arguments/MPRefListArguements.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/arguments/MPSelectionArguements.h"
#include "plans/arguments/MPTypedTextArguements.h"
#include "plans/arguments/MPVectorToleranceArgument.h"

#include <climits>
#include <initializer_list>
#include <memory>

namespace
{

using Made = std::unique_ptr<MPArguement>;

// Builds an argument with its label and result flag; mode and value stay as the class constructor
// leaves them. An output argument is flagged 1, an input 0.
template <class Argument> Made New(const char* label, bool output = false)
{
    auto made = std::make_unique<Argument>();
    made->SetLabel(label);
    made->SetResultFlag(output ? 1 : 0);
    return made;
}

Made Bool(const char* label, bool value)
{
    // The value is set through its text form, so the argument class does the conversion.
    Made made = New<MPBoolArguement>(label);
    made->SetValueText(value ? "TRUE" : "FALSE");
    return made;
}

// A choice argument with its mode (when given) and choice.
template <class Argument> Made Choice(const char* label, const char* choice, const char* mode = nullptr)
{
    Made made = New<Argument>(label);
    // Without a mode the one from the constructor is kept. When given, it is set before the
    // choice.
    if (mode)
        made->SetMode(0, 0, mode, nullptr);
    made->SetChoice(choice);
    return made;
}

Made NoJump(const char* label)
{
    // Writes -1, which is no step index, so the new argument names no step to jump to and the old
    // plan keeps its flow.
    auto made = std::make_unique<MPStepIDArguement>();
    made->SetLabel(label);
    made->Own().m_value = -1;
    return made;
}

// The new argument takes the old one's label, mode, value text and reference; it is no result.
template <class Argument> Made CarriedOver(MPArguement& old)
{
    auto made = std::make_unique<Argument>();
    made->SetLabel(old.GetLabel());
    made->SetMode(0, 0, old.GetMode(), nullptr);
    // Only a text value is carried over; with any other class the new argument keeps its default
    // value, though still with the old label, mode and reference.
    if (auto* text = dynamic_cast<MPArgReturnString*>(old.GetOwnValue()))
        made->Own().m_value = text->m_value;
    if (old.IsReference())
        made->SetReferenceFields(1, old.GetReferenceStep(), old.GetReferenceArgument());
    return made;
}

// The integer an old instrument argument holds; a damaged record when it holds none.
CString InstrumentNumberText(StepUpgrade& upgrade, int index)
{
    // Throws instead of falling back on a default, so that a step is not silently pointed at
    // another instrument.
    auto* number = dynamic_cast<MPArgReturnInt*>(upgrade.At(index).GetOwnValue());
    if (!number)
        ThrowDamagedStep(upgrade.Step());
    CString text;
    text.Format("%d", int(number->m_value));
    return text;
}

Made InstrumentIdFrom(StepUpgrade& upgrade, int index)
{
    // Takes label, mode and reference from the old argument and makes the number the object name
    // of no collection: instrument 2 becomes "2". The old argument is only read here; the caller
    // replaces it.
    MPArguement& old = upgrade.At(index);
    auto made = std::make_unique<MPCollectionInstrumentIDArguement>();
    made->SetLabel(old.GetLabel());
    made->SetMode(0, 0, old.GetMode(), nullptr);
    if (old.IsReference())
        made->SetReferenceFields(1, old.GetReferenceStep(), old.GetReferenceArgument());
    made->Own().m_value.m_collection.Empty();
    made->Own().m_value.m_object = InstrumentNumberText(upgrade, index);
    return made;
}

// The old value's text as the object name of no collection.
Made CollectionObjectNameCarriedOver(MPArguement& old)
{
    auto made = std::make_unique<MPCollectionObjectNameArguement>();
    made->SetLabel(old.GetLabel());
    made->SetMode(0, 0, old.GetMode(), nullptr);
    if (old.IsReference())
        made->SetReferenceFields(1, old.GetReferenceStep(), old.GetReferenceArgument());
    // Where CarriedOver would leave a default, this falls back on the argument's display text, so
    // a value that is not text still gives a name.
    auto* text = dynamic_cast<MPArgReturnString*>(old.GetOwnValue());
    made->Own().m_value.m_collection.Empty();
    made->Own().m_value.m_object = text ? text->m_value : old.GetValueText();
    return made;
}

CString ActiveCollectionName()
{
    // Gives an empty name when there is no document or no active collection.
    const CTDoc* document = GetCurrentDoc();
    const Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    return active ? active->GetName() : CString();
}

bool IsOneOf(int id, std::initializer_list<int> ids)
{
    for (const int each : ids)
        if (each == id)
            return true;
    return false;
}

// The indices count the arguments as they stand when the stage runs, not as the step was saved.
void Names(StepUpgrade& upgrade, std::initializer_list<int> indices)
{
    for (const int index : indices)
        upgrade.Name(index);
}

// The commands whose old steps only had their object names converted.
bool UpgradeNames(StepUpgrade& upgrade, int id)
{
    // The first list that holds the command decides, so a command belongs in one branch only. The
    // result says that the command was recognised, not that a stage ran, and it keeps
    // ApplyUpgradeRule from trying the other groups. The first number given to Stage is the
    // version the step must be below, the second the version it then has.
    if (IsOneOf(id, {331, 341, 352, 1050, 2416, 2417, 2510, 2551, 2571, 2809, 2815, 2816, 2817, 2818, 2823, 2824, 2825,
                     2890, 2891, 2896, 2915}))
        upgrade.Stage(1, 1, [&] { Names(upgrade, {0}); });
    else if (IsOneOf(id, {354, 2508, 2509, 2554, 2819, 2821, 2855, 2856, 2857, 2860}))
        upgrade.Stage(1, 1, [&] { Names(upgrade, {0, 1}); });
    else if (IsOneOf(id, {2552, 2822}))
        upgrade.Stage(1, 1, [&] { Names(upgrade, {0, 1, 2}); });
    else if (IsOneOf(id, {2645, 2807, 3500}))
        upgrade.Stage(1, 1, [&] { Names(upgrade, {1}); });
    else if (IsOneOf(id, {2517, 6000}))
        upgrade.Stage(2, 2, [&] { Names(upgrade, {0}); });
    else if (id == 2624)
        upgrade.Stage(2, 2, [&] { Names(upgrade, {1}); });
    else if (id == 2851)
        upgrade.Stage(2, 2, [&] { Names(upgrade, {3}); });
    else if (id == 2852)
        upgrade.Stage(2, 2, [&] { Names(upgrade, {5}); });
    else if (id == 2507)
        upgrade.Stage(2, 2, [&] { Names(upgrade, {2, 4, 6}); });
    else if (id == 2808)
        upgrade.Stage(2, 2, [&] { upgrade.NameList(0); });
    else if (IsOneOf(id, {1060, 2211, 2212, 2213, 6200})) {
        upgrade.Stage(1, 1, [&] { upgrade.NameList(1); });
        // Only 1060 has this second stage; the other commands of the branch finish with the list
        // at argument 1.
        if (id == 1060)
            upgrade.Stage(2, 2, [&] { Names(upgrade, {0}); });
    } else if (IsOneOf(id, {2411, 2412, 2515, 2516, 2722, 2725, 2727, 2728, 2760, 2770, 2811, 4020})) {
        upgrade.Stage(1, 1, [&] { upgrade.NameList(0); });
        // Argument 0 has become a list in the stage before; the two names after it are converted
        // separately.
        if (id == 2811)
            upgrade.Stage(2, 2, [&] { Names(upgrade, {1, 2}); });
    } else if (IsOneOf(id, {2830, 2835, 2840, 2845, 2846, 2850})) {
        // These commands share their first stage and then part. 2840, 2845 and 2846 are done at
        // version 2, 2835 and 2850 go on to 3, and 2830 runs through to 5.
        upgrade.Stage(2, 2, [&] {
            upgrade.NameList(0);
            // 2845 has a second list at argument 1 and 2850 one at argument 2, converted in the
            // same stage because both belong to the same version.
            if (id == 2845)
                upgrade.NameList(1);
            if (id == 2850)
                upgrade.NameList(2);
        });
        if (IsOneOf(id, {2830, 2835, 2850}))
            upgrade.Stage(3, 3, [&] { Names(upgrade, {1}); });
        // Both choices are appended, so the positions converted in the earlier stages are not
        // disturbed.
        if (id == 2830) {
            upgrade.Stage(4, 4, [&] {
                upgrade.Append(Choice<MPOffsetDirTypeArgument>("Allowable Offset Dir", "Both", "Pick"));
            });
            upgrade.Stage(5, 5, [&] {
                upgrade.Append(Choice<MPPointFilterOutputTypeArgument>("Output Type", "Points", "Pick"));
            });
        }
    } else if (id == 2853) {
        // The list and the two names changed in different versions, so a step that already has the
        // list gets only the names converted.
        upgrade.Stage(3, 3, [&] { upgrade.NameList(0); });
        upgrade.Stage(4, 4, [&] { Names(upgrade, {1, 2}); });
    } else if (id == 2635) {
        // The later position is converted first. This works because a conversion keeps the
        // argument's slot, so argument 3 is still argument 3 in the next stage.
        upgrade.Stage(2, 2, [&] { upgrade.NameList(4); });
        upgrade.Stage(3, 3, [&] { Names(upgrade, {3}); });
    } else if (id == 2430) {
        upgrade.Stage(1, 1, [&] { upgrade.InstrumentList(0, "Instrument IDs"); });
    } else {
        return false;
    }
    return true;
}

// The commands whose file names became file path arguments.
bool UpgradePaths(StepUpgrade& upgrade, int id)
{
    // Covers 2106, 2107 and the whole range 2151 to 2160, ends included.
    if (id == 2106 || id == 2107 || (id >= 2151 && id <= 2160)) {
        // FilePath gets just the version to reach, so the test of the present version is made
        // here.
        if (upgrade.Version() < 1)
            upgrade.FilePath(1);
    } else if (id == 2015) {
        // One conversion per read: the external program file first, the plain path on a later read.
        if (upgrade.Version() < 1)
            upgrade.Stage(1, 1, [&] {
                upgrade.Replace(0, CarriedOver<MPFilePathEmbeddedExternalProgramFileArguement>(upgrade.At(0)));
            });
        else if (upgrade.Version() < 2)
            upgrade.FilePath(2);
    } else if (id == 1803) {
        // The file name is replaced in its slot before the new flag goes in behind it. What stood
        // at argument 1 moves to 2.
        upgrade.Stage(1, 1, [&] { upgrade.Replace(0, CarriedOver<MPFilePathEmbeddedArguement>(upgrade.At(0))); });
        upgrade.Stage(2, 2, [&] { upgrade.Insert(1, Bool("Share Parent Variables?", false)); });
    } else if (id == 2941) {
        upgrade.Stage(1, 1, [&] { upgrade.Replace(0, CarriedOver<MPFilePathEmbeddedArguement>(upgrade.At(0))); });
    } else {
        return false;
    }
    return true;
}

// The commands that gained, lost or changed arguments.
bool UpgradeArguments(StepUpgrade& upgrade, int id)
{
    // Each case returns true once the command is known, whether or not a stage ran. Within a case
    // the stages go from older to newer, and the positions in a later stage count on the arguments
    // the earlier ones have added.
    switch (id) {
    case 9: case 10: case 11: case 12: case 2950: case 2952: case 2953:
        // The font goes in at position 1, so the arguments from 1 on each move up by one.
        upgrade.Stage(1, 1, [&] { upgrade.Insert(1, New<MPFontArgument>("Font Type")); });
        return true;
    case 1005:
        upgrade.Stage(1, 1, [&] { upgrade.Insert(1, New<MPIntArguement>("Minimum Digits (will prefix with 0's)")); });
        return true;
    case 1010:
        upgrade.Stage(1, 1, [&] {
            Made collection = New<MPStringArguement>("Collection");
            // Old steps named no collection, so the one active while the plan is read is filled
            // in. The text is empty when none is active.
            collection->SetValueText(ActiveCollectionName());
            upgrade.Insert(0, std::move(collection));
        });
        return true;
    case 1011:
        upgrade.Stage(2, 2, [&] { upgrade.Insert(2, Choice<MPObjectTypeArguement>("Object Type", "Any")); });
        return true;
    case 1019:
        // Flagged as a result: the step fills it in, and it needs no starting value.
        upgrade.Stage(1, 1, [&] { upgrade.Append(New<MPStringArguement>("Object Type", true)); });
        return true;
    case 1052:
        upgrade.Stage(1, 1, [&] { upgrade.Append(Bool("Close Resulting B-Spline", false)); });
        return true;
    case 2022:
        upgrade.Stage(1, 1, [&] {
            // Both inserts count in order: the first takes position 1, the second position 2, and
            // what stood at 1 ends at 3. Neither names a step, so the upgraded step does not jump.
            upgrade.Insert(1, NoJump("Step if File does exist"));
            upgrade.Insert(2, NoJump("Step if File doesn't exist"));
        });
        return true;
    case 2103:
        upgrade.Stage(1, 1, [&] { upgrade.Insert(2, Bool("Display Residuals", true)); });
        return true;
    case 2109:
        upgrade.Stage(1, 1, [&] { upgrade.Append(Bool("Replace Existing?", false)); });
        return true;
    case 2223:
        upgrade.Stage(1, 1, [&] { upgrade.Append(Bool("Append?", false)); });
        // Inserts seven arguments in a row: the coordinate system at 4 and the six flags at 5 to
        // 10. What stood at 4 before this stage ends at 11.
        upgrade.Stage(2, 2, [&] {
            upgrade.Insert(4, Choice<MPCoordinateSystemTypeArgument>("Desired Coordinate System", "Cartesian"));
            int at = 5;
            for (const char* label : {"Include Target Offsets?", "Include Target Comments?", "Include Timestamps?",
                                      "Include Tolerances?", "Include Coordinate Uncertainties?",
                                      "Include Axis Comments?"})
                upgrade.Insert(at++, Bool(label, false));
        });
        return true;
    case 2505:
    case 2506: {
        // The frame name sits at argument 1 for 2505 and at argument 4 for 2506.
        const int at = id == 2505 ? 1 : 4;
        upgrade.Stage(1, 1, [&] {
            // Removing and inserting at the same position leaves the other arguments where they
            // were. The old value is not carried over: the new argument starts with its default.
            upgrade.Remove(at);
            upgrade.Insert(at, New<MPFrameNameArguement>("Frame Name (Optional)"));
        });
        return true;
    }
    case 2602:
        upgrade.Stage(1, 1, [&] {
            upgrade.Append(Bool("Initialize at Startup", false));
            upgrade.Append(New<MPStringArguement>("Device IP Address (optional)"));
        });
        return true;
    case 2604:
        upgrade.Stage(2, 2, [&] { upgrade.Append(Bool("Show Dialog?", false)); });
        return true;
    case 2614:
        // Whatever the version: the instrument of argument 0 is also given back as an instrument id.
        upgrade.Stage(INT_MAX, 1, [&] {
            // Argument 0 is left in place. The appended argument is a result holding the same
            // number as text, so 4 becomes the object name "4" of no collection.
            auto made = std::make_unique<MPCollectionInstrumentIDArguement>();
            made->SetLabel(upgrade.At(0).GetLabel());
            made->SetResultFlag(1);
            made->Own().m_value.m_collection.Empty();
            made->Own().m_value.m_object = InstrumentNumberText(upgrade, 0);
            upgrade.Append(std::move(made));
        });
        return true;
    case 2634: case 5500:
        // Placed at position 5 and not at the end, so later arguments move up by one and
        // references to them by number would shift.
        upgrade.Stage(1, 1, [&] { upgrade.Insert(5, New<MPTransformArguement>("Transform in Working", true)); });
        return true;
    case 2842:
        upgrade.Stage(4, 4, [&] { upgrade.Insert(5, New<MPTransformArguement>("Transform in Working", true)); });
        return true;
    case 2650:
        upgrade.Stage(1, 1, [&] {
            // The flag goes in at 3 first, which makes 4 the place right behind it for the dialog
            // choice. The old argument 3 ends at 5.
            upgrade.Insert(3, Bool("AutoReject Outliers and Resolve", false));
            upgrade.Insert(4, Choice<MPShowTarvoDialogTypeArguement>("Show Tarvo Dialog", "No"));
        });
        // The empty body changes no argument; the stage only carries the step from version 1 to 2.
        upgrade.StageAt(1, 2, [] {});
        // Argument 0 lies before the two inserted positions, so its index is the same for steps
        // that have just passed the first stage and for steps saved later.
        upgrade.Stage(3, 3, [&] { upgrade.InstrumentList(0, "Instruments to Locate"); });
        return true;
    case 2658: case 2659:
        upgrade.Stage(1, 1, [&] { upgrade.Append(New<MPPointNameArguement>("Resulting Point Name", true)); });
        upgrade.StageAt(1, 2, [] {});
        return true;
    case 2665:
        upgrade.Stage(1, 1, [&] {
            // Both tolerances are appended, which leaves argument 3 at its place for the list
            // conversion of the third stage.
            upgrade.Append(New<MPVectorToleranceArguement>("Positional Tolerance - Optional"));
            upgrade.Append(New<MPVectorToleranceArguement>("Rotational Tolerance - Optional"));
        });
        upgrade.StageAt(1, 2, [] {});
        upgrade.Stage(3, 3, [&] { upgrade.NameList(3); });
        return true;
    case 2669: case 2670: case 2671:
        upgrade.Stage(1, 1, [&] { upgrade.Append(Bool("Pause MP Until Closed", true)); });
        // The flag added in the first stage stands at the end, so the list is still argument 1
        // here.
        if (id == 2671)
            upgrade.Stage(2, 2, [&] { upgrade.NameList(1); });
        return true;
    case 2675:
        upgrade.Stage(1, 1, [&] {
            // Both lists are optional and start empty of any value from the old step, which had no
            // such arguments.
            upgrade.Append(New<MPPointNameRefListArguement>("Nominal Points (optional)"));
            upgrade.Append(New<MPStringRefListArguement>("Nominal Point of View Names (optional)"));
        });
        return true;
    case 2726:
        upgrade.Stage(1, 1, [&] { upgrade.Append(New<MPDoubleArguement>("Scale (optional)")); });
        return true;
    case 2730: case 2732:
        upgrade.Stage(1, 1, [&] {
            // The object name is argument 2 for 2730 and argument 1 for 2732; the instrument is
            // argument 0 for both.
            const int name = id == 2730 ? 2 : 1;
            // The name argument is reached once before anything is replaced, so a step that lacks
            // it is met while its argument 0 is still the old one.
            upgrade.At(name);
            upgrade.Replace(0, InstrumentIdFrom(upgrade, 0));
            upgrade.Replace(name, CollectionObjectNameCarriedOver(upgrade.At(name)));
        });
        return true;
    case 2740:
        upgrade.Stage(1, 1, [&] { upgrade.Append(New<MPStringArguement>("Block Application Interaction")); });
        return true;
    case 2746:
        upgrade.Stage(1, 1, [&] { upgrade.Insert(3, Bool("Overwrite existing point?", false)); });
        upgrade.Stage(2, 2, [&] {
            // Some steps may already have an argument at position 4. With four arguments the point
            // name is added as the fifth; with five or more the list stays as it is.
            if (upgrade.ArgumentCount() < 5)
                upgrade.Insert(4, New<MPPointNameArguement>("Point Name To Create"));
        });
        return true;
    case 2810:
        upgrade.Stage(1, 1, [&] { upgrade.Append(New<MPDoubleArguement>("Average Deviation", true)); });
        upgrade.Stage(2, 2, [&] { upgrade.Append(New<MPDoubleArguement>("Standard Deviation", true)); });
        // Runs after both deviations have been appended, and position 6 is counted in the list
        // that includes them. The three conversions keep their slots, so they do not affect that
        // position.
        upgrade.Stage(3, 3, [&] {
            upgrade.NameList(0);
            upgrade.NameList(1);
            upgrade.Name(2);
            upgrade.Insert(6, Bool("Show Results Dialog?", true));
        });
        return true;
    case 2839:
        upgrade.Stage(1, 1, [&] { upgrade.Insert(6, Bool("Show Results Dialog?", true)); });
        return true;
    case 2820:
        // Inserted at 3, so the old argument 3 and those after it move up by one; the tolerance of
        // the next stage then goes to the end.
        upgrade.Stage(1, 1, [&] { upgrade.Insert(3, New<MPStringArguement>("Fit Profile Name")); });
        upgrade.Stage(2, 2, [&] { upgrade.Append(New<MPDoubleArguement>("Fit Interface Tolerance")); });
        return true;
    case 2838:
        upgrade.Stage(1, 1, [&] {
            upgrade.Append(New<MPCollectionObjectNameArguement>("Starting Condition Geometry (optional)"));
        });
        // Position 6 is counted with the starting geometry already appended by the first stage.
        upgrade.Stage(2, 2, [&] { upgrade.Insert(6, Bool("Ignore Out of Tolerance Points", false)); });
        return true;
    case 2826:
        // A step at version 0 goes straight to 2 unchanged, and so does not match the next stage.
        // Only a step at version 1 loses its argument 8.
        upgrade.StageAt(0, 2, [] {});
        upgrade.StageAt(1, 2, [&] { upgrade.Remove(8); });
        return true;
    case 2834:
        upgrade.Stage(1, 1, [&] {
            // Both are results, appended in this order: high first, then low.
            upgrade.Append(New<MPDoubleArguement>("High Tolerance Value", true));
            upgrade.Append(New<MPDoubleArguement>("Low Tolerance Value", true));
        });
        return true;
    case 2889:
        upgrade.Stage(1, 1, [&] { upgrade.Append(New<MPTransformArguement>("Resulting Transform", true)); });
        return true;
    case 2892:
        upgrade.Stage(1, 1, [&] { upgrade.Append(Bool("Perform 'Direct' Search", false)); });
        upgrade.Stage(2, 2, [&] { upgrade.Append(New<MPFitDOFOptionsArguement>("Motion to allow")); });
        upgrade.Stage(3, 3, [&] { upgrade.Append(Bool("Use Fit Dialog", false)); });
        // The stages before this one only append, so the instruments are still argument 2, and the
        // names argument 1 in the stage after, however old the step is.
        upgrade.Stage(4, 4, [&] { upgrade.InstrumentList(2, "Instruments to Move"); });
        upgrade.Stage(5, 5, [&] {
            upgrade.NameList(1);
            upgrade.Append(New<MPTransformArguement>("Resulting Transform", true));
        });
        return true;
    case 2906:
        upgrade.Stage(1, 1, [&] {
            // The existing argument 1 keeps its value and only gets a new label. The two new
            // results go in behind it at 2 and 3, so the old argument 2 ends at 4.
            upgrade.At(1).SetLabel("Absolute Max Deviation");
            upgrade.Insert(2, New<MPDoubleArguement>("Max Deviation", true));
            upgrade.Insert(3, New<MPDoubleArguement>("Min Deviation", true));
        });
        return true;
    case 2945:
        // The starting answer is inserted behind the first argument. 2946 to 2948 do the same with
        // a starting value of their own type.
        upgrade.Stage(1, 1, [&] { upgrade.Insert(1, New<MPStringArguement>("Initial Answer")); });
        return true;
    case 2946:
        upgrade.Stage(1, 1, [&] { upgrade.Insert(1, New<MPIntArguement>("Initial Value")); });
        return true;
    case 2947:
        upgrade.Stage(1, 1, [&] { upgrade.Insert(1, New<MPDoubleArguement>("Initial Value")); });
        return true;
    case 2948:
        upgrade.Stage(1, 1, [&] { upgrade.Insert(1, New<MPPointNameArguement>("Initial Value")); });
        return true;
    case 4017:
        upgrade.Stage(1, 1, [&] {
            // The single item becomes the first element of a list in its place.
            MPArguement* item = &upgrade.At(6);
            // The old argument is not deleted but lives on inside the list, so the slot is
            // overwritten directly instead of through Replace.
            auto list = std::make_unique<MPCollectionObjectNameRefListArguement>();
            list->SetLabel("Items To Report");
            list->SetMode(0, 0, "Enter", nullptr);
            MPStep& step = upgrade.Step();
            // The item joins the list with its value and reference intact, so a step that reported
            // one item reports the same item as a list of one.
            list->Own().m_entries.InsertAt(0, item);
            list->SetWrapper(&upgrade.Plan());
            list->SetStep(&step);
            // Puts the list where the item stood. After release() the step owns the list.
            step.m_arguments.SetAt(6, list.release());
        });
        return true;
    case 5506:
        upgrade.Stage(1, 1, [&] { upgrade.Insert(2, New<MPStringArguement>("Resultant String", true)); });
        return true;
    case 6101:
        upgrade.Stage(1, 1, [&] { upgrade.Append(Bool("Wait for Completion", true)); });
        return true;
    // No rule is known for this command. UpgradeStep may still convert its group names.
    default:
        return false;
    }
}

} // namespace

// Offers the step to the three groups in turn until one recognises the command. The result of the
// last group is not needed, because the return value depends on whether a stage ran, not on
// whether the command is known.
bool ApplyUpgradeRule(StepUpgrade& upgrade)
{
    const int id = int(upgrade.Step().m_commandId);
    if (!UpgradeNames(upgrade, id) && !UpgradePaths(upgrade, id))
        UpgradeArguments(upgrade, id);
    // False for an unknown command as well as for a known one whose stages did not apply;
    // UpgradeStep then logs that the step could not be upgraded, unless group names were
    // converted.
    return upgrade.Ran();
}
