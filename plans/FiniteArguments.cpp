/*
 * Guards plan steps against numbers that are not finite or lie too far out, at two points.
 * CheckFiniteArguments looks at a step's inputs, while the placement checks look at a position a
 * command has computed. PlacementFault returns a text, empty when there is no fault, and
 * CheckPlacement turns a text into a failed step through FailPlacement.
 */
#include "plans/FiniteArguments.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

#include <cmath>

namespace
{

constexpr double kExtentMetres = 1e9; // 1e12 mm
constexpr int kMetres = 0;

const char* const kOverflows = "The result overflows";
const char* const kBeyondExtent = "The result lies farther than 1e12 mm from the origin";

CString ArgumentLabel(const MPStep& step, int argument)
{
    // Without such an argument the label is empty and the message starts with the colon.
    const MPArguement* named = step.GetArgumentAt(argument);
    return named ? named->GetLabel() : CString();
}

} // namespace

bool CheckFiniteArguments(CTDoc* doc, MPStep& step)
{
    if (TakesIeeeNumbers(step.m_commandId))
        return true;
    for (int index = 0; index < step.GetArgumentCount(); ++index) {
        MPArguement* argument = step.GetArgumentAt(index);
        // Result arguments are outputs, so a number left in one cannot fail the step.
        if (!argument || argument->GetResultFlag())
            continue;
        const MPArgReturn* value = argument->GetValue();
        if (value && !value->HoldsFiniteNumbers()) {
            FailStep(doc, step, argument->GetLabel() + ": " + BKWLang.Get("Not a finite number"));
            return false;
        }
    }
    return true;
}

double JobExtent(const CTDoc& doc)
{
    return kExtentMetres * CTDoc::UnitConversionFactor(kMetres, doc.m_nUnits);
}

CString PlacementFault(const CTDoc& doc, const Vector& world)
{
    // This test must come first: comparisons with NaN are false, so a NaN would pass the extent
    // test below.
    if (!IsFiniteVector(world))
        return BKWLang.Get(kOverflows);
    const double extent = JobExtent(doc);
    // The limit holds for each axis, not for the distance, and a coordinate exactly at the extent
    // passes.
    if (std::fabs(world.x) > extent || std::fabs(world.y) > extent || std::fabs(world.z) > extent)
        return BKWLang.Get(kBeyondExtent);
    return CString();
}

CString PlacementFault(const CTDoc& doc, const Transform& placement)
{
    if (!IsFiniteTransform(placement))
        return BKWLang.Get(kOverflows);
    // Only the origin is a position, so the other matrix entries need to be finite but have no
    // extent limit.
    return PlacementFault(doc, placement.GetTranslation());
}

bool CheckPlacement(CTDoc& doc, MPStep& step, int argument, const Vector& world)
{
    const CString fault = PlacementFault(doc, world);
    if (fault.IsEmpty())
        return true;
    FailPlacement(doc, step, argument, fault);
    return false;
}

bool CheckPlacement(CTDoc& doc, MPStep& step, int argument, const Transform& placement)
{
    const CString fault = PlacementFault(doc, placement);
    if (fault.IsEmpty())
        return true;
    FailPlacement(doc, step, argument, fault);
    return false;
}

int FailPlacement(CTDoc& doc, MPStep& step, int argument, const CString& fault)
{
    return FailStep(doc, step, ArgumentLabel(step, argument) + ": " + fault);
}

int FailOverflow(CTDoc& doc, MPStep& step, int argument)
{
    return FailPlacement(doc, step, argument, BKWLang.Get(kOverflows));
}
