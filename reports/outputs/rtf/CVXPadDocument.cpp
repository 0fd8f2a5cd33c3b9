#include "reports/outputs/rtf/CVXPadDocument.h"

#include "olmarek/CFileCompressor.h"
#include "olmarek/CTempFile.h"
#include "olmarek/FileChangeEvent.h"
#include "platform/archive/CArchive.h"
#include "platform/doc/ReplacingFile.h"
#include "platform/process/Process.h"
#include "platform/ui/UiHost.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

IMPLEMENT_SERIAL(CVXPadDocumentProps, CObject, 0)
IMPLEMENT_SERIAL(CVXPadDocumentElement, CObject, 0)
IMPLEMENT_SERIAL(CVXPadDocument, CObject, 0)

// ---- Properties ----

CVXPadDocumentProps& CVXPadDocumentProps::operator=(const CVXPadDocumentProps& other)
{
    m_fontNames.Copy(other.m_fontNames);
    m_nFontSize = other.m_nFontSize;
    m_bBold = other.m_bBold;
    m_bItalic = other.m_bItalic;
    m_bUnderline = other.m_bUnderline;
    m_colors.Copy(other.m_colors);
    return *this;
}

void CVXPadDocumentProps::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << BYTE(m_bBold ? 1 : 0) << BYTE(m_bItalic ? 1 : 0) << BYTE(m_bUnderline ? 1 : 0);
    } else {
        BYTE version, bold, italic, underline;
        ar >> version >> bold >> italic >> underline;
        m_bBold = bold != 0;
        m_bItalic = italic != 0;
        m_bUnderline = underline != 0;
    }
    m_fontNames.Serialize(ar);
    m_colors.Serialize(ar);
}

int CVXPadDocumentProps::GetColorIndex(COLORREF color)
{
    for (INT_PTR i = 0; i < m_colors.GetSize(); ++i) {
        if (m_colors[i] == color)
            return int(i) + 1;
    }
    return int(m_colors.Add(color)) + 1;
}

std::string CVXPadDocumentProps::GetColorTableRTF() const
{
    std::string table = "{\\colortbl\n;\n";
    char entry[64];
    for (INT_PTR i = 0; i < m_colors.GetSize(); ++i) {
        const DWORD color = m_colors[i];
        std::snprintf(entry, sizeof entry, "\\red%d\\green%d\\blue%d;\n", int(color & 0xFF), int((color >> 8) & 0xFF),
                      int((color >> 16) & 0xFF));
        table += entry;
    }
    return table + "}\n";
}

namespace
{
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, separator)) {
        if (!piece.empty())
            pieces.push_back(piece);
    }
    return pieces;
}

bool StartsWithNoCase(const std::string& word, const char* prefix)
{
    for (size_t i = 0; prefix[i]; ++i) {
        if (i >= word.size() || std::tolower(static_cast<unsigned char>(word[i])) != prefix[i])
            return false;
    }
    return true;
}
} // namespace

void CVXPadDocumentProps::ParseColorTable(const std::string& whole, int& start, int& end)
{
    m_colors.RemoveAll();
    const std::string text = whole.substr(0, 1024);
    size_t found = text.find("{\\colortbl");
    if (found != std::string::npos) {
        start = int(found);
        size_t close = text.find('}', found);
        end = close == std::string::npos ? -1 : int(close);
        if (end > start) {
            std::string body;
            for (char c : text.substr(size_t(start) + 10, size_t(end - start - 10))) {
                if (c != '\r' && c != '\n' && c != '\t')
                    body += c;
            }
            for (const std::string& entry : Split(body, ';')) {
                std::string red, green, blue;
                for (const std::string& word : Split(entry, '\\')) {
                    if (word.size() >= 4 && StartsWithNoCase(word, "red"))
                        red = word.substr(3);
                    else if (word.size() >= 6 && StartsWithNoCase(word, "green"))
                        green = word.substr(5);
                    else if (word.size() >= 5 && StartsWithNoCase(word, "blue"))
                        blue = word.substr(4);
                }
                if (!red.empty() && !green.empty() && !blue.empty()) {
                    auto value = [](const std::string& digits) { return DWORD(std::atoi(digits.c_str())) & 0xFF; };
                    m_colors.Add(value(red) | (value(green) << 8) | (value(blue) << 16));
                }
            }
        }
    } else {
        found = text.find("\\deff0");
        start = found == std::string::npos ? 0 : int(found);
        end = -1;
    }
    if (m_colors.GetSize() == 0)
        m_colors.Add(0);
}

// ---- Elements ----

void CVXPadDocumentElement::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

// ---- Document ----

CVXPadDocument::CVXPadDocument()
{
    CVXPadDocumentProps props;
    props.m_fontNames.Add("Times New Roman");
    props.m_fontNames.Add("Arial");
    props.m_fontNames.Add("Courier");
    props.m_nFontSize = 10;
    Reset(props);
}

// The written copy the editor edits: each finished save reaches the document.
class CVXPadDocument::EditedFileWatch : public FileChangeEvent
{
public:
    explicit EditedFileWatch(CVXPadDocument& document) : m_document(document) {}

private:
    void OnFileChanged() override { m_document.OnEditedFileSaved(); }

    CVXPadDocument& m_document;
};

CVXPadDocument::~CVXPadDocument()
{
    Close();
}

