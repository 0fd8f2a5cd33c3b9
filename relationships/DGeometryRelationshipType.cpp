#include "relationships/DGeometryRelationshipType.h"

#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Cone.h"
#include "objects/Cylinder.h"
#include "objects/Ellips.h"
#include "objects/Line.h"
#include "objects/Paraboloid.h"
#include "objects/Plane.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration geomRelTypeDialog([] {
    return platform::DialogTemplate(DGeometryRelationshipType::IDD, "Geometry Relationship Type", CRect(0, 0, 180, 150))
        .Group("Select type of fit to perform")
        .Radio(IDC_GEOM_REL_FIRST_TYPE, "Circle")
        .Radio(IDC_GEOM_REL_FIRST_TYPE + 1, "Sphere")
        .Radio(IDC_GEOM_REL_FIRST_TYPE + 2, "Plane")
        .Radio(IDC_GEOM_REL_FIRST_TYPE + 3, "Line")
        .Radio(IDC_GEOM_REL_FIRST_TYPE + 4, "Cylinder")
        .Radio(IDC_GEOM_REL_FIRST_TYPE + 5, "Cone")
        .Radio(IDC_GEOM_REL_FIRST_TYPE + 6, "Paraboloid")
        .Radio(IDC_GEOM_REL_FIRST_TYPE + 7, "Ellipse")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DGeometryRelationshipType::DGeometryRelationshipType(CWnd* parent) : CDialog(IDD, parent) {}

const CRuntimeClass* DGeometryRelationshipType::GetObjectClass() const
{
    switch (m_type) {
    case 0:
        return RUNTIME_CLASS(Circle);
    case 1:
        return RUNTIME_CLASS(Ball);
    case 2:
        return RUNTIME_CLASS(Plane);
    case 3:
        return RUNTIME_CLASS(Line);
    case 4:
        return RUNTIME_CLASS(Cylinder);
    case 5:
        return RUNTIME_CLASS(Cone);
    case 6:
        return RUNTIME_CLASS(Paraboloid);
    case 7:
        return RUNTIME_CLASS(Ellips);
    default:
        return nullptr;
    }
}

BOOL DGeometryRelationshipType::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DGeometryRelationshipType::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_GEOM_REL_FIRST_TYPE, m_type);
}
