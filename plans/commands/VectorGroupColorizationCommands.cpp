// Plan commands that colour vector groups: assembling a colorization block, the job's default block,
// setting the colour scale and display of chosen or of all groups, and auto-ranging their scales one
// by one or over one shared range.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace
{

// The position of the text among the choices by name comparison; -1 when none matches.
int ChoiceIndex(const CString& text, std::initializer_list<const char*> choices)
{
    int index = 0;
    for (const char* choice : choices) {
        if (StringHelper::NameCompare(text, choice))
            return index;
        ++index;
    }
    return -1;
}

// The base colour named by a string argument; false when the read fails or the name is none of the three.
bool BaseColorArgument(MPStep& step, int argument, Vector& color)
{
    static const Vector kColors[] = {Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 0, 1)};
    auto* name = step.GetArgumentAs<MPArgReturnString>(argument, 103);
    const int index = name ? ChoiceIndex(name->m_value, {"Red", "Green", "Blue"}) : -1;
    if (index >= 0)
        color = kColors[index];
    return index >= 0;
}

// The vector groups a step colours, and whether a listed one was not found.
struct ListedGroups {
    std::vector<VectorContainer*> groups;
    bool missing = false;
};

// The groups of a vector group list argument; false after failing the step.
bool ReadListedGroups(CTDoc& doc, MPStep& step, int argument, ListedGroups& listed)
{
    BKWObArray<BlobRef> references;
    bool found = false;
    if (!step.GetVectorGroupList(argument, references, found, listed.missing)) {
        FailStep(doc, step, BKWLang.Get("Error reading List Argument"));
        return false;
    }
    if (!found) {
        FailStep(doc, step, BKWLang.Get("No Vector Groups Found"));
        return false;
    }
    for (unsigned long i = 0; i < references.GetSize(); ++i)
        listed.groups.push_back(doc.GetDatabase().GetVectorGroup(*references.GetAt(i)));
    return true;
}

// Every vector group of the job: collections in order, the objects of each in order.
std::vector<VectorContainer*> AllGroups(CTDoc& doc)
{
    std::vector<VectorContainer*> groups;
    CollectionArray& database = doc.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (auto* group = DYNAMIC_DOWNCAST(VectorContainer, objects.GetAt(i)))
                groups.push_back(group);
    }
    return groups;
}

int FinishColoring(CTDoc& doc, MPStep& step, bool missing)
{
    doc.DeferViewUpdate();
    if (missing)
        step.ReportPartialSuccess();
    else
        step.ReportSuccess();
    return 1;
}

// Auto-ranging with the display part and the ranging method of the block. One by one, each scale
// runs from its own smallest to its largest value, after which the whole colour scale of the block
// replaces it when `wholeScale` is set; together, every group takes the first group's tolerance band
// and saturation limits that hold the band twice over and all groups' values.
void AutoRange(const std::vector<VectorContainer*>& groups, bool individually, bool wholeScale,
               const MPColorizationOptions& options)
{
    const int method = options.m_colorOptions.m_nRangingMethod;
    if (individually) {
        for (VectorContainer* group : groups) {
            group->SetDisplayOptions(options.m_displayOptions);
            group->GetColorScale().AutoSetRanges(-1.0);
            if (wholeScale)
                group->GetColorScale().GetOptions() = options.m_colorOptions;
            else
                group->GetColorScale().GetOptions().m_nRangingMethod = method;
        }
        return;
    }
    if (groups.empty())
        return;
    double largest = -1000000.0, smallest = 1000000.0;
    for (const VectorContainer* group : groups) {
        largest = std::max(largest, group->GetColorScale().GetMax());
        smallest = std::min(smallest, group->GetColorScale().GetMin());
    }
    const ColorObOpt first = groups.front()->GetColorScale().GetOptions();
    const double mid = (first.m_dHighTolerance + first.m_dLowTolerance) / 2;
    const double width = first.m_dHighTolerance - first.m_dLowTolerance;
    for (VectorContainer* group : groups) {
        group->SetDisplayOptions(options.m_displayOptions);
        ColorObOpt& scale = group->GetColorScale().GetOptions();
        scale.m_dHighTolerance = first.m_dHighTolerance;
        scale.m_dLowTolerance = first.m_dLowTolerance;
        scale.m_dHighSaturation = std::max(mid + width, largest + 0.0001);
        scale.m_dLowSaturation = std::min(mid - width, smallest - 0.0001);
        scale.m_nRangingMethod = method;
    }
}

} // namespace

