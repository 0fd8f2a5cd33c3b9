#pragma once
// A node of a plan's command catalogue: a category, or a command with its argument descriptors.
#include "platform/core/WinTypes.h"
#include "plans/catalogue/ArgDescriptor.h"

#include <memory>
#include <vector>

class MPFunctTreeItem : public CObject
{
public:
    bool IsCommand() const { return m_command != 0; }

    int m_id = -1;
    CString m_name;
    int m_image = 0;
    int m_icon = 0;
    int m_command = 0;
    int m_parent = 0; // -1 for a root category
    int m_version = 0;
    std::vector<std::unique_ptr<ArgDescriptor>> m_descriptors;
    void* m_treeItem = nullptr; // the node's item in the command tree the plan last filled
    BYTE m_hidden = 0;
};
