#pragma once
// A description of tables to set up on a data source, for CDTKDatabase's schema set-up.
#include "platform/core/CString.h"

#include <vector>

struct CDTKColumnDef {
    bool exists = false;
    CString name;
    short sqlType = 0; // ODBC SQL type code
    short length = 0;
    short scale = 0;
    CString clause; // written after the type, e.g. a constraint; empty when none
};

// An item of a table beside its columns (an index, a key) that only carries its exists flag here.
struct CDTKTableItemDef {
    bool exists = false;
    CString name;
};

struct CDTKTableDef {
    bool exists = false;
    CString name;
    std::vector<CDTKColumnDef> columns;
    std::vector<CDTKTableItemDef> items;
};

struct CDTKSchema {
    std::vector<CDTKTableDef> tables;
};
