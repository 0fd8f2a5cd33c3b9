#pragma once
// The elements of an HTML page, found in its markup as a browser's document offers them: by their id
// or name attribute, the checked state and value of input elements and the inner HTML of any element;
// and the page's input elements in order, which the operator types into and clicks. Comments, scripts
// and style sheets hold no elements. A missing element, or one that is not an input element where one
// is needed, reads as unchecked or empty and takes no writes.
#include "platform/core/CString.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace platform::page_elements
{

bool GetChecked(const CString& page, const char* name);
// False when the page has no such input element (the page is unchanged).
bool SetChecked(CString& page, const char* name, bool checked);
CString GetValue(const CString& page, const char* name);
bool SetValue(CString& page, const char* name, const char* value);
CString GetInnerHtml(const CString& page, const char* name);
bool SetInnerHtml(CString& page, const char* name, const char* html);

// An input element of the page: its type in lower case ("text" when it names none), its id and name
// attributes, its value and checked state, its width in characters (0 when it gives none), the most
// characters it takes (-1 when unbounded) and whether it is disabled or read-only.
struct Input {
    CString type;
    CString id;
    CString name;
    CString value;
    bool checked = false;
    int size = 0;
    int maxLength = -1;
    bool disabled = false;
    bool readOnly = false;
};

// The page's input elements in page order, and where the tag of each lies (its '<' to past its '>').
struct InputTag {
    Input input;
    int begin = 0;
    int end = 0;
};
std::vector<InputTag> Inputs(const CString& page);

// Where the elements of the page that its style hides ("display: none") lie, outermost ones only, in
// page order: from the '<' of each to past its end tag.
std::vector<std::pair<int, int>> HiddenElements(const CString& page);

// The operator's typing and clicks on the input at that place of the list: its value, or its checked
// state (a radio button ticked unticks the others of its name). False when there is no such input.
bool SetInputValue(CString& page, std::size_t index, const CString& value);
bool SetInputChecked(CString& page, std::size_t index, bool checked);

} // namespace platform::page_elements
