#pragma once
// The argument type codes: which argument class a code makes and which value class a read requires.
class MPArguement;

// A new argument of the code's class, or an MPDummyArguement for a code (or class) the program lacks.
MPArguement* MakeArgument(int typeCode);
// The name of the value class that reading an argument as this code requires; null when any value will do.
const char* RequiredValueClassName(int typeCode);
// The name of the argument class the code makes; null for a code outside the table.
const char* ArgumentClassName(int typeCode);
