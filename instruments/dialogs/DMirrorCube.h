#pragma once
// "Mirror Cube Coordinate Frame": the cube's orientation from the shots of two instruments that
// autocollimate on two of its faces. The operator chooses the faces, the shots of each instrument
// and how the angular error is shared between the two axes; "Create Frame!" ends with OK.
#include "instruments/MeasurementRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CComboBox;
class CListBox;
class CTDoc;
class Instrument;

class DMirrorCube : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MIRROR_CUBE;

    explicit DMirrorCube(CWnd* parent = nullptr);

    CTDoc* m_pDoc = nullptr;
    // The shots of each instrument on the cube's point (set by the caller); the instrument is that of
    // the list's first reference.
    BKWObArray<MeasurementRef> m_shots1;
    BKWObArray<MeasurementRef> m_shots2;
    // The cube's axes (rotation) with a zero translation.
    Transform m_orientation;
    double m_cubeFaceAngle = 90.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;

private:
    // Recomputes the orientation and the texts; false (orientation kept) when the faces or the
    // shots give none.
    bool ComputeFrame();
    void OnCompute() { ComputeFrame(); }
    void FillShots(UINT listId, BKWObArray<MeasurementRef>& shots);
    Instrument* InstrumentOf(const BKWObArray<MeasurementRef>& shots) const;
    // The mean ray direction of the list's selected shots; false when none gives a ray.
    bool MeanSight(UINT listId, const BKWObArray<MeasurementRef>& shots, Vector& mean) const;
    CComboBox& Combo(UINT id);
    CListBox& List(UINT id);
};
