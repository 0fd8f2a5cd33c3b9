/*
 * Sorts the annotations of every collection in the document's database into groups of equal text
 * height, counts the members and hands back the height of the largest group. Heights are first
 * brought to one unit, so that frames and length dimensions can fall into the same group as plain
 * annotations.
 */
#include "gdt/editors/CommonTextHeight.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "gdt/annotations/AnnotationGDTComposite.h"
#include "gdt/annotations/DimensionAnnotations.h"

#include <cmath>
#include <vector>

bool FindCommonTextHeight(const CTDoc& document, double& height)
{
    struct Group {
        double value;
        int members;
    };
    std::vector<Group> groups;
    const CollectionArray& database = document.GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const CollectionAnnotations& annotations = database.GetAt(c)->GetAnnotations();
        for (unsigned long i = 0; i < annotations.GetSize(); ++i) {
            const Annotation* annotation = annotations.GetAt(AnnotationIndex(int(i)));
            double h = annotation->m_textHeight;
            // A frame without rows keeps its own m_textHeight, undivided.
            if (auto* frame = dynamic_cast<const AnnotationGDTComposite*>(annotation))
                h = frame->GetChildren().GetSize() ? frame->GetChildren().GetAt(0)->m_textHeight / AnnotationGDTComposite::kRowHeightScale
                                                   : h;
            // Dimensions keep their height in font units, as frame rows do.
            if (dynamic_cast<const AnnotateTTFLengthDim*>(annotation))
                h /= AnnotationGDTComposite::kRowHeightScale;
            Group* joined = nullptr;
            // Heights that went through the division can differ in their last bits, so equality is
            // a tolerance of 1e-12 and not ==.
            for (Group& group : groups)
                if (std::fabs(group.value - h) < 1e-12) {
                    joined = &group;
                    break;
                }
            if (joined)
                ++joined->members;
            else
                groups.push_back({h, 1});
        }
    }
    if (groups.empty())
        return false;
    // The strict comparison lets the group met first win a tie: heights 0.1, 0.2, 0.2, 0.1 make
    // two groups of two, and 0.1 is returned.
    const Group* best = &groups.front();
    for (const Group& group : groups)
        if (group.members > best->members)
            best = &group;
    height = best->value;
    return true;
}
