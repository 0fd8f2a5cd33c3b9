#pragma once
// A rich-text document assembled from elements (paragraphs, tables, pictures, page breaks) and kept
// as compressed RTF. Elements wait in a pending list and are merged at the end of the text when the
// document is written. The desktop's editor may edit a written copy, which is then read back.
#include "olmarek/BKWObArray.h"
#include "olmarek/CMemFileSer.h"
#include "platform/core/Arrays.h"

#include <memory>
#include <string>

namespace platform
{
class Process;
}

class CVXPadDocument;

class CVXPadDocumentProps : public CObject
{
    DECLARE_SERIAL(CVXPadDocumentProps)
public:
    CVXPadDocumentProps() = default;
    CVXPadDocumentProps(const CVXPadDocumentProps& other) { *this = other; }
    CVXPadDocumentProps& operator=(const CVXPadDocumentProps& other);

    void Serialize(CArchive& ar) override;
    // The RTF colour number of the colour (1 for the first listed), appending it when it is new.
    int GetColorIndex(COLORREF color);
    // Rebuilds the colour list from the text's colour table; gives where the table starts and ends
    // (end -1 when there is none: the table then goes in at start).
    void ParseColorTable(const std::string& text, int& start, int& end);
    std::string GetColorTableRTF() const;

    CStringArray m_fontNames;
    int m_nFontSize = 12;
    BOOL m_bBold = FALSE;
    BOOL m_bItalic = FALSE;
    BOOL m_bUnderline = FALSE;
    CDWordArray m_colors;
};

class CVXPadDocumentElement : public CObject
{
    DECLARE_SERIAL(CVXPadDocumentElement)
public:
    void Serialize(CArchive& ar) override;
    virtual void CollectColors(CVXPadDocument&) {}
    virtual std::string GetRTF(CVXPadDocument&) { return {}; }
};

class CVXPadDocument : public CObject
{
    DECLARE_SERIAL(CVXPadDocument)
public:
    CVXPadDocument();
    ~CVXPadDocument() override;
    CVXPadDocument(const CVXPadDocument&) = delete;
    CVXPadDocument& operator=(const CVXPadDocument&) = delete;

    void Serialize(CArchive& ar) override;

    // The properties become the document's and the text a fresh header.
    void Reset(const CVXPadDocumentProps& props);
    CVXPadDocumentProps GetProperties() const { return m_props; }
    CVXPadDocumentProps& Properties() { return m_props; }
    void SetProperties(const CVXPadDocumentProps& props) { m_props = props; }
    void SetTitle(const CString& title) { m_title = title; }
    CString GetTitle() const { return m_title; }

    // The document owns the element from now on.
    void AddElement(CVXPadDocumentElement* element) { m_elements.Add(element); }
    void MergeElements();
    // The merged text written in full before it takes the path's place (platform::ReplacingFile);
    // false with why ("<path>: <reason>") when asked.
    bool SaveToFile(const char* path, CString* error = nullptr);
    bool LoadFromFile(const char* path);
    // The text's bytes in a memory file, stored compressed; ExtractText gives them back expanded.
    void StoreText(CMemFileSer& text);
    void ExtractText(CMemFileSer& text) const;
    // The RTF text, expanded.
    std::string GetText() const;
    void SetText(const std::string& text);

    // Opens the written document in the desktop's RTF editor (the program VELTRANE_RTF_EDITOR names,
    // else LibreOffice Writer), or raises the running editor's window. When the editor ends, the
    // edited file becomes the text and goes. An editor that ends before the file was saved may have
    // handed it to one already running (as a desktop word processor's launcher does): the file then
    // stays, and each of its saves becomes the text until the document is opened again, closed or
    // deleted. Nothing starts, and nothing is said, without an editor.
    void Open();
    bool IsOpen() const;
    // Ends a running editor; its edits are not read back and its files stay.
    void Close();

private:
    class EditedFileWatch;
    void OnEditedFileSaved();
    void OnEditorEnded();

    CVXPadDocumentProps m_props;
    CString m_title;
    CMemFileSer m_text;
    BKWObArray<CVXPadDocumentElement> m_elements;
    std::unique_ptr<platform::Process> m_editor;
    CString m_tempPath;
    std::unique_ptr<EditedFileWatch> m_watch;
    bool m_handedOn = false;
};
