/*
 * Runs the build-point prompt modally for one nominal target and returns the result left in it.
 * The inputs are copied in before DoModal, and an invalid target fails before a prompt exists.
 */
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "olmarek/packets/MPResult.h"
#include "plans/editor/DMPBuildPoint.h"

int CTDoc::BuildPoint(const InstrumentRef& instrument, const TargetRef& nominal, const MPPointName& output,
                      const VectorTolerance* tolerance, const CString* page, bool polar)
{
    if (!GetDatabase().IsValidTargetRef(nominal))
        return MPResult::kFailure;
    DMPBuildPoint prompt(*this);
    prompt.m_instrument = instrument;
    prompt.m_nominal = nominal;
    prompt.m_outputName = output;
    // Null keeps the tolerance the prompt was constructed with.
    if (tolerance)
        prompt.m_tolerance = *tolerance;
    if (page) {
        prompt.m_page = *page;
        prompt.m_hasPage = true;
    }
    prompt.m_polar = polar;
    prompt.DoModal();
    return prompt.m_result;
}
