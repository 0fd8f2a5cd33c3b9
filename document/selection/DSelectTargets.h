/*
 * Fits the shared member chooser template to two kinds of content, measured or nominal points in a
 * Container and vectors in a VectorContainer. Each traits struct supplies the reference type, the
 * group class, the texts and the static functions that the template calls by name, and each dialog
 * class adds its own dialog ID and a public way to restrict the offer. A caller constructs the
 * dialog with the job's database, its root folder and a list, and reads the choice from that same
 * list after OK.
 */
#pragma once
// "Target/Point Selection": the job's points as a tree of folders, collections, point groups and
// points (DSelectTargets), or the vectors of vector groups (DSelectVectors), chosen by tick, by
// "All" and "None", or by name with wildcards.
#include "document/selection/GroupMemberChooser.h"
#include "objects/TargetRef.h"
#include "objects/VectorRef.h"
#include "res/resource.h"

// The declarations are enough here, since the traits only name these classes and take them by
// reference.
class Container;
class VectorContainer;

// A compile-time interface without virtual functions: whatever name the template uses through
// Traits must exist both here and in VectorMembers with a matching signature, or one of the two
// choosers no longer compiles.
struct PointMembers {
    using Ref = TargetRef;
    using Group = Container;
    static constexpr int kGroupImage = 0;
    // Takes exactly one int; 12 matches give "12 targets selected from wildcard search."
    static constexpr const char* kSelectedFormat = "%d targets selected from wildcard search.";
    static constexpr const char* kNoneMatched = "No targets matched your wildcard inputs.";
    static constexpr const char* kWindowKey = "DSelectTargets";
    static bool FindByWildcard(const CollectionArray& database, const CString& collection, const CString& group,
                               const CString& member, BKWObArray<TargetRef>& found);
    static void GetAll(const CollectionArray& database, BKWObArray<TargetRef>& all);
    static int MemberCount(const Container& group);
    // Needs only the group's reference and an index, whereas the count, name and image are read
    // from the group object itself.
    static TargetRef MemberRef(const BlobRef& group, int member);
    static CString MemberName(const Container& group, int member);
    // 4 for a measured point, else 3.
    static int MemberImage(const Container& group, int member);
};

struct VectorMembers {
    using Ref = VectorRef;
    using Group = VectorContainer;
    static constexpr int kGroupImage = 0;
    static constexpr const char* kSelectedFormat = "%d vectors selected from wildcard search.";
    static constexpr const char* kNoneMatched = "No vectors matched your wildcard inputs.";
    static constexpr const char* kWindowKey = "DSelectVectors";
    static bool FindByWildcard(const CollectionArray& database, const CString& collection, const CString& group,
                               const CString& member, BKWObArray<VectorRef>& found);
    static void GetAll(const CollectionArray& database, BKWObArray<VectorRef>& all);
    static int MemberCount(const VectorContainer& group);
    static VectorRef MemberRef(const BlobRef& group, int member);
    static CString MemberName(const VectorContainer& group, int member);
    // Vectors have no variants to tell apart, so each gets image 0, the same index as their group;
    // points use 3 or 4 under a group with 0.
    static int MemberImage(const VectorContainer&, int) { return 0; }
};

class DSelectTargets : public GroupMemberChooser<PointMembers>
{
public:
    static constexpr UINT IDD = IDD_SELECT_TARGETS;

    // The list stays the caller's and must outlive the dialog, because it is written at OK. The
    // database and root are references and so cannot be absent.
    DSelectTargets(CollectionArray& database, CollectionFolder& root, BKWObArray<TargetRef>* result,
                   CWnd* parent = nullptr)
        : GroupMemberChooser(IDD, database, root, result, parent)
    {
    }
    // SetAllowed is protected in the base; this opens it to callers under the name of the kind.
    void SetAllowedTargets(const BKWObArray<TargetRef>& allowed) { SetAllowed(allowed); }
};

class DSelectVectors : public GroupMemberChooser<VectorMembers>
{
public:
    static constexpr UINT IDD = IDD_SELECT_VECTORS;

    DSelectVectors(CollectionArray& database, CollectionFolder& root, BKWObArray<VectorRef>* result,
                   CWnd* parent = nullptr)
        : GroupMemberChooser(IDD, database, root, result, parent)
    {
    }
    void SetAllowedVectors(const BKWObArray<VectorRef>& allowed) { SetAllowed(allowed); }
};
