/*
 * Remembers the path of a picture file once it opens and holds at least one byte.
 */
#include "olmarek/ui/BKWImageControl.h"

#include <fstream>

bool BKWImageControl::LoadPicture(const CString& path)
{
    m_picture.Empty();
    std::ifstream file(path.GetString(), std::ios::binary);
    if (!file || file.peek() == std::ifstream::traits_type::eof())
        return false;
    m_picture = path;
    return true;
}
