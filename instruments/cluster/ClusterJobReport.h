#pragma once
// The laser tracker job report of a cluster session as the bar runs it. The report window lives with
// the program's other report windows and registers how it is run.
class ClusterFile;
class CTDoc;
class CWnd;

struct ClusterJobReport {
    // Final (save mode, with the session's temperatures) or draft.
    bool saveMode = false;
    double startTemperature = 0;
    double endTemperature = 0;

    using Runner = bool (*)(const ClusterJobReport& report, ClusterFile& cluster, CTDoc& document, CWnd* parent);
    static void RegisterRunner(Runner runner);
    // Shows the report modally; true when the operator chose "Return to Measurements". Without a
    // registered report window nothing is shown and the answer is false.
    bool Show(ClusterFile& cluster, CTDoc& document, CWnd* parent) const;
};
