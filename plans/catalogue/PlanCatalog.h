#pragma once
// The command catalogue of plans: categories and commands with their argument descriptors, in
// the order a plan's editor shows them, and the images of their icons. The program's catalogue is
// built once for each set of commands it may hold and shared by every plan (Shared).
#include "plans/catalogue/MPFunctTreeItem.h"

#include <memory>
#include <vector>

class CImageList;
class MPArgReturn;

class PlanCatalog
{
public:
    PlanCatalog();
    ~PlanCatalog();
    PlanCatalog(const PlanCatalog&) = delete;
    PlanCatalog& operator=(const PlanCatalog&) = delete;

    // The whole catalogue of the program: the customer operations when the site switches them on,
    // the QOLA operations for a job in that special plan mode.
    static std::shared_ptr<const PlanCatalog> Shared(bool customerOperations, bool qolaOperations);
    // The same catalogue made anew, for a plan that changes its own.
    static std::unique_ptr<PlanCatalog> Build(bool customerOperations, bool qolaOperations);

    // Returns the node index.
    int AddCommand(int id, const CString& name, int icon, int command, int parent, int version);
    // Adds an argument descriptor to the first node with the id; false (the default deleted) when
    // no node has it yet.
    bool AddArgument(int id, int typeCode, const CString& label, int output, MPArgReturn* defaultValue);
    void HideCommand(int id);

    const std::vector<std::unique_ptr<MPFunctTreeItem>>& GetNodes() const { return m_nodes; }
    // The icons of the nodes, each icon once.
    CImageList* GetImages() const { return m_images.get(); }

private:
    // Adds an icon resource to the image list when it is not there yet.
    void AddImage(int icon);

    std::vector<std::unique_ptr<MPFunctTreeItem>> m_nodes;
    std::unique_ptr<CImageList> m_images;
};
