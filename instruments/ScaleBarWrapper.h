#pragma once
// The job's scale bars and scale-bar types.
#include "instruments/ScaleBar.h"
#include "instruments/ScaleBarType.h"
#include "olmarek/BKWObArray.h"

class CTDoc;
class InstrumentRef;
class VXIPScaleBar;

class ScaleBarWrapper : public CObject
{
    DECLARE_DYNAMIC(ScaleBarWrapper)
public:
    explicit ScaleBarWrapper(CTDoc* document = nullptr) : m_pDocument(document) {}
    ScaleBarWrapper(const ScaleBarWrapper&) = delete;
    ScaleBarWrapper& operator=(const ScaleBarWrapper&) = delete;
    ~ScaleBarWrapper() override = default;

    // Deletes every bar and every type.
    void RemoveAll();
    // Multiplies the length and uncertainty of every bar and type.
    void ScaleLengths(double factor);
    // Finds every bar's end points by name (an empty collection is the active one); a bar whose two
    // points exist is measured, with their distance. Returns the number of bars.
    int RecomputeMeasuredLengths();
    // "Scale Bar Measurements": recomputes, then the "Measured Scale Bars" dialog.
    void ShowMeasuredScaleBars();

    // The scale correction of one instrument from the bars whose two end points it measured (active
    // records): the average of nominal over measured length, each bar weighted by the mean bar
    // uncertainty over its own (1 without one). The report lines are appended; false, with the
    // reason as the one line and factor 1, when no factor results.
    bool AdjustInstrumentScale(const InstrumentRef& instrument, double& factor, CStringArray& lines);
    // A bar definition from an interface program: a type, a bar, both or neither as its flags say, in
    // job units.
    void AddFromPacket(const VXIPScaleBar& packet);

    // Version byte 0 (ignored), the bar list, the type list.
    void Serialize(CArchive& ar) override;

    BKWObArray<ScaleBar> m_bars;
    BKWObArray<ScaleBarType> m_types;

private:
    CTDoc* m_pDocument;
};
