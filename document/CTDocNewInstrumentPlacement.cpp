// Where a newly added instrument stands when no placement is given: one spacing along an axis, or the
// first multiple of the spacing that keeps ten inches from every instrument of the job.
#include "document/CTDoc.h"

#include "document/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentRef.h"

#include <algorithm>

Transform CTDoc::ComputeNewInstrumentPlacement(bool inWorkingFrame, int axisIndex, double spacingInches)
{
    // The axis comes from stored options: anything but Y or Z means X.
    const Vector axis(axisIndex != 1 && axisIndex != 2, axisIndex == 1, axisIndex == 2);
    const double step = (spacingInches < 0.0 ? 50.0 : spacingInches) * InchesToUnitsFactor();
    const Transform& working = GetWorkingTransform();
    auto along = [&](double offset) { return inWorkingFrame ? working * (axis * offset) : axis * offset; };

    CollectionArray& database = GetDatabase();
    BKWObArray<InstrumentRef> instruments;
    database.GetAllInstrumentRefs(instruments);
    Transform placement;
    if (instruments.GetSize() == 0) {
        if (inWorkingFrame)
            placement.SetRotation(working);
        placement.SetTranslation(along(step));
        return placement;
    }
    placement.SetRotation(working);
    if (!(step > 0.0))
        return placement;
    const double clearance = 10.0 * InchesToUnitsFactor();
    double offset = 0.0, smallest = 0.0;
    Vector position;
    // A spacing read from a job may be absurdly small: the walk gives up after a bounded number of steps.
    for (int steps = 0; smallest < clearance && steps < 100000; ++steps) {
        offset += step;
        position = along(offset);
        smallest = 1000000.0;
        for (unsigned long i = 0; i < instruments.GetSize(); ++i)
            if (const Instrument* instrument = database.GetInstrument(*instruments.GetAt(i)))
                smallest = std::min(smallest, position.Distance(instrument->GetPlacement().GetTranslation()));
    }
    placement.SetTranslation(position);
    return placement;
}
