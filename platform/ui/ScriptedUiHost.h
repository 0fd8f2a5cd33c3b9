#pragma once
// The host of tests, installed while it exists: the test queues the answers, in the order the prompts will come, and every
// prompt shown is recorded. A prompt with no answer waiting for it, or another answer first, is a
// failure: it is recorded, reported to the failure handler (a test framework's failure) and thrown
// as UnexpectedPrompt, so that the code under test does not carry on as if answered.
//     ScriptedUiHost host;
//     host.AnswerModal<DNewCollection>([](DNewCollection& dlg) {
//         platform::UserActions::Type(dlg, 4308, "B");
//         platform::UserActions::Click(dlg, IDOK);
//     });
//     host.AnswerMessageBox(IDYES, "Delete");
#include "platform/ui/UiHost.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace platform {

enum class PromptKind { MessageBox, Modal, File, Folder, Color, Font, Menu, Progress };

struct Prompt {
    explicit Prompt(PromptKind kind_, const CString& text_ = "", const CString& caption_ = "", UINT type_ = 0)
        : kind(kind_), text(text_), caption(caption_), type(type_)
    {
    }
    PromptKind kind;
    CString text;     // message text, dialog caption, chooser title, progress title
    CString caption;  // of a message box
    UINT type = 0;    // of a message box; the OFN_ flags of a file chooser
    CString dialogClass;
};

class UnexpectedPrompt : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ScriptedUiHost : public UiHost {
public:
    struct FontAnswer {
        LOGFONT font;
        int pointSize = 0; // tenths of a point
        COLORREF color = 0;
    };

    ScriptedUiHost();
    ~ScriptedUiHost() override;

    // The button pressed; when given, the text must contain textContains.
    ScriptedUiHost& AnswerMessageBox(int button, const CString& textContains = "");
    // A modal dialog of class D (or derived from it) opens and the script acts in it; the script
    // must end it, typically by pressing a button (platform::UserActions).
    template <class D>
    ScriptedUiHost& AnswerModal(std::function<void(D&)> script)
    {
        return AddModal(DemangledName(typeid(D).name()), [script = std::move(script)](CDialog& dialog) {
            D* typed = dynamic_cast<D*>(&dialog);
            if (typed)
                script(*typed);
            return typed != nullptr;
        });
    }
    // The chosen files; none cancels.
    ScriptedUiHost& AnswerFile(std::vector<CString> paths);
    ScriptedUiHost& AnswerFile(const CString& path) { return AnswerFile(std::vector<CString>{path}); }
    // An empty folder cancels.
    ScriptedUiHost& AnswerFolder(const CString& folder);
    ScriptedUiHost& AnswerColor(std::optional<COLORREF> color);
    ScriptedUiHost& AnswerFont(std::optional<FontAnswer> font);
    // The command chosen from a popup menu; 0 dismisses it.
    ScriptedUiHost& AnswerMenu(UINT commandId);
    // The next progress display reports its stop button pressed after that many updates.
    ScriptedUiHost& StopProgressAfter(int updates);

    const std::vector<Prompt>& Prompts() const { return m_prompts; }
    // The texts of the message boxes shown, in order.
    std::vector<CString> MessageTexts() const;
    int PendingAnswers() const { return int(m_answers.size()); }
    const std::vector<std::string>& Failures() const { return m_failures; }
    void SetFailureHandler(std::function<void(const std::string&)> handler) { m_onFailure = std::move(handler); }
    // Records a failure for every answer no prompt used.
    void VerifyAllAnswersUsed();

    int MessageBox(const MessageBoxRequest& request) override;
    void RunModal(CDialog& dialog) override;
    bool ChooseFile(FileDialogRequest& request) override;
    bool ChooseFolder(FolderRequest& request) override;
    bool ChooseColor(ColorRequest& request) override;
    bool ChooseFont(FontRequest& request) override;
    UINT TrackPopupMenu(const PopupMenuRequest& request) override;
    std::unique_ptr<ProgressView> OpenProgress(const ProgressRequest& request) override;

    static std::string DemangledName(const char* mangled);

private:
    struct Answer {
        explicit Answer(PromptKind kind_) : kind(kind_) {}
        PromptKind kind;
        int button = 0;
        CString expectedText;
        std::string dialogClass;
        std::function<bool(CDialog&)> script;
        std::vector<CString> paths;
        CString folder;
        std::optional<COLORREF> color;
        std::optional<FontAnswer> font;
        UINT menuId = 0;
    };

    ScriptedUiHost& AddModal(std::string className, std::function<bool(CDialog&)> script);
    ScriptedUiHost& Add(Answer answer);
    Answer Take(const Prompt& prompt);
    [[noreturn]] void Unexpected(const Prompt& prompt, const std::string& why);
    void Fail(const std::string& message);

    std::deque<Answer> m_answers;
    std::vector<Prompt> m_prompts;
    std::vector<std::string> m_failures;
    std::function<void(const std::string&)> m_onFailure;
    int m_stopAfter = -1;
    UiHost* m_previous;
};

} // namespace platform
