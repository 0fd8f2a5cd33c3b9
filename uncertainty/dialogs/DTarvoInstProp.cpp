/*
 * Lays out and runs two property dialogs that share one row of freedom checks, one for point
 * groups and one for job instruments. Both use the same control IDs for that row, so one helper
 * places the checks and another exchanges them. Values travel between controls and public members
 * only; the caller moves them to and from the network. The exception is the component uncertainty
 * button, which works directly on the instrument.
 */
#include "uncertainty/dialogs/DTarvoInstProp.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"
#include "uncertainty/network/TarvoInstrumentVX.h"

namespace
{
// The freedom checks of both dialogs, from the given top.
platform::DialogTemplate& AddFreedoms(platform::DialogTemplate& dialog, int top)
{
    // Positions are relative to top, so each dialog can place the row where it has room: a top of
    // 60 puts the frame at 60 to 90 and the checks at 72 to 82, while 145 gives 145 to 175 and 157
    // to 167.
    return dialog.Group("Degrees of Freedom (only applies if Moving)", -1, CRect(7, top, 263, top + 30))
        .Check(IDC_TARVO_FREE_X, "X", 0, CRect(12, top + 12, 40, top + 22))
        .Check(IDC_TARVO_FREE_Y, "Y", 0, CRect(45, top + 12, 73, top + 22))
        .Check(IDC_TARVO_FREE_Z, "Z", 0, CRect(78, top + 12, 106, top + 22))
        .Check(IDC_TARVO_FREE_RX, "Rx", 0, CRect(111, top + 12, 139, top + 22))
        .Check(IDC_TARVO_FREE_RY, "Ry", 0, CRect(144, top + 12, 172, top + 22))
        .Check(IDC_TARVO_FREE_RZ, "Rz", 0, CRect(177, top + 12, 205, top + 22))
        .EndGroup();
}

platform::DialogTemplate NomTemplate()
{
    // A named object is needed because AddFreedoms takes a non-const reference. The row is added
    // between the fields and the buttons, so it also comes there in the tab order.
    platform::DialogTemplate dialog(DTarvoInstNomProp::IDD, "Point Group Properties", CRect(0, 0, 270, 130));
    dialog.Edit(IDC_TARVO_NAME, ES_READONLY, CRect(7, 7, 263, 19))
        .Check(IDC_TARVO_MOVING, "Moving", 0, CRect(7, 25, 80, 35))
        .Check(IDC_TARVO_FREE_SCALE, "Scale Free", 0, CRect(85, 25, 160, 35))
        .Static(-1, "Weight Factor:", 0, CRect(7, 43, 70, 53))
        .Edit(IDC_TARVO_WEIGHT, 0, CRect(75, 41, 140, 53));
    AddFreedoms(dialog, 60);
    dialog.DefButton(IDOK, "OK", 0, CRect(140, 110, 198, 124)).Button(IDCANCEL, "Cancel", 0, CRect(205, 110, 263, 124));
    return dialog;
}

platform::DialogTemplate VXTemplate()
{
    platform::DialogTemplate dialog(DTarvoInstVXProp::IDD, "Instrument Properties", CRect(0, 0, 270, 220));
    // WS_GROUP on the first radio opens the error function pair, and WS_GROUP on the first
    // component label closes it. Without these marks the radio positions read by DDX_Radio could
    // change.
    dialog.Edit(IDC_TARVO_NAME, ES_READONLY, CRect(7, 7, 263, 19))
        .Static(-1, "Weight Factor:", 0, CRect(7, 27, 70, 37))
        .Edit(IDC_TARVO_WEIGHT, 0, CRect(75, 25, 140, 37))
        .Check(IDC_TARVO_MOVING, "Moving", 0, CRect(150, 27, 200, 37))
        .Check(IDC_TARVO_FREE_SCALE, "Scale", 0, CRect(205, 27, 263, 37))
        .Group("Point Computation Error Function", -1, CRect(7, 44, 263, 140))
        .Radio(IDC_TARVO_WORKING_FRAME_ERRORS, "Cartesian XYZ of working frame", WS_GROUP, CRect(12, 56, 258, 66))
        .Radio(IDC_TARVO_COMPONENT_ERRORS, "Instrument Components", 0, CRect(12, 69, 258, 79))
        .Group("Additional Component Weighting", -1, CRect(12, 82, 258, 136))
        .Static(IDC_TARVO_COMPONENT_LABEL1, "Component 1 (Aximuth):", WS_GROUP, CRect(17, 94, 140, 104))
        .Edit(IDC_TARVO_COMPONENT_WEIGHT1, 0, CRect(145, 92, 210, 104))
        .Static(IDC_TARVO_COMPONENT_LABEL2, "Component 2 (Elevation):", 0, CRect(17, 107, 140, 117))
        .Edit(IDC_TARVO_COMPONENT_WEIGHT2, 0, CRect(145, 105, 210, 117))
        .Static(IDC_TARVO_COMPONENT_LABEL3, "Component 3 (Distance):", 0, CRect(17, 120, 140, 130))
        .Edit(IDC_TARVO_COMPONENT_WEIGHT3, 0, CRect(145, 118, 210, 130))
        .EndGroup()
        .EndGroup();
    AddFreedoms(dialog, 145);
    dialog.Button(IDC_TARVO_COMPONENT_UNCERTAINTY, "Component Uncertainty", 0, CRect(7, 200, 110, 214))
        .DefButton(IDOK, "OK", 0, CRect(140, 200, 198, 214))
        .Button(IDCANCEL, "Cancel", 0, CRect(205, 200, 263, 214));
    return dialog;
}

// These objects register the two templates during static initialization, under the IDDs that the
// dialog constructors pass to CDialog.
const platform::DialogRegistration nomPropDialog([] { return NomTemplate(); });
const platform::DialogRegistration vxPropDialog([] { return VXTemplate(); });

// Serves both dialogs because AddFreedoms gives them the same check IDs. A new freedom has to be
// added in both helpers and in the members of both classes.
void ExchangeFreedoms(CDataExchange* dx, int& x, int& y, int& z, int& rx, int& ry, int& rz)
{
    DDX_Check(dx, IDC_TARVO_FREE_X, x);
    DDX_Check(dx, IDC_TARVO_FREE_Y, y);
    DDX_Check(dx, IDC_TARVO_FREE_Z, z);
    DDX_Check(dx, IDC_TARVO_FREE_RX, rx);
    DDX_Check(dx, IDC_TARVO_FREE_RY, ry);
    DDX_Check(dx, IDC_TARVO_FREE_RZ, rz);
}
} // namespace

