/*
 * Builds and runs the option dialogs of the three chart kinds, which edit a live options object
 * while its chart can be redrawn. Values travel from the options by Load into dialog members, by
 * DoDataExchange to the controls, and back through UpdateData and Store. A copy taken at
 * construction lets Cancel undo everything, including changes already applied. Derived dialogs
 * extend Load, Store and DoDataExchange by calling the base first, and a field needs its line in
 * all three.
 */
#include "reports/charts/DWiggleOptions.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/Wiggle.h"
#include "reports/charts/WiggleOpt.h"

namespace
{
// Adds to the template passed in and returns that same one, so a caller can go on chaining its own
// controls.
platform::DialogTemplate& OptionsNameAndTitles(platform::DialogTemplate& dialog)
{
    return dialog.Static(-1, "Options Set Name:")
        .Edit(IDC_WIGGLE_NAME)
        .Group("Titles")
        .Edit(IDC_WIGGLE_TITLE)
        .Edit(IDC_WIGGLE_SUBTITLE)
        .EndGroup();
}

platform::DialogTemplate& OptionsButtons(platform::DialogTemplate& dialog)
{
    return dialog.DefButton(IDOK, "OK").Button(IDCANCEL, "Cancel").Button(IDC_WIGGLE_APPLY, "Apply");
}

platform::DialogTemplate IndividualXTemplate()
{
    platform::DialogTemplate dialog(DWiggleOptIXMR::IDD, "Individual X - Moving Range Chart Options",
                                    CRect(0, 0, 260, 220));
    // The returned reference carries on the chain, so the shared name and title fields come before
    // the kind's own controls.
    OptionsNameAndTitles(dialog)
        .Check(IDC_WIGGLE_RAINBOW, "Rainbow Coloring")
        .Group("Control Limits")
        .Check(IDC_WIGGLE_SHOW_LIMITS, "Show")
        .Static(-1, "Ordinate:")
        .Edit(IDC_WIGGLE_ORDINATE)
        .EndGroup()
        .Group("Specification Limits")
        .Check(IDC_WIGGLE_HIGH_ON, "High")
        .Edit(IDC_WIGGLE_HIGH)
        .Check(IDC_WIGGLE_LOW_ON, "Low")
        .Edit(IDC_WIGGLE_LOW)
        .EndGroup();
    return OptionsButtons(dialog);
}

platform::DialogTemplate BullseyeTemplate()
{
    platform::DialogTemplate dialog(DWiggleOptBullseye::IDD, "Bullseye Chart Options", CRect(0, 0, 260, 300));
    OptionsNameAndTitles(dialog)
        .Group("Axis Labels")
        .Static(-1, "X:")
        .Edit(IDC_WIGGLE_X_LABEL)
        .Static(-1, "Y:")
        .Edit(IDC_WIGGLE_Y_LABEL)
        .EndGroup()
        .Check(IDC_WIGGLE_RAINBOW, "Rainbow Coloring")
        .Group("Origin")
        .Check(IDC_WIGGLE_MANUAL_ORIGIN, "Manual:")
        .Static(-1, "X:")
        .Edit(IDC_WIGGLE_ORIGIN_X)
        .Static(-1, "Y:")
        .Edit(IDC_WIGGLE_ORIGIN_Y)
        .EndGroup()
        .Group("Scale")
        .Check(IDC_WIGGLE_MANUAL_SCALE, "Manual:")
        .Static(-1, "Radius:")
        .Edit(IDC_WIGGLE_RADIUS)
        .EndGroup()
        .Group("Bullseye 1")
        .Check(IDC_WIGGLE_RING1_ON, "Show")
        .Static(-1, "Radius:")
        .Edit(IDC_WIGGLE_RING1)
        .EndGroup()
        .Group("Bullseye 2")
        .Check(IDC_WIGGLE_RING2_ON, "Show")
        .Static(-1, "Radius:")
        .Edit(IDC_WIGGLE_RING2)
        .EndGroup();
    return OptionsButtons(dialog);
}

platform::DialogTemplate RunTemplate()
{
    platform::DialogTemplate dialog(DWiggleOptRun::IDD, "Run Chart Options", CRect(0, 0, 260, 120));
    OptionsNameAndTitles(dialog);
    return OptionsButtons(dialog);
}

const platform::DialogRegistration individualXOptionsDialog([] { return IndividualXTemplate(); });
const platform::DialogRegistration bullseyeOptionsDialog([] { return BullseyeTemplate(); });
const platform::DialogRegistration runOptionsDialog([] { return RunTemplate(); });

template <class Dialog, class Options> void RunOptionsDialog(Options& options, Wiggle& item)
{
    Dialog dialog(options, item);
    DlgFontCode::PreModalWithFont(&dialog, Dialog::IDD);
    // The result is not needed: by the time this returns, the dialog has stored or restored the
    // options and redrawn the chart.
    dialog.DoModal();
}
} // namespace

