#pragma once
// The text of an argument as an SDK client sends and receives it: comma-separated items, their
// number and form fixed by the argument's type code (numbers, booleans, a path and its mode, point
// and object names, lists of names). Types without a form of their own are neither set nor sent.
#include "platform/core/CString.h"

class MPArguement;

namespace remote_argument
{

// Sets the argument from a request's value text; false when the text has not the form its type needs.
bool Set(MPArguement& argument, const CString& text);
// The answer's name and text for the argument, both empty for a type without a form; false when its
// value is not of the class its type holds.
bool Answer(MPArguement& argument, CString& name, CString& text);

} // namespace remote_argument