// "Set Vector Group Display Attributes": argument 0 takes the block assembled from the other
// arguments; no group and no default changes.
int CTDoc::MPDisplayAttributes(MPStep& step)
{
    auto* block = step.GetArgumentAs<MPArgReturnColorizationOptions>(0, 230);
    if (!block)
        return 0;
    MPColorizationOptions options(block->m_value);
    VectorContainerDisplayOpt& display = options.m_displayOptions;
    ColorObOpt& scale = options.m_colorOptions;
    BOOL* flags[] = {&display.m_bProjectorArrowheads, &display.m_bIndicateValues};
    for (int i = 0; i < 2; ++i) {
        auto* flag = step.GetArgumentAs<MPArgReturnBool>(1 + i, 104);
        if (!flag)
            return 0;
        *flags[i] = flag->m_value != 0;
    }
    auto* magnification = step.GetArgumentAs<MPArgReturnDouble>(3, 101);
    auto* width = magnification ? step.GetArgumentAs<MPArgReturnInt>(4, 100) : nullptr;
    auto* blotches = width ? step.GetArgumentAs<MPArgReturnBool>(5, 104) : nullptr;
    auto* blotchSize = blotches ? step.GetArgumentAs<MPArgReturnDouble>(6, 101) : nullptr;
    if (!blotchSize)
        return 0;
    display.m_dMagnification = magnification->m_value;
    display.m_nVectorWidth = width->m_value;
    display.m_bLegacyBlotches = blotches->m_value != 0;
    display.m_dBlotchSize = blotchSize->m_value;
    BOOL* barFlags[] = {&display.m_bOutOfToleranceOnly, &display.m_bShowColorBar, &display.m_bShowPercentages,
                        &display.m_bShowFractions};
    for (int i = 0; i < 4; ++i) {
        auto* flag = step.GetArgumentAs<MPArgReturnBool>(7 + i, 104);
        if (!flag)
            return 0;
        *barFlags[i] = flag->m_value != 0;
    }
    double* limits[] = {&scale.m_dHighSaturation, &scale.m_dLowSaturation, &scale.m_dHighTolerance,
                        &scale.m_dLowTolerance};
    for (int i = 0; i < 4; ++i) {
        auto* limit = step.GetArgumentAs<MPArgReturnDouble>(11 + i, 101);
        if (!limit)
            return 0;
        *limits[i] = limit->m_value;
    }
    auto* method = step.GetArgumentAs<MPArgReturnString>(15, 103);
    if (!method)
        return 0;
    const int ranging = ::ChoiceIndex(method->m_value, {"Use Object Color (No Colorization)", "Toleranced (Go / No-Go)",
                                                        "Toleranced (Continuous)", "Continuous Over Entire Range"});
    if (ranging < 0)
        return StepFailedWithoutText(step);
    scale.m_nRangingMethod = ranging;
    if (!::BaseColorArgument(step, 16, scale.m_highColor) || !::BaseColorArgument(step, 17, scale.m_midColor) ||
        !::BaseColorArgument(step, 18, scale.m_lowColor))
        return StepFailedWithoutText(step);
    block = step.GetArgumentAs<MPArgReturnColorizationOptions>(0, 230);
    if (!block)
        return 0;
    block->m_value.CopyFrom(options);
    return StepSucceeded(step);
}

// "Set Default Colorization Options": what vector groups made with the job start from.
int CTDoc::MPDefaultColorization(MPStep& step)
{
    auto* block = step.GetArgumentAs<MPArgReturnColorizationOptions>(0, 230);
    if (!block)
        return 0;
    *m_pColorObOpt = block->m_value.m_colorOptions;
    m_pVectorGroupDisplayOpt->Copy(block->m_value.m_displayOptions);
    return StepSucceeded(step);
}

// "Auto-Range and Set Vector Group Colorization (Selected)" and "(All)".
int CTDoc::MPAutoRangeColorization(MPStep& step, bool all)
{
    ListedGroups listed;
    if (all)
        listed.groups = ::AllGroups(*this);
    else if (!::ReadListedGroups(*this, step, 0, listed))
        return 0;
    const int first = all ? 0 : 1;
    auto* individually = step.GetArgumentAs<MPArgReturnBool>(first, 104);
    auto* block = individually ? step.GetArgumentAs<MPArgReturnColorizationOptions>(first + 1, 230) : nullptr;
    if (!block)
        return 0;
    ::AutoRange(listed.groups, individually->m_value != 0, !all, MPColorizationOptions(block->m_value));
    return ::FinishColoring(*this, step, listed.missing);
}

// "Set Vector Group Colorization Options (Selected)" and "(All)": display part and colour scale.
int CTDoc::MPSetColorization(MPStep& step, bool all)
{
    ListedGroups listed;
    if (all)
        listed.groups = ::AllGroups(*this);
    else if (!::ReadListedGroups(*this, step, 0, listed))
        return 0;
    auto* block = step.GetArgumentAs<MPArgReturnColorizationOptions>(all ? 0 : 1, 230);
    if (!block)
        return 0;
    for (VectorContainer* group : listed.groups) {
        group->SetDisplayOptions(block->m_value.m_displayOptions);
        group->GetColorScale().GetOptions() = block->m_value.m_colorOptions;
    }
    return ::FinishColoring(*this, step, listed.missing);
}

namespace
{

const MPCommandRegistration defaultColorization(2802, &DocumentMember<&CTDoc::MPDefaultColorization>);
const MPCommandRegistration displayAttributes(2584, &DocumentMember<&CTDoc::MPDisplayAttributes>);
const MPCommandRegistration autoRangeSelected(2580, &DocumentMember<&CTDoc::MPAutoRangeColorization, false>);
const MPCommandRegistration autoRangeAll(2581, &DocumentMember<&CTDoc::MPAutoRangeColorization, true>);
const MPCommandRegistration setColorizationSelected(2582, &DocumentMember<&CTDoc::MPSetColorization, false>);
const MPCommandRegistration setColorizationAll(2583, &DocumentMember<&CTDoc::MPSetColorization, true>);

} // namespace
