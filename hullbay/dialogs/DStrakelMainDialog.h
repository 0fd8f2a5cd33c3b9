#pragma once
// "Strakel": the bay configuration file and the available-materials file of a hull-bay run, a preview
// of the sheets, the parameters, and the removal of earlier results. "Analyze" ends it with 0; the
// paths change only through their choosers (an empty bay file asks for a single cut).
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;
class StrakelModuleWrapper;

class DStrakelMainDialog : public CDialog
{
public:
    static constexpr UINT IDD = IDD_STRAKEL_MAIN;

    DStrakelMainDialog(CTDoc* document, StrakelModuleWrapper* wrapper, CWnd* parent = nullptr);

    void OnBrowseBayFile();
    void OnBrowseMaterialsFile();
    void OnPreviewMaterials();
    void OnSettings();
    // Removes every collection whose name holds "Strakel" (the job's last collection stays).
    void OnDeleteAllLayers();
    void OnAnalyze() { EndDialog(0); }

    CString m_strConfigurationPath;
    CString m_strMaterialsPath;

protected:
    BOOL OnInitDialog() override;

private:
    CTDoc* m_pDocument;
    StrakelModuleWrapper* m_pWrapper;
};
