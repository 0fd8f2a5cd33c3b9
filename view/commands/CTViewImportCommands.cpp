// File > Import commands that the view carries out itself: 1-D data from a comma-separated file.
#include <cstdio>
#include <memory>

#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "objects/OneD.h"
#include "objects/OneDItem.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/core/CStdioFile.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/commands/DOneDImport.h"

void CTView::MapImportCommands()
{
    MapCommand(ID_FILE_IMPORT_ONE_D_DATA, &CTView::OnImportOneDData);
}

// Each line gives one item when it has both the label's and the value's column; a value that does
// not read as a number stays 0. The data set is in the job before the first line is read.
void CTView::OnImportOneDData()
{
    CTDoc* document = GetDocument();
    if (!document)
        return;
    RecordLastCommand(TRUE);
    CFileDialog chooser(TRUE, "csv", "*.csv", OFN_ENABLESIZING, "Data File (*.csv)|*.csv|All Files (*.*)|*.*||");
    if (chooser.DoModal() != IDOK)
        return;
    DOneDImport options;
    options.m_strPath = chooser.GetPathName();
    if (!DlgFontCode::PreModalWithFont(&options, DOneDImport::IDD) || options.DoModal() != IDOK)
        return;
    CStdioFile file;
    if (!file.Open(options.m_strPath, CFile::modeRead | CFile::typeText)) {
        AfxMessageBox(BKWLang.Get("Could not open file."));
        return;
    }
    Collection* active = document->GetDatabase().GetActiveCollection();
    if (!active)
        return;
    auto made = std::make_unique<OneD>();
    made->SetName(options.m_strName);
    OneD& data = *made;
    active->GetOneDs().Add(made.release());

    int count = 0;
    bool first = true;
    CString line;
    while (file.ReadString(line)) {
        if (first && options.m_bSkipFirstLine) {
            first = false;
            continue;
        }
        first = false;
        CString label;
        CString value;
        if (!StringHelper::GetCSVItem(line, options.m_nLabelColumn, label) ||
            !StringHelper::GetCSVItem(line, options.m_nDataColumn, value))
            continue;
        auto item = std::make_unique<OneDItem>();
        item->m_name = label;
        if (std::sscanf(value.GetString(), "%lf", &item->m_value) != 1)
            item->m_value = 0.0;
        data.GetItems().Add(item.release());
        ++count;
    }
    file.Close();
    document->UpdateTreeAndView();
    CString report;
    report.Format("%s %d %s", BKWLang.Get("Imported").GetString(), count, BKWLang.Get("values.").GetString());
    AfxMessageBox(report);
}