// Each kind opens the dialog written for its own type, which matters to the bullseye dialog
// because its Restore casts the backup to that type.
void WiggleOptIndivXMovingR::EditOptions(Wiggle& item)
{
    RunOptionsDialog<DWiggleOptIXMR>(*this, item);
}

void WiggleOptBullseye::EditOptions(Wiggle& item)
{
    RunOptionsDialog<DWiggleOptBullseye>(*this, item);
}

void WiggleOptRun::EditOptions(Wiggle& item)
{
    RunOptionsDialog<DWiggleOptRun>(*this, item);
}

// The backup is cloned before any editing, so it holds the options as they were when the dialog
// was created. The options and the item are held by reference and must outlive the dialog.
DWiggleOptions::DWiggleOptions(UINT templateId, WiggleOpt& options, Wiggle& item)
    : CDialog(templateId), m_item(item), m_options(options), m_backup(options.Clone())
{
    MapCommand(IDC_WIGGLE_APPLY, &DWiggleOptions::OnApply);
}

DWiggleOptions::~DWiggleOptions() = default;

BOOL DWiggleOptions::OnInitDialog()
{
    // Load must come first: the base initialisation fills the controls from the members, which
    // would otherwise still be unset.
    Load();
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DWiggleOptions::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_WIGGLE_NAME, m_name);
    DDX_Text(dx, IDC_WIGGLE_TITLE, m_title);
    DDX_Text(dx, IDC_WIGGLE_SUBTITLE, m_subtitle);
}

void DWiggleOptions::Load()
{
    m_name = m_options.name;
    m_title = m_options.title;
    m_subtitle = m_options.subtitle;
}

void DWiggleOptions::Store()
{
    m_options.name = m_name;
    m_options.title = m_title;
    m_options.subtitle = m_subtitle;
}

// Copies the values back into the same object, so other references to the options stay valid.
void DWiggleOptions::Restore()
{
    m_options.CopyFrom(*m_backup);
}

// Changes the live options but leaves the backup alone. If an ordinate of 3 is applied as 2 and
// the dialog is then cancelled, it returns to 3.
void DWiggleOptions::OnApply()
{
    // When a field cannot be read the options stay unchanged and the dialog stays open.
    if (!UpdateData(TRUE))
        return;
    Store();
    m_item.Redraw();
}

void DWiggleOptions::OnOK()
{
    // Checked before anything is stored, so a failed exchange neither closes the dialog nor leaves
    // options half written.
    if (!UpdateData(TRUE))
        return;
    Store();
    m_item.Redraw();
    CDialog::OnOK();
}

void DWiggleOptions::OnCancel()
{
    // Needed even if Apply was not used, as the dialog does not record whether it was. The redraw
    // after it brings the chart back in line.
    Restore();
    m_item.Redraw();
    CDialog::OnCancel();
}

void DWiggleOptIXMR::DoDataExchange(CDataExchange* dx)
{
    DWiggleOptions::DoDataExchange(dx);
    DDX_Check(dx, IDC_WIGGLE_RAINBOW, m_rainbow);
    DDX_Check(dx, IDC_WIGGLE_SHOW_LIMITS, m_showLimits);
    DDX_Text(dx, IDC_WIGGLE_ORDINATE, m_ordinate);
    DDX_Check(dx, IDC_WIGGLE_HIGH_ON, m_highOn);
    DDX_Text(dx, IDC_WIGGLE_HIGH, m_high);
    DDX_Check(dx, IDC_WIGGLE_LOW_ON, m_lowOn);
    DDX_Text(dx, IDC_WIGGLE_LOW, m_low);
}

