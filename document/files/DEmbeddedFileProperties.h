#pragma once
// "Embedded Properties": an embedded file's full name and its notes for editing.
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CStatic.h"
#include "res/resource.h"

class EmbeddedFile;

class DEmbeddedFileProperties : public CDialog
{
public:
    static constexpr UINT IDD = IDD_EMBEDDED_FILE_PROPERTIES;

    explicit DEmbeddedFileProperties(EmbeddedFile& file, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    // The edited notes after OK; the caller copies them into the file.
    CStringArray m_notes;

protected:
    void OnOK() override;
    // The window's place is kept under "windows", "DEmbeddedFileProperties".
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    EmbeddedFile& m_file;
    CStatic m_name;
    MultiLineEdit m_editor;
};