void CVXPadDocument::Reset(const CVXPadDocumentProps& props)
{
    m_props = props;
    std::string header = "{\\rtf1\\ansi\\ansicpg1252\\lang1033\\deff0\n{\\fonttbl\n";
    char line[300];
    if (m_props.m_fontNames.GetSize() == 0)
        header += "{\\f0 Arial;}\n";
    for (INT_PTR i = 0; i < m_props.m_fontNames.GetSize(); ++i) {
        std::snprintf(line, sizeof line, "{\\f%d %s;}\n", int(i), static_cast<const char*>(m_props.m_fontNames[i]));
        header += line;
    }
    header += "}\n{\\colortbl\n;\n\\red255\\green255\\blue255;\n}\n";
    std::snprintf(line, sizeof line, "\\fs%d\n", m_props.m_nFontSize * 2);
    header += line;
    header += "}\n";
    SetText(header);
}

void CVXPadDocument::StoreText(CMemFileSer& text)
{
    m_text.SetLength(0);
    m_text.Seek(0, CFile::begin);
    CFileCompressor compressor(&m_text);
    {
        CArchive ar(&compressor, CArchive::store, 4096);
        text.Serialize(ar);
        ar.Close();
    }
    compressor.Close();
}

void CVXPadDocument::ExtractText(CMemFileSer& text) const
{
    CMemFile copy(m_text.Data());
    CFileCompressor compressor(&copy);
    {
        CArchive ar(&compressor, CArchive::load, 4096);
        text.Serialize(ar);
        ar.Close();
    }
    compressor.Close();
}

std::string CVXPadDocument::GetText() const
{
    CMemFileSer bytes;
    ExtractText(bytes);
    return std::string(bytes.Data().begin(), bytes.Data().end());
}

void CVXPadDocument::SetText(const std::string& text)
{
    CMemFileSer bytes;
    bytes.Attach(std::vector<BYTE>(text.begin(), text.end()));
    StoreText(bytes);
}

void CVXPadDocument::MergeElements()
{
    if (m_elements.GetSize() == 0)
        return;
    const std::string text = GetText();
    int start = 0, end = -1;
    m_props.ParseColorTable(text, start, end);
    for (unsigned long i = 0; i < m_elements.GetSize(); ++i)
        m_elements.GetAt(i)->CollectColors(*this);
    std::string merged = text.substr(0, size_t(start)) + m_props.GetColorTableRTF() +
                         text.substr(end == -1 ? size_t(start) : size_t(end) + 1);
    // The text's closing "0\n}\n" (or whatever four bytes end it) gives way to the elements.
    merged.resize(merged.size() >= 4 ? merged.size() - 4 : 0);
    for (unsigned long i = 0; i < m_elements.GetSize(); ++i)
        merged += m_elements.GetAt(i)->GetRTF(*this);
    m_elements.DeleteAll();
    merged += "}\n";
    SetText(merged);
}

bool CVXPadDocument::SaveToFile(const char* path, CString* error)
{
    MergeElements();
    platform::ReplacingFile file(path);
    if (file.Write(GetText()))
        return true;
    if (error)
        *error = file.GetError();
    return false;
}

bool CVXPadDocument::LoadFromFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    SetText(text);
    return true;
}

void CVXPadDocument::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(2) << m_title;
        m_text.Serialize(ar);
        m_elements.SerializeObArray(ar);
        m_props.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_title;
    m_text.Serialize(ar);
    m_elements.DeleteAll();
    if (version >= 1)
        m_elements.SerializeObArray(ar);
    if (version >= 2)
        m_props.Serialize(ar);
    m_props.m_nFontSize = 10;
}

// ---- The editor ----

bool CVXPadDocument::IsOpen() const
{
    return m_editor && m_editor->IsRunning();
}

void CVXPadDocument::Open()
{
    if (IsOpen()) {
        platform::UiHost::Get().ActivateTopLevelWindow(m_title + " (VARoz)");
        return;
    }
    // A copy an earlier editor handed on is no longer read back.
    m_watch.reset();
    m_handedOn = false;
    m_tempPath.Empty();
    const char* named = std::getenv("VELTRANE_RTF_EDITOR");
    const std::string editor = platform::Process::FindProgram(named && *named ? named : "lowriter");
    if (editor.empty())
        return;
    CTempFile temp("VARoz", "rtf", false);
    m_tempPath = temp.GetPathName();
    if (m_tempPath.IsEmpty() || !SaveToFile(m_tempPath))
        return;
    auto watch = std::make_unique<EditedFileWatch>(*this);
    watch->InitiateFileTracking(m_tempPath);
    auto process = std::make_unique<platform::Process>();
    process->SetEnvironment("VARoz-Doc-Title", static_cast<const char*>(m_title));
    if (!process->Start(editor, {static_cast<const char*>(m_tempPath)}))
        return;
    m_watch = std::move(watch);
    m_editor = std::move(process);
    m_editor->NotifyExit([this](int) { OnEditorEnded(); });
}

// While the editor runs, its file comes back when it ends; a copy it handed on comes back at each save.
void CVXPadDocument::OnEditedFileSaved()
{
    if (!m_handedOn || !m_watch || !m_watch->CheckForFileModification())
        return;
    m_watch->ResetFileModificationTime();
    LoadFromFile(m_tempPath);
}

void CVXPadDocument::OnEditorEnded()
{
    const bool saved = m_watch && m_watch->CheckForFileModification();
    LoadFromFile(m_tempPath);
    if (!saved && m_watch && m_watch->IsTracking()) {
        m_handedOn = true; // handed on unsaved: its later saves still come back
        return;
    }
    m_watch.reset();
    std::remove(m_tempPath);
    m_tempPath.Empty();
}

void CVXPadDocument::Close()
{
    m_watch.reset();
    if (!IsOpen())
        return;
    m_editor->Terminate();
    m_editor.reset();
}
