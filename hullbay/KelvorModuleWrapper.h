#pragma once
// The bucket module of a job (its texts say Tarnhold): the bay of buckets read by its main dialog, the
// picks that give a bucket its cut frame, output frame, clouds and surfaces, and the crunch that traces
// every layer of a bucket and writes the layer point files. Not stored with the job.
// A run: "Tarnhold Analysis" -> main dialog -> bucket files of a folder -> right clicks start the picks
// -> "Analyze" crunches every bucket in use.
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <memory>

class CArchive;
class CTDoc;
class DKelvorMainDialog;
class SKRV_Bay;

class KelvorModuleWrapper : public CObject
{
    DECLARE_DYNCREATE(KelvorModuleWrapper)
public:
    // Without a document the active one is taken, and value 1 starts at 0.25.
    explicit KelvorModuleWrapper(CTDoc* document = nullptr);
    KelvorModuleWrapper(const KelvorModuleWrapper&) = delete;
    KelvorModuleWrapper& operator=(const KelvorModuleWrapper&) = delete;
    ~KelvorModuleWrapper() override;

    // The menu command: empties the bay and opens a new main dialog; while a crunch runs it only
    // beeps, since the crunch works on the bay.
    void OpenMainDialog();
    // The picks of a bucket's row, each in the current view (nothing without one, and only a beep
    // while a crunch runs on the buckets' picks).
    void SelectCutFrame(const CString& label, int bucket);
    void SelectClouds(const CString& label, int bucket);
    void SelectSurfaces(const CString& label, int bucket);
    void SelectOutputFrame(const CString& label, int bucket);
    // The end of a pick: the picked frames, clouds and surfaces go to the current bucket.
    void OnSelectionDone();
    // Traces every layer of the bucket and writes its point files; false when a file cannot be
    // written or read back, or the filter stops.
    bool CrunchBucket(int bucket);
    static bool EnsureFolder(CString& folder);

    // Version byte 0; read in the same order without testing the version.
    void Serialize(CArchive& ar) override;

    CTDoc* GetDocument() const { return m_pDocument; }
    SKRV_Bay& GetBay() const { return *m_pBay; }
    ModelessDialogTracker& GetDialogTracker() { return m_dialogTracker; }
    // The open main dialog, or null.
    DKelvorMainDialog* GetMainDialog() const;
    int GetCurrentBucket() const { return m_nCurrentBucket; }
    bool IsCrunching() const { return m_bCrunching; }
    bool IsFramePickCutFrame() const { return m_bFramePickIsCutFrame; }

private:
    // A pick starts only in a view and not while a crunch reads the buckets' picks.
    bool MayPick() const;
    void BeginPick(int mode, const char* prompt, const CString& label, int bucket);

    CTDoc* m_pDocument;
    ModelessDialogTracker m_dialogTracker;
    std::unique_ptr<SKRV_Bay> m_pBay;

public:
    CString m_strFolder;

private:
    int m_nCurrentBucket = 0;
    bool m_bFramePickIsCutFrame = true;

public:
    double m_dValue1 = 0.4;
    double m_dValue2 = 0.1;
    double m_dValue3 = 4.0;
    double m_dSpatialMultiplier = 0.25;
    bool m_bFlag = false;
    double m_dValue4 = 45.0;

private:
    bool m_bCrunching = false;
};