// These fields are reached through the general options reference, so this dialog needs no typed
// one and uses the base Restore.
void DWiggleOptIXMR::Load()
{
    DWiggleOptions::Load();
    m_rainbow = m_options.rainbowColoring;
    m_showLimits = m_options.showControlLimits;
    m_ordinate = m_options.controlLimitOrdinate;
    m_highOn = m_options.highLimitOn;
    m_high = m_options.highLimit;
    m_lowOn = m_options.lowLimitOn;
    m_low = m_options.lowLimit;
}

void DWiggleOptIXMR::Store()
{
    DWiggleOptions::Store();
    m_options.rainbowColoring = m_rainbow;
    m_options.showControlLimits = m_showLimits;
    m_options.controlLimitOrdinate = m_ordinate;
    m_options.highLimitOn = m_highOn;
    m_options.highLimit = m_high;
    m_options.lowLimitOn = m_lowOn;
    m_options.lowLimit = m_low;
}

// Keeps a second, typed reference to the same object, because the base sees it only as WiggleOpt;
// writes through either reach the same options.
DWiggleOptBullseye::DWiggleOptBullseye(WiggleOptBullseye& options, Wiggle& item)
    : DWiggleOptions(IDD, options, item), m_bullseye(options)
{
}

void DWiggleOptBullseye::DoDataExchange(CDataExchange* dx)
{
    DWiggleOptions::DoDataExchange(dx);
    DDX_Text(dx, IDC_WIGGLE_X_LABEL, m_xLabel);
    DDX_Text(dx, IDC_WIGGLE_Y_LABEL, m_yLabel);
    DDX_Check(dx, IDC_WIGGLE_RAINBOW, m_rainbow);
    DDX_Check(dx, IDC_WIGGLE_MANUAL_ORIGIN, m_manualOrigin);
    DDX_Text(dx, IDC_WIGGLE_ORIGIN_X, m_originX);
    DDX_Text(dx, IDC_WIGGLE_ORIGIN_Y, m_originY);
    DDX_Check(dx, IDC_WIGGLE_MANUAL_SCALE, m_manualScale);
    DDX_Text(dx, IDC_WIGGLE_RADIUS, m_radius);
    DDX_Check(dx, IDC_WIGGLE_RING1_ON, m_ring1On);
    DDX_Text(dx, IDC_WIGGLE_RING1, m_ring1);
    DDX_Check(dx, IDC_WIGGLE_RING2_ON, m_ring2On);
    DDX_Text(dx, IDC_WIGGLE_RING2, m_ring2);
}

void DWiggleOptBullseye::Load()
{
    DWiggleOptions::Load();
    m_xLabel = m_bullseye.xAxisLabel;
    m_yLabel = m_bullseye.yAxisLabel;
    m_rainbow = m_bullseye.rainbowColoring;
    m_manualOrigin = m_bullseye.manualOrigin;
    m_originX = m_bullseye.origin.x;
    m_originY = m_bullseye.origin.y;
    m_manualScale = m_bullseye.manualScale;
    m_radius = m_bullseye.scaleRadius;
    // The two rings share the limit fields of the options: ring 1 is the low limit and ring 2 the
    // high one. Store must keep the same pairing, or the rings would swap on each OK.
    m_ring1On = m_bullseye.lowLimitOn;
    m_ring1 = m_bullseye.lowLimit;
    m_ring2On = m_bullseye.highLimitOn;
    m_ring2 = m_bullseye.highLimit;
}

void DWiggleOptBullseye::Store()
{
    DWiggleOptions::Store();
    m_bullseye.xAxisLabel = m_xLabel;
    m_bullseye.yAxisLabel = m_yLabel;
    m_bullseye.rainbowColoring = m_rainbow;
    m_bullseye.manualOrigin = m_manualOrigin;
    // The two edited coordinates are put back together as one vector, the reverse of the split in
    // Load.
    m_bullseye.origin = Vector2D(m_originX, m_originY);
    m_bullseye.manualScale = m_manualScale;
    m_bullseye.scaleRadius = m_radius;
    m_bullseye.lowLimitOn = m_ring1On;
    m_bullseye.lowLimit = m_ring1;
    m_bullseye.highLimitOn = m_ring2On;
    m_bullseye.highLimit = m_ring2;
}

void DWiggleOptBullseye::Restore()
{
    // Copies as the bullseye type, through the typed reference. The cast is unchecked and relies
    // on Clone having returned a WiggleOptBullseye for the options given to the constructor.
    m_bullseye.CopyFrom(static_cast<const WiggleOptBullseye&>(*m_backup));
}
