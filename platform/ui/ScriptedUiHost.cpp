#include "platform/ui/ScriptedUiHost.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/CMenu.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {

const char* KindName(PromptKind kind)
{
    switch (kind) {
    case PromptKind::MessageBox:
        return "message box";
    case PromptKind::Modal:
        return "modal dialog";
    case PromptKind::File:
        return "file dialog";
    case PromptKind::Folder:
        return "folder chooser";
    case PromptKind::Color:
        return "colour chooser";
    case PromptKind::Font:
        return "font chooser";
    case PromptKind::Menu:
        return "popup menu";
    case PromptKind::Progress:
        return "progress display";
    }
    return "prompt";
}

std::string Describe(const Prompt& prompt)
{
    std::string text = KindName(prompt.kind);
    if (!prompt.dialogClass.IsEmpty())
        text += std::string(" ") + prompt.dialogClass.GetString();
    if (!prompt.text.IsEmpty())
        text += std::string(" \"") + prompt.text.GetString() + "\"";
    return text;
}

class ScriptedProgress : public ProgressView {
public:
    ScriptedProgress(std::function<void()> onStop, int stopAfter) : m_onStop(std::move(onStop)), m_left(stopAfter) {}
    void SetText(const CString&) override { Tick(); }
    void SetProgress(long long, long long) override { Tick(); }

private:
    void Tick()
    {
        if (m_left < 0 || --m_left > 0)
            return;
        m_left = -1;
        if (m_onStop)
            m_onStop();
    }
    std::function<void()> m_onStop;
    int m_left;
};

} // namespace

ScriptedUiHost::ScriptedUiHost() : m_previous(UiHost::Install(this)) {}

ScriptedUiHost::~ScriptedUiHost() { UiHost::Install(m_previous); }

std::string ScriptedUiHost::DemangledName(const char* mangled)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

ScriptedUiHost& ScriptedUiHost::Add(Answer answer)
{
    m_answers.push_back(std::move(answer));
    return *this;
}

ScriptedUiHost& ScriptedUiHost::AnswerMessageBox(int button, const CString& textContains)
{
    Answer answer(PromptKind::MessageBox);
    answer.button = button;
    answer.expectedText = textContains;
    return Add(std::move(answer));
}

ScriptedUiHost& ScriptedUiHost::AddModal(std::string className, std::function<bool(CDialog&)> script)
{
    Answer answer(PromptKind::Modal);
    answer.dialogClass = std::move(className);
    answer.script = std::move(script);
    return Add(std::move(answer));
}

ScriptedUiHost& ScriptedUiHost::AnswerFile(std::vector<CString> paths)
{
    Answer answer(PromptKind::File);
    answer.paths = std::move(paths);
    return Add(std::move(answer));
}

ScriptedUiHost& ScriptedUiHost::AnswerFolder(const CString& folder)
{
    Answer answer(PromptKind::Folder);
    answer.folder = folder;
    return Add(std::move(answer));
}

ScriptedUiHost& ScriptedUiHost::AnswerColor(std::optional<COLORREF> color)
{
    Answer answer(PromptKind::Color);
    answer.color = color;
    return Add(std::move(answer));
}

ScriptedUiHost& ScriptedUiHost::AnswerFont(std::optional<FontAnswer> font)
{
    Answer answer(PromptKind::Font);
    answer.font = font;
    return Add(std::move(answer));
}

ScriptedUiHost& ScriptedUiHost::AnswerMenu(UINT commandId)
{
    Answer answer(PromptKind::Menu);
    answer.menuId = commandId;
    return Add(std::move(answer));
}

ScriptedUiHost& ScriptedUiHost::StopProgressAfter(int updates)
{
    m_stopAfter = updates;
    return *this;
}

std::vector<CString> ScriptedUiHost::MessageTexts() const
{
    std::vector<CString> texts;
    for (const Prompt& prompt : m_prompts)
        if (prompt.kind == PromptKind::MessageBox)
            texts.push_back(prompt.text);
    return texts;
}

void ScriptedUiHost::Fail(const std::string& message)
{
    m_failures.push_back(message);
    if (m_onFailure)
        m_onFailure(message);
}

