#include "olmarek/GLRCLocalStorage.h"

#include <set>
#include <vector>

namespace {
// The rendering contexts live on the GUI thread only, and so do their stores.
std::set<GLRCLocalStorage*>& Stores()
{
    static std::set<GLRCLocalStorage*> stores;
    return stores;
}
} // namespace

GLRCLocalStorage::GLRCLocalStorage()
{
    Stores().insert(this);
}

GLRCLocalStorage::GLRCLocalStorage(const GLRCLocalStorage&) : GLRCLocalStorage() {}

GLRCLocalStorage::~GLRCLocalStorage()
{
    Stores().erase(this);
}

void GLRCLocalStorage::OnGLContextDestroyed(const void* context)
{
    // A store may go while another forgets (a list's owner released with it), so walk a copy.
    const std::vector<GLRCLocalStorage*> stores(Stores().begin(), Stores().end());
    for (GLRCLocalStorage* store : stores)
        if (Stores().count(store))
            store->ForgetContext(context);
}
