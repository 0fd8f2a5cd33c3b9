#pragma once
// "Import Measurements with Uncertainty": the instrument that takes measurements read with
// uncertainties, a new one or an XYZ instrument of the collection.
#include "platform/ui/CDialog.h"

class Collection;

class DImportUxyzOptions : public CDialog
{
public:
    static constexpr UINT IDD = 369;
    static constexpr int IDC_INSTRUMENTS = 4587;

    explicit DImportUxyzOptions(Collection* collection, CWnd* parent = nullptr);

    // 0: a new instrument; n > 0: the collection's instrument n - 1.
    int m_nSelection = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    Collection* m_pCollection;
};
