#pragma once
// String services: the job's name rules, point-name dissection, comma-separated rows, joining and splitting
// text, file paths and time texts.
//
// Name rules: two names are the same name when they are equal after leading and trailing blanks are dropped,
// ignoring the case of ASCII letters. Names order with their digit runs compared as numbers ("P2" < "P10").
// Point names join collection, group and point with "::".
// Wildcards: "*" stands for any run of characters, "?" for exactly one.
#include "platform/core/Arrays.h"

#include <string>

class StringHelper
{
public:
    // Names
    static BOOL NameCompare(const CString& a, const CString& b);
    // The name as NameCompare sees it: two names compare equal exactly when their keys are equal.
    static std::string NameKey(const CString& name);
    // Negative, zero or positive as a orders before, with or after b.
    static int NumberedNameCompare(const CString& a, const CString& b);
    // Raises the name's trailing number by step, keeping leading zeros ("P09" -> "P10"); a name without one
    // gets the step appended ("Datum" -> "Datum1"). A number does not go below 0.
    static void IncrementName(CString& name, int step = 1);
    // The next name in the alphabetic sequence of the trailing letters: "A" -> "B", "Z" -> "AA",
    // "Col AZ" -> "Col BA"; a name ending without a letter gets "A" appended.
    static void IncrementAlpha(CString& name);
    // Empty or only white space.
    static BOOL IsBlank(const CString& text);
    // Pattern against text; ignoreCase: ASCII letters match either case; ignoreBlanks: leading and trailing
    // blanks of both are dropped first.
    static BOOL WildCardTest(const CString& pattern, const CString& text, BOOL ignoreCase, BOOL ignoreBlanks);

    // "collection::group::point" into its three parts (the collection may be empty); false unless the text
    // has exactly three parts and the group and point are not blank. Parts are trimmed of blanks.
    static BOOL DissectPointName(const CString& text, CString& collection, CString& group, CString& point);
    // "group::point" into its two parts; false unless there are exactly two, neither blank.
    static BOOL DissectPointName(const CString& text, CString& group, CString& point);
    // "collection::name" into its parts; the collection may be empty ("::name"). False without "::", with a
    // blank name or with more than two parts.
    static BOOL DissectOptionalCollectionAndGroupName(const CString& text, CString& collection, CString& name);

    // Comma-separated rows: items are trimmed of blanks; an item in double quotes may hold commas and
    // doubled quotes.
    static int GetCSVItems(const CString& line, CStringArray& items);
    // The item at the 1-based column; false when the row has fewer.
    static BOOL GetCSVItem(const CString& line, int column, CString& item);
    // Joins the items with commas, quoting those that need it.
    static void SetCSVItemsIntoRow(const CStringArray& items, CString& row);

    // Every line followed by "\r\n".
    static void ArrayToMultiLineString(const CStringArray& lines, CString& text);
    static void ArrayToSingleString(const CStringArray& lines, CString& text, const char* separator = "; ");
    // The non-empty pieces of the text between any of the separator characters.
    static void Tokenize(const CString& text, const char* separators, CStringArray& tokens);
    // Splits at the first separator: head before it, rest after it. False (head the whole text, rest empty)
    // when the separator does not occur.
    static BOOL SplitString(const CString& text, const char* separator, CString& head, CString& rest);
    // The text between the first opening marker at or after start and the closing marker after it; end
    // receives the position just past the closing marker. False when either marker is missing. nearestOpen:
    // between the first closing marker at or after start and the last opening marker that ends before it.
    static BOOL GetStringBetween(const CString& text, const char* open, const char* close, CString& between,
                                 int start, int& end, bool nearestOpen = false);
    // Removes the first stretch from an opening marker to the closing marker after it, both included;
    // position receives where it stood. False when there is none.
    static BOOL RemoveStringBetweenIncludingBounds(CString& text, const char* open, const char* close, int& position);
    // Removes every occurrence of any of the characters; returns how many were removed.
    static int RemoveCharacters(CString& text, const char* characters);
    // Replaces every occurrence of any of the characters; returns how many were replaced.
    static int ReplaceCharacters(CString& text, const char* characters, char replacement);
    // Drops leading and trailing white space.
    static void StripSpaces(CString& text);
    // Sorts by NumberedNameCompare.
    static void SortStringArray(CStringArray& strings);
    // Removes exact repeats, keeping first places; returns how many were removed.
    static int RemoveDuplicateStrings(CStringArray& strings);
    // A decimal number, optionally signed, with an optional fraction and exponent, and nothing else but
    // surrounding blanks.
    static BOOL IsValidNumString(const CString& text);
    // No control characters and valid UTF-8.
    static BOOL isPrintableString(const CString& text);
    // Appends the number with six decimals.
    static void AppendString(CString& text, double value);

    // Paths: "/" and "\" both separate folders.
    static CString ExtractFilenameFromPathname(const CString& path);
    // The file name without its extension.
    static CString ExtractBasenameFromPath(const CString& path);
    // The extension without its dot; empty when there is none.
    static CString ExtractExtensionFromPathname(const CString& path);
    // The folder with its trailing separator, and the file name.
    static void ExtractDirectoryAndFilenameFromPath(const CString& path, CString& directory, CString& fileName);
    // Makes the text usable as one file name: removes \ / : * ? " < > | and control characters, and turns a
    // name of dots only into "_". True when it changed anything.
    static BOOL PurifyPathname(CString& name);

    // Local time as "YYYY-MM-DD HH:MM:SS".
    static CString GetCurrentTimeString();
    // A readable interval: "3 days 4 hours", "12 minutes 5 seconds", "1 second".
    static CString GetTimeIntervalString(LONGLONG seconds);
    // The strings as the rows of an HTML table, appended to html: cells split at tabs, each cell's text
    // escaped and kept as written (blanks and all), line feeds at the end of a string dropped.
    static void WriteHTMLTable(const CStringArray& rows, CString& html);
};
