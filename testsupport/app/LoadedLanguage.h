#pragma once
// A language file loaded for the length of a test: written from its entries ("English<TAB>translated"
// lines), loaded at construction and unloaded, back to the program's own texts, at destruction.
#include "olmarek/BKWLanguageSupport.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

class LoadedLanguage {
public:
    explicit LoadedLanguage(const std::string& entries)
    {
        const std::string path = m_folder / "language.txt";
        ScratchFolder::Write(path, entries);
        EXPECT_TRUE(BKWLang.LoadLanguage(path.c_str()));
    }
    ~LoadedLanguage() { BKWLang.Unload(); }
    LoadedLanguage(const LoadedLanguage&) = delete;
    LoadedLanguage& operator=(const LoadedLanguage&) = delete;

private:
    ScratchFolder m_folder;
};
