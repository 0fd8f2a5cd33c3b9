#pragma once
// A chooser of one name from a list: the embedded plans or embedded files of the job, the ODBC data
// sources, or the tables of a database. OK with a name chosen answers IDOK; the chosen name is read
// back from m_chosen.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DNameChooser : public CDialog
{
public:
    // idd: IDD_EMBEDDED_MP_CHOOSER, IDD_EMBEDDED_FILE_CHOOSER, IDD_ODBC_DATA_SOURCES or IDD_TABLE_CHOOSER.
    DNameChooser(UINT idd, const CStringArray& names, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_heading; // shown above the list
    CString m_chosen;

private:
    CStringArray m_names;
};

// The table chooser: the tables of the named database.
class DTableChooser : public DNameChooser
{
public:
    DTableChooser(const CString& databaseName, const CStringArray& tables, CWnd* parent = nullptr);
};
