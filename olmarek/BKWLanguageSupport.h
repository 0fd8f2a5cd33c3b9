#pragma once
// The language object: passes user-visible texts through the loaded language file (texts it does not hold,
// and every text while none is loaded, pass unchanged) and holds the font that dialogs are built with.
//
// Language file: UTF-8 text, one entry a line. "#" starts a comment line; blank lines are skipped.
//   @font<TAB>face name<TAB>point size      the dialog font
//   English text<TAB>translated text        one translation
// In both texts "\t", "\n", "\r" and "\\" stand for a tab, a line feed, a carriage return and a backslash.
#include "platform/core/CString.h"
#include "platform/loop/Msg.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CMenu;
class CWnd;

class BKWLanguageSupport
{
public:
    BKWLanguageSupport();

    // The translation of the text, or the text itself. While a language is loaded, a text it does not
    // hold is noted as missing.
    CString Get(const char* text) const;
    bool HasTranslation(const char* text) const;
    // The English text whose translation the shown text is: true with it when the loaded language
    // translates some text so; false, and english unchanged, otherwise.
    bool GetEnglishFromTranslation(const char* shown, CString& english) const;
    // The window's caption and the texts of its static and button controls; the texts of a menu
    // and its popups (olmarek/ui/BKWLanguageWindows.cpp).
    void Translate(CWnd* window) const;
    void TranslateMenu(CMenu* menu) const;
    // Tells the operator the translated text in a message box with an OK button.
    void ShowMessage(const char* text) const;

    // Replaces the translations and the font with those of the file. On failure (unreadable file, a line
    // that is no entry) nothing changes and error, when given, tells why.
    bool LoadLanguage(const char* path, CString* error = nullptr);
    // Back to the program's own texts and the default font.
    void Unload();
    // The texts asked for that the loaded language lacked, in the order first asked.
    bool HasMissingStrings() const;
    // Adds the missing texts the file does not list yet to it, as entries of a language file that
    // translate each text as itself, for a translator to fill in; false when it cannot be written.
    bool SaveMissingStrings(const char* path) const;
    // The window is posted the message whenever ChangeLanguage loads another language.
    void SetChangeNotify(CWnd* window, UINT message);
    // The operator chooses a language file; it is loaded, or the reason it was not is shown. True when
    // another language was loaded (olmarek/ui/BKWLanguageWindows.cpp).
    bool ChangeLanguage(CWnd* parent);

    const CString& GetFontName() const { return m_fontName; }
    int GetFontSize() const { return m_fontSize; }

private:
    std::unordered_map<std::string, std::string> m_texts;
    std::unordered_map<std::string, std::string> m_sources; // translation -> English text
    bool m_bLoaded = false;
    // Texts are asked for from worker threads too.
    mutable std::mutex m_missingLock;
    mutable std::vector<std::string> m_missing;
    mutable std::unordered_set<std::string> m_missingSet;
    CString m_fontName;
    int m_fontSize;
    HWND m_notifyWindow = nullptr;
    UINT m_notifyMessage = 0;
};

// The program's one language object.
extern BKWLanguageSupport BKWLang;
