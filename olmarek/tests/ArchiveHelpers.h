#pragma once
// Storing a record into memory and loading it back, for the record tests.
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"

#include <vector>

template <class Store> std::vector<BYTE> StoreRecord(Store store)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    store(ar);
    ar.Close();
    return file.Detach();
}

template <class Load> void LoadRecord(std::vector<BYTE> bytes, Load load)
{
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    load(ar);
}
