#pragma once
// The bridge's instrument object: the interface program's names for the next measurement, the mode, the
// address of the computer that runs the surveying software, and the handlers of the main program's
// packets, which act on the main dialog while it exists.
#include "olmarek/inst/VXInstBase.h"
#include "surveylink/IPAddressField.h"

class CSurveylinkDlg;

class Surveylink : public VXInstBase
{
    DECLARE_SERIAL(Surveylink)
public:
    static constexpr BYTE kVersion = 1;

    Surveylink();

    // Program, data and persistence folders.
    void FindDirectories();
    // The base record, version byte, collection, group and target names, and (version 1) the address.
    void Serialize(CArchive& ar) override;

    bool LogOn() override;
    // Tries the command line's address (or the operator's pick) until connected or given up; on
    // failure the loop's quit is posted.
    bool ConnectToMainProgram() override;
    // "updates" or "measurement".
    bool SetMeasurementMode(const CString& mode) override;
    // "Measure 3D", "Measure 6D", or the name of a frame to listen to.
    bool ExecuteCommand(const CString& command) override;
    void OnVXIPGroupTarget(VXIPGroupTarget& packet) override;
    // A press stops what runs, starts the stream or measures, and is answered; a release only stops.
    void OnVXIPHitMeasureButton(VXIPHitMeasureButton& packet) override;
    void OnVXIPSignOn(VXIPSignOn& packet) override;

    // The main dialog while it exists.
    static CSurveylinkDlg* MainDialog();

    CString collectionName;
    CString groupName = "Main";
    CString targetName = "p1";
    bool streamMode = false;
    IPAddressField diderireAddress{127, 0, 0, 1};
};
