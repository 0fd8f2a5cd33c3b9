#pragma once
// A laser projector: it measures nothing; the job sends it polylines and texts to draw on the part.
// Its interface program owns the hardware and where the heads stand, and reports the heads as network
// elements (poses in job coordinates), which the job only draws.
#include "instruments/Instrument.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/ProjectorCommandItem.h"
#include "olmarek/ProjectorToolCal.h"
#include "olmarek/packets/VXIPNetworkElementList.h"

class LaserProjector : public Instrument
{
    DECLARE_SERIAL(LaserProjector)
public:
    LaserProjector() = default;

    // The Instrument record, version byte 1, then the heads.
    void Serialize(CArchive& ar) override;
    // The interface program places the heads: there is nothing to edit here.
    void ShowProperties() override;
    // With heads, the model is drawn, framed and picked at each head; without, as any instrument
    // (drawing and picking in view/render/items/LaserProjectorDraw.cpp).
    void Draw(CTView& view) override;
    void GetExtents(const Transform& transform, Vector& minimum, Vector& maximum, bool force) override;
    double PickDistance(const CTView& view, CPoint point) override;
    void SetNetworkElements(const VXIPNetworkElementList& elements) override;
    Measurement* MakeMeasurementToPoint(const Vector& point) override;
    Measurement* NewMeasurement() override;
    VXIPMeasData* NewMeasData() override;
    // The heads, in inches, to the interface program.
    void SendNetworkElements() override;
    // The interface program took the last projection list: every instrument's measurement painter hears
    // that this projector answered.
    void OnProjectorPacket(const VXIPProjector& packet) override;
    // A projector has no watch windows and no uncertainties.
    void UpdateWatchWindows() override {}
    void EditUncertaintyParameters() override {}
    // A projector observes no point.
    int RayToTarget(const MeasurementIndex&, Ray&) override { return 0; }
    int PointAtTarget(const MeasurementIndex&, Vector&) override { return 0; }
    void UpdateModelPose() override;
    bool ScaleLengths(double factor) override;

    // Reserved slots of the projector: both answer 0.
    virtual int ReservedProjectorQuery(int, int) { return 0; }
    virtual int ReservedProjectorCommand(int, int) { return 0; }
    // Sends the items for drawing: the points of the polylines are turned from job units into inches in
    // place (the caller's items change; texts keep their job-unit placement). 0, sending nothing and
    // changing nothing, while the interface program is not connected; 0 also when the packet could not go.
    virtual int SendProjectionList(BKWObArray<ProjectorCommandItem>& items);
    // Sends items already in inches (a list another projector was sent); 0 as above.
    int SendConvertedProjectionList(const BKWObArray<ProjectorCommandItem>& items);
    // Sends the tools to align with, points already in inches; 0, sending nothing, while the interface
    // program is not connected or when the packet could not go.
    virtual int SendProjectorCalibration(const BKWObArray<ProjectorToolCal>& tools);

    const VXIPNetworkElementList& GetHeads() const { return m_heads; }

private:
    void PlaceModelAt(const Transform& pose);

    VXIPNetworkElementList m_heads;
};
