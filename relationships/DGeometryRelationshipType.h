#pragma once
// "Geometry Relationship Type": the kind of shape to fit to points that come without a nominal
// object.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DGeometryRelationshipType : public CDialog
{
public:
    static constexpr UINT IDD = IDD_GEOM_REL_TYPE;

    explicit DGeometryRelationshipType(CWnd* parent = nullptr);

    // The object class of the chosen kind: Circle, Ball, Plane, Line, Cylinder, Cone, Paraboloid,
    // Ellips for 0 to 7; none otherwise.
    const CRuntimeClass* GetObjectClass() const;

    int m_type = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
