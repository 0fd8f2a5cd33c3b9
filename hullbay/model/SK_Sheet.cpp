/*
 * Keeps stock sheets as heap objects owned by SK_AvailableMaterials, fills that list from a text
 * file of comma-separated items and tells whether a sheet suits a layer. ReadFile hands the list
 * itself to ReadMaterialsFile, which builds each sheet in a local and passes it to Add, so sheets
 * already read stay after a stop or a file error. FormatThicknessLabel stands apart and makes the
 * thickness part of names.
 */
#include "hullbay/model/SK_Sheet.h"

#include "hullbay/model/HullBayText.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StopNow.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CWinApp.h"

IMPLEMENT_DYNCREATE(SK_Sheet, CObject)

void SK_Sheet::CopyFrom(const SK_Sheet& other)
{
    m_material = other.m_material;
    m_kind = other.m_kind;
    m_type = other.m_type;
    m_thickness = other.m_thickness;
    m_bigDimension = other.m_bigDimension;
    m_smallDimension = other.m_smallDimension;
}

// The caller owns the returned object; Add puts it straight into a unique_ptr.
SK_Sheet* SK_Sheet::Clone() const
{
    auto* copy = new SK_Sheet;
    copy->CopyFrom(*this);
    return copy;
}

CString SK_Sheet::Describe() const
{
    CString text;
    text.Format("material='%s', kind='%s', type='%s', thickness=%f,  bigDimension=%f, smallDimension=%f\n",
                m_material.GetString(), m_kind.GetString(), m_type.GetString(), m_thickness, m_bigDimension,
                m_smallDimension);
    return text;
}

bool SK_Sheet::Fits(double thickness, const CString& kind, const CString& type) const
{
    return m_thickness == thickness && StringHelper::NameCompare(m_kind, kind) &&
           StringHelper::NameCompare(m_type, type);
}

namespace
{
bool ReadMaterialsFile(SK_AvailableMaterials& materials, const CString& path);
} // namespace

// A file that fails while it is read (a folder, a device error) ends the read as a failure.
bool SK_AvailableMaterials::ReadFile(const CString& path)
{
    try {
        return ReadMaterialsFile(*this, path);
    } catch (const CFileException&) {
        return false;
    }
}

namespace
{
bool ReadMaterialsFile(SK_AvailableMaterials& materials, const CString& path)
{
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText))
        return false;
    BKWProgress progress(BKWLang.Get("Reading Available Materials..."));
    progress.SetMsg(BKWLang.Get(""));
    CString line;
    if (!file.ReadString(line))
        return false;
    // Clears a stop left over from earlier work, which would otherwise end this read at its first
    // row.
    StopNow = 0;
    long row = 0;
    while (file.ReadString(line)) {
        ProcessWaitingMessages();
        if (StopNow)
            return false;
        SK_Sheet sheet;
        sheet.SetMaterial(hullbay::CsvItem(line, 1));
        sheet.SetKind(hullbay::CsvItem(line, 2));
        sheet.SetType(hullbay::CsvItem(line, 3));
        sheet.SetThickness(hullbay::LeadingNumber(hullbay::CsvItem(line, 4)));
        const double first = hullbay::LeadingNumber(hullbay::CsvItem(line, 5));
        const double second = hullbay::LeadingNumber(hullbay::CsvItem(line, 6));
        (void)hullbay::LeadingNumber(hullbay::CsvItem(line, 7)); // read, not kept
        // The two dimensions may come in either order: 24 then 48 and 48 then 24 both give big 48
        // and small 24.
        if (first > second) {
            sheet.SetBigDimension(first);
            sheet.SetSmallDimension(second);
        } else {
            sheet.SetBigDimension(second);
            sheet.SetSmallDimension(first);
        }
        materials.Add(sheet);
        progress.Update(++row, 0);
    }
    progress.Kill();
    return true;
}
} // namespace

void SK_AvailableMaterials::RemoveAll()
{
    m_sheets.clear();
}

void SK_AvailableMaterials::Add(const SK_Sheet& sheet)
{
    // The list keeps its own copy, so the reader can pass a loop local. As each sheet is a
    // separate heap object, a reference from GetAt stays valid while the list grows, until
    // RemoveAll.
    m_sheets.emplace_back(sheet.Clone());
}

SK_Sheet& SK_AvailableMaterials::GetAt(int index) const
{
    // The negative test has to come before the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= GetCount())
        throw CInvalidArgException("sheet index out of range");
    return *m_sheets[std::size_t(index)];
}

bool SK_AvailableMaterials::ShowList() const
{
    CString text = "Available Materials:\n";
    for (const auto& sheet : m_sheets)
        text += sheet->Describe();
    AfxMessageBox(text, MB_ICONINFORMATION);
    return true;
}

CString FormatThicknessLabel(double value)
{
    CString text;
    // The width 6 is only a minimum: 0.5 fills it exactly as "0.5000", while 12.5 gives "12.5000"
    // and so "12P5000".
    text.Format("%6.4f", AdjustDoubleForRounding(value));
    const int dot = text.Find('.');
    if (dot >= 0)
        text.SetAt(dot, 'P');
    return text;
}
