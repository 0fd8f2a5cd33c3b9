// The property dialogs of the network's instruments and points.
#include "instruments/Instrument.h"
#include "olmarek/ui/DlgFontCode.h"
#include "uncertainty/dialogs/DTarvoInstProp.h"
#include "uncertainty/dialogs/DTarvoPointProp.h"
#include "uncertainty/network/Tarvo.h"
#include "uncertainty/network/TarvoInstrumentNom.h"
#include "uncertainty/network/TarvoInstrumentVX.h"

namespace
{

// Works for both instrument dialogs because it needs nothing but the six member names m_x to m_rz.
// It has to run before DoModal, which shows the values it finds in the dialog.
template <class Dialog> void CopyFreedomsIn(const Mobility& mobility, Dialog& dialog)
{
    dialog.m_x = mobility.x;
    dialog.m_y = mobility.y;
    dialog.m_z = mobility.z;
    dialog.m_rx = mobility.rx;
    dialog.m_ry = mobility.ry;
    dialog.m_rz = mobility.rz;
}

// Reduces each check value to exactly 0 or 1 before it is stored as a BYTE, so a dialog value of 2
// becomes 1. Both callers reach it only after OK.
template <class Dialog> void CopyFreedomsOut(const Dialog& dialog, Mobility& mobility)
{
    mobility.x = BYTE(dialog.m_x != 0);
    mobility.y = BYTE(dialog.m_y != 0);
    mobility.z = BYTE(dialog.m_z != 0);
    mobility.rx = BYTE(dialog.m_rx != 0);
    mobility.ry = BYTE(dialog.m_ry != 0);
    mobility.rz = BYTE(dialog.m_rz != 0);
}

} // namespace

// The dialog works on copies, and nothing goes back to the instrument or its mobility unless it
// closes with IDOK. The label is handed over for display and is not read back.
void TarvoInstrumentNom::EditProperties()
{
    DTarvoInstNomProp dialog;
    dialog.m_name = GetLabel();
    dialog.m_moving = moving ? 1 : 0;
    dialog.m_scaleFree = mobility->scale;
    dialog.m_weightFactor = weightFactor;
    CopyFreedomsIn(*mobility, dialog);
    DlgFontCode::PreModalWithFont(&dialog, DTarvoInstNomProp::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    moving = dialog.m_moving ? 1 : 0;
    mobility->scale = BYTE(dialog.m_scaleFree != 0);
    weightFactor = dialog.m_weightFactor;
    CopyFreedomsOut(dialog, *mobility);
}

// Same copy, show and write-back order as for the nominal instrument, with the three component
// factors and the choice of error function added.
void TarvoInstrumentVX::EditProperties()
{
    DTarvoInstVXProp dialog(*this);
    dialog.m_name = GetLabel();
    dialog.m_weightFactor = weightFactor;
    dialog.m_moving = moving ? 1 : 0;
    dialog.m_scale = mobility->scale;
    dialog.m_errorFunction = useInstrumentComponents ? 1 : 0;
    for (int k = 0; k < 3; ++k)
        dialog.m_componentWeights[k] = componentFactors[k];
    CopyFreedomsIn(*mobility, dialog);
    DlgFontCode::PreModalWithFont(&dialog, DTarvoInstVXProp::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    weightFactor = dialog.m_weightFactor;
    moving = dialog.m_moving ? 1 : 0;
    mobility->scale = BYTE(dialog.m_scale != 0);
    // Only choice 1 turns the instrument components on. Any other value gives 0, whereas the flags
    // above accept every nonzero value.
    useInstrumentComponents = dialog.m_errorFunction == 1 ? 1 : 0;
    for (int k = 0; k < 3; ++k)
        componentFactors[k] = dialog.m_componentWeights[k];
    CopyFreedomsOut(dialog, *mobility);
}

// The edited parameters belong to the job instrument, not to this network entry. The network's
// average sigma is computed again whatever the outcome of the edit, as no result is checked.
void TarvoInstrumentVX::EditComponentUncertainty()
{
    instrument->EditUncertaintyParameters();
    network->ComputeAverageSigma();
}

// Only the weight is written back. A weight of 0 makes the point's residuals count as zero in the
// network solve and keeps the point out of a composite group.
void TarvoPoint::EditProperties()
{
    DTarvoPointProp dialog(*this);
    dialog.m_name = name;
    dialog.m_weight = weight;
    DlgFontCode::PreModalWithFont(&dialog, DTarvoPointProp::IDD);
    if (dialog.DoModal() == IDOK)
        weight = dialog.m_weight;
}
