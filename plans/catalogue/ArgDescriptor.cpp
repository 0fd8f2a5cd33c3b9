/*
 * Defines the constructor and destructor where MPArgReturn is complete, which deleting m_default
 * through its unique_ptr requires.
 */
#include "plans/catalogue/ArgDescriptor.h"

#include "plans/arguments/MPArgReturn.h"

ArgDescriptor::ArgDescriptor() = default;
ArgDescriptor::~ArgDescriptor() = default;