// Runs in both directions: members to controls when the dialog opens, controls to members on OK.
// The name field is read-only, so the name comes back as it went in. After Cancel the members keep
// what the caller filled in.
void DTarvoInstNomProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextString(dx, IDC_TARVO_NAME, m_name);
    DDX_Check(dx, IDC_TARVO_MOVING, m_moving);
    DDX_Check(dx, IDC_TARVO_FREE_SCALE, m_scaleFree);
    DDX_TextDouble(dx, IDC_TARVO_WEIGHT, m_weightFactor);
    ExchangeFreedoms(dx, m_x, m_y, m_z, m_rx, m_ry, m_rz);
}

BOOL DTarvoInstNomProp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

// The dialog holds a reference to the instrument, which must therefore outlive it.
DTarvoInstVXProp::DTarvoInstVXProp(TarvoInstrumentVX& instrument, CWnd* parent)
    : CDialog(IDD, parent), m_instrument(instrument)
{
    MapCommand(IDC_TARVO_COMPONENT_UNCERTAINTY, &DTarvoInstVXProp::OnComponentUncertainty);
}

void DTarvoInstVXProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextString(dx, IDC_TARVO_NAME, m_name);
    DDX_TextDouble(dx, IDC_TARVO_WEIGHT, m_weightFactor);
    DDX_Check(dx, IDC_TARVO_MOVING, m_moving);
    DDX_Check(dx, IDC_TARVO_FREE_SCALE, m_scale);
    // Takes 0 for the working frame and 1 for the instrument components, by radio position. The
    // member's initial -1 selects neither radio, so the caller has to set it for a choice to show.
    DDX_Radio(dx, IDC_TARVO_WORKING_FRAME_ERRORS, m_errorFunction);
    // The array index is the component number less one: the field for component 2 fills
    // m_componentWeights[1].
    DDX_TextDouble(dx, IDC_TARVO_COMPONENT_WEIGHT1, m_componentWeights[0]);
    DDX_TextDouble(dx, IDC_TARVO_COMPONENT_WEIGHT2, m_componentWeights[1]);
    DDX_TextDouble(dx, IDC_TARVO_COMPONENT_WEIGHT3, m_componentWeights[2]);
    ExchangeFreedoms(dx, m_x, m_y, m_z, m_rx, m_ry, m_rz);
}

BOOL DTarvoInstVXProp::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The template's labels name azimuth, elevation and distance; for an XYZ device the same three
    // weights belong to its X, Y and Z axes. The labels are replaced before Translate runs over
    // the dialog.
    if (m_instrument.IsXYZDevice()) {
        SetDlgItemText(IDC_TARVO_COMPONENT_LABEL1, "Component 1 (Inst X)");
        SetDlgItemText(IDC_TARVO_COMPONENT_LABEL2, "Component 2 (Inst Y)");
        SetDlgItemText(IDC_TARVO_COMPONENT_LABEL3, "Component 3 (Inst Z)");
    }
    BKWLang.Translate(this);
    return TRUE;
}

// Goes straight to the instrument, so whatever is edited there does not pass through the members
// that the caller copies back on OK.
void DTarvoInstVXProp::OnComponentUncertainty()
{
    m_instrument.EditComponentUncertainty();
}
