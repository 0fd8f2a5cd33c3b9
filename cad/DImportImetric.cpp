#include "cad/DImportImetric.h"

#include "cad/ImportLines.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <vector>

namespace
{
const platform::DialogRegistration imetricDialog([] {
    return platform::DialogTemplate(DImportImetric::IDD, "Import IMETRIC File", CRect(0, 0, 320, 240))
        .Group("Preview")
        .List(DImportImetric::IDC_PREVIEW)
        .EndGroup()
        .Group("File Units")
        .Combo(DImportImetric::IDC_FILE_UNITS)
        .EndGroup()
        .Group("Group to contain Points")
        .Edit(DImportImetric::IDC_GROUP_NAME)
        .EndGroup()
        .DefButton(IDOK, "Import Now")
        .Button(IDCANCEL, "Cancel");
});

struct ImetricPoint {
    CString name;
    double xyz[3];
};

enum class ImetricRead { kRead, kNotOpened, kNoHeader, kDamaged };

// The object points after the header line, up to the end line; endFound tells whether it came.
ImetricRead ReadImetric(const CString& path, std::vector<ImetricPoint>& points, bool& endFound, CString& error,
                        BKWProgress& progress)
{
    points.clear();
    endFound = false;
    ImportLines lines;
    if (!lines.Open(path))
        return ImetricRead::kNotOpened;
    CString line;
    bool header = false;
    for (;;) {
        const ImportLines::Result read = lines.Next(line);
        if (read == ImportLines::kDamaged) {
            points.clear();
            error = lines.GetError();
            return ImetricRead::kDamaged;
        }
        if (read == ImportLines::kEnd)
            break;
        progress.Update(lines.GetProgress(), 1000);
        line.TrimRight();
        if (!header) {
            // Only a header line that does not begin with the tag starts the section.
            header = line.Find("INPUT_TYPE=") > 0;
            continue;
        }
        if (line.CompareNoCase("OBJECT_POINTS_END") == 0) {
            endFound = true;
            break;
        }
        ImetricPoint point;
        double values[4];
        if (ImportLines::ReadNameAndNumbers(line, "%*s%s%lf%lf%lf", point.name, values, 3)) {
            std::copy(values, values + 3, point.xyz);
            points.push_back(point);
        }
    }
    if (!header)
        return ImetricRead::kNoHeader;
    return ImetricRead::kRead;
}
} // namespace

DImportImetric::DImportImetric(CTDoc& doc, const CString& path, CWnd* parent)
    : CDialog(IDD, parent), m_path(path), m_doc(doc)
{
}

BOOL DImportImetric::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    ImportLines lines;
    if (!lines.Open(m_path)) {
        AfxMessageBox(BKWLang.Get("Could not open file!"), MB_OK);
        return TRUE;
    }
    auto& preview = *static_cast<CListBox*>(GetDlgItem(IDC_PREVIEW));
    CString line;
    for (int i = 0; i < kPreviewLines && lines.Next(line) == ImportLines::kLine; ++i)
        preview.AddString(line);
    preview.AddString(BKWLang.Get("..... continued ......."));
    auto& units = *static_cast<CComboBox*>(GetDlgItem(IDC_FILE_UNITS));
    for (const char* name : CTDoc::m_strUnitNames)
        units.AddString(BKWLang.Get(name));
    units.SetCurSel(m_fileUnits);
    return TRUE;
}

void DImportImetric::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_CBIndex(dx, IDC_FILE_UNITS, m_fileUnits);
    DDX_Text(dx, IDC_GROUP_NAME, m_groupName);
}

void DImportImetric::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const int unit = m_fileUnits >= 0 && m_fileUnits < 5 ? m_fileUnits : 2;
    const double factor = CTDoc::UnitConversionFactor(unit, m_doc.m_nUnits);
    std::vector<ImetricPoint> points;
    bool endFound = false;
    CString error;
    ImetricRead read = ImetricRead::kNotOpened;
    {
        BKWProgress progress(BKWLang.Get("Importing Points from IMETRIC File..."));
        read = ReadImetric(m_path, points, endFound, error, progress);
    }
    if (read == ImetricRead::kNotOpened) {
        AfxMessageBox(BKWLang.Get("Could not open file!"), MB_OK);
        EndDialog(IDCANCEL);
        return;
    }
    if (read == ImetricRead::kDamaged) {
        AfxMessageBox(BKWLang.Get("The file is damaged; nothing was imported.") + "\n" + error,
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The group is there before the header is looked for, so a file without one leaves it empty.
    CollectionBlobs& blobs = m_doc.GetDatabase().GetActiveCollection()->GetBlobs();
    auto& group = static_cast<Container&>(*blobs.GetAt(blobs.FindOrCreateGroup(m_groupName, true)));
    m_doc.ResetReplaceAnswers();
    if (read == ImetricRead::kNoHeader) {
        AfxMessageBox(BKWLang.Get("Error!  Did not find the 'INPUT_TYPE=' header!"), MB_OK);
        return;
    }
    for (const ImetricPoint& point : points) {
        Vector world;
        m_doc.FromWorking(Vector(point.xyz[0], point.xyz[1], point.xyz[2]) * factor, world);
        group.AddTarget(world, point.name, 0);
    }
    group.UpdateGeometry();
    if (!endFound)
        AfxMessageBox(BKWLang.Get("'OBJECT_POINTS_END' tag not found!  Data will be imported anyway."), MB_OK);
    CString message;
    message.Format("%d %s%s'", int(points.size()), BKWLang.Get("points imported into group '").GetString(),
                   m_groupName.GetString());
    AfxMessageBox(message, MB_OK);
    EndDialog(IDOK);
}
