#pragma once
// Arguments holding a path as text: a folder, a file path (or an embedded file of the job), a file
// path that may instead name a plan embedded in the job, and the older program path of "Run Another
// Program". Editing in mode "Browse" (and the embedded modes) opens the matching chooser; a cancelled
// chooser keeps the value.
#include "plans/arguments/MPArguement.h"

class MPArgReturnString;

class MPDirectoryPathArgument : public MPArguement
{
    DECLARE_SERIAL(MPDirectoryPathArgument)
public:
    MPDirectoryPathArgument();
    void Edit() override;
    CString GetDisplayText() override;
    CString GetValueText() override;
    int SetValueText(const CString& text) override;
    MPArguement* Clone() override;
    MPArgReturnString& Own() const;
};

class MPFilePathArguement : public MPArguement
{
    DECLARE_SERIAL(MPFilePathArguement)
public:
    MPFilePathArguement();
    // Typed in "Enter Path" and "New Embedded File", picked in every other mode.
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    void Edit() override;
    CString GetDisplayText() override;
    CString GetValueText() override;
    int SetValueText(const CString& text) override;
    int AcceptEditedText(const CString& text) override;
    MPArguement* Clone() override;
    MPArgReturnString& Own() const;

protected:
    // Copies the definition and the present text into a new argument of the caller's class.
    MPArguement* CloneInto(MPFilePathArguement* copy);
    // The file-open dialog of "Browse"; the embedded file chooser.
    void BrowseForFile();
    void ChooseEmbeddedFile();
};

class MPFilePathEmbeddedArguement : public MPFilePathArguement
{
    DECLARE_SERIAL(MPFilePathEmbeddedArguement)
public:
    MPFilePathEmbeddedArguement();
    void Edit() override;
    MPArguement* Clone() override;
};

// The program path of "Run Another Program" in plans saved before its plain file path: the file path
// modes, and it also takes a reference to an argument of its own kind. The plan upgrade replaces it.
class MPFilePathEmbeddedExternalProgramFileArguement : public MPFilePathArguement
{
    DECLARE_SERIAL(MPFilePathEmbeddedExternalProgramFileArguement)
public:
    MPFilePathEmbeddedExternalProgramFileArguement();
    void Edit() override;
    MPArguement* Clone() override;
};