void ScriptedUiHost::Unexpected(const Prompt& prompt, const std::string& why)
{
    const std::string message = "Unexpected " + Describe(prompt) + ": " + why;
    Fail(message);
    throw UnexpectedPrompt(message);
}

void ScriptedUiHost::VerifyAllAnswersUsed()
{
    for (const Answer& answer : m_answers) {
        Prompt prompt(answer.kind);
        prompt.dialogClass = answer.dialogClass.c_str();
        prompt.text = answer.expectedText;
        Fail("No " + Describe(prompt) + " came for the answer given to it");
    }
    m_answers.clear();
}

ScriptedUiHost::Answer ScriptedUiHost::Take(const Prompt& prompt)
{
    m_prompts.push_back(prompt);
    if (m_answers.empty())
        Unexpected(prompt, "no answer was queued");
    const Answer& next = m_answers.front();
    if (next.kind != prompt.kind)
        Unexpected(prompt, std::string("the next answer is for a ") + KindName(next.kind));
    if (prompt.kind == PromptKind::MessageBox && next.expectedText.GetLength() > 0 &&
        prompt.text.Find(next.expectedText) < 0)
        Unexpected(prompt, std::string("the answer expected a text with \"") + next.expectedText.GetString() + "\"");
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
}

int ScriptedUiHost::MessageBox(const MessageBoxRequest& request)
{
    Prompt prompt(PromptKind::MessageBox, request.text, request.caption, request.type);
    return Take(prompt).button;
}

void ScriptedUiHost::RunModal(CDialog& dialog)
{
    Prompt prompt(PromptKind::Modal);
    dialog.GetWindowText(prompt.text);
    prompt.dialogClass = DemangledName(typeid(dialog).name()).c_str();
    m_prompts.push_back(prompt);
    if (m_answers.empty())
        Unexpected(prompt, "no answer was queued");
    if (m_answers.front().kind != PromptKind::Modal)
        Unexpected(prompt, std::string("the next answer is for a ") + KindName(m_answers.front().kind));
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    if (!answer.script(dialog)) {
        dialog.EndDialog(IDCANCEL);
        Unexpected(prompt, "the next answer is for a " + answer.dialogClass);
    }
    if (!dialog.HasEnded()) {
        Fail("The script left the modal dialog " + answer.dialogClass + " open");
        dialog.EndDialog(IDCANCEL);
    }
}

bool ScriptedUiHost::ChooseFile(FileDialogRequest& request)
{
    Prompt prompt(PromptKind::File, request.title, "", UINT(request.flags));
    Answer answer = Take(prompt);
    request.paths = answer.paths;
    return !request.paths.empty();
}

bool ScriptedUiHost::ChooseFolder(FolderRequest& request)
{
    Prompt prompt(PromptKind::Folder, request.title);
    Answer answer = Take(prompt);
    request.folder = answer.folder;
    return !answer.folder.IsEmpty();
}

bool ScriptedUiHost::ChooseColor(ColorRequest& request)
{
    Answer answer = Take(Prompt(PromptKind::Color));
    if (!answer.color)
        return false;
    request.color = *answer.color;
    return true;
}

bool ScriptedUiHost::ChooseFont(FontRequest& request)
{
    Answer answer = Take(Prompt(PromptKind::Font));
    if (!answer.font)
        return false;
    request.font = answer.font->font;
    request.pointSize = answer.font->pointSize;
    request.color = answer.font->color;
    return true;
}

UINT ScriptedUiHost::TrackPopupMenu(const PopupMenuRequest& request)
{
    Prompt prompt(PromptKind::Menu);
    if (request.menu && request.menu->GetMenuItemCount() > 0)
        request.menu->GetMenuString(0, prompt.text, MF_BYPOSITION);
    return Take(prompt).menuId;
}

std::unique_ptr<ProgressView> ScriptedUiHost::OpenProgress(const ProgressRequest& request)
{
    m_prompts.push_back(Prompt(PromptKind::Progress, request.title));
    const int stopAfter = m_stopAfter;
    m_stopAfter = -1;
    return std::make_unique<ScriptedProgress>(request.onStop, stopAfter);
}

} // namespace platform
