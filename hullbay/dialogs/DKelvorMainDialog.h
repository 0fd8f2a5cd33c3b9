#pragma once
// "Tarnhold": the bucket module's modeless main window. The operator picks one bucket file; every
// bucket file of its folder is read into the module's bay and shown as a row. A right click on a
// row's cut frame, clouds, surfaces or output frame starts that pick in the view; the check boxes
// choose the buckets that "Analyze" crunches. Row index and bucket index are the same.
#include "olmarek/BKWObArray.h"
#include "olmarek/ui/FancyList.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <memory>

class CTDoc;
class DKelvorMainDialog;
class KelvorModuleWrapper;
class ModelessDialogTracker;
class SKRV_Bucket;

// One row of the bucket list.
class BucketData : public CObject
{
public:
    BucketData() = default;
    explicit BucketData(const SKRV_Bucket& bucket);

    // The names in order, ", " between them.
    CString GetCloudNamesText() const;
    CString GetSurfaceNamesText() const;

    CString label;
    CString bayName;
    int use = 1;
    CString configurationFile;
    CString cutFrame;
    CString outputFrame;
    CStringArray cloudNames;
    CStringArray surfaceNames;
};

class BucketList : public FancyList
{
public:
    explicit BucketList(DKelvorMainDialog* dialog) : m_pDialog(dialog) {}

    void OnCheckChange(int item, BOOL checked) override;
    void OnLabelEdited(int item, const CString& text) override;
    void OnRClick(CPoint screenPoint, int item, int column) override;
    // Rows not in use are greyed; every row is on white.
    int GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background, CFont*& font) override;

private:
    DKelvorMainDialog* m_pDialog;
};

class DKelvorMainDialog : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_KELVOR_MAIN;
    static constexpr COLORREF kUnusedText = RGB(190, 190, 190);
    static constexpr COLORREF kBackground = RGB(255, 255, 255);

    DKelvorMainDialog(CTDoc* document, KelvorModuleWrapper* module, ModelessDialogTracker* tracker);
    ~DKelvorMainDialog() override;

    void OnBrowseFolder();
    // Crunches every row in use, then ends the dialog.
    void OnAnalyze();
    // Reads every bucket file of the chosen file's folder; the folder with "\" at its end, or empty.
    CString ChooseBayFolder();
    void OnListRightClick(int item, int column);

    void SetRowCutFrame(int row, const CString& text);
    void SetRowOutputFrame(int row, const CString& text);
    void SetRowClouds(int row, const CStringArray& names);
    void SetRowSurfaces(int row, const CStringArray& names);
    void SetRowUse(int row, int use);
    void SetRowLabel(int row, const CString& text);
    void RefreshList();

    int GetRowCount() const { return int(m_rows.GetSize()); }
    // Null beyond the last row.
    BucketData* GetRow(int row) const;
    BucketList& GetList() { return *m_list; }

    CString m_strFolder;

protected:
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    void SetupColumns();

    CTDoc* m_pDocument;
    KelvorModuleWrapper* m_pModule;
    BKWObArray<BucketData> m_rows;
    std::unique_ptr<BucketList> m_list;
};

// "Plane Filter Parameters": the three filter values of one bucket layer.
class DKelvorLAFParams : public CDialog
{
public:
    static constexpr UINT IDD = IDD_KELVOR_LAF_PARAMS;

    explicit DKelvorLAFParams(const CString& name, CWnd* parent = nullptr);

    CString m_strName;
    double m_dDistanceIncrement = 0.0;
    double m_dFilterHeight = 0.0;
    double m_dSearchCubeSize = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
};
