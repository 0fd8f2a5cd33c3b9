#include "instruments/devices/robot/Rob.h"

#include "instruments/devices/robot/DRobotDialogs.h"
#include "instruments/devices/robot/JointSet.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/Exceptions.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

IMPLEMENT_SERIAL(Rob, CObject, 0)

Rob::Rob() : m_deflection(new DeflectionWrapper)
{
    m_deflection->SetRobot(this);
}

Rob::Rob(const Rob& other) : Rob()
{
    CopyFrom(other);
}

Rob::~Rob()
{
    DeleteEntities();
    delete m_deflection;
}

KEnt* Rob::GetEntity(int i) const
{
    if (i < 0 || i >= GetEntityCount())
        throw CInvalidArgException("robot entity out of range");
    return m_entities.GetAt(static_cast<unsigned long>(i));
}

const Transform& Rob::GetToolTransform() const
{
    const KEnt* tool = GetTool();
    if (!tool)
        throw CInvalidArgException("robot without a tool");
    return tool->GetChainTransform();
}

KEntLink* Rob::GetLink(int i) const
{
    auto* link = DYNAMIC_DOWNCAST(KEntLink, GetEntity(m_firstLink + i));
    if (!link)
        throw CInvalidArgException("robot joint without a link");
    return link;
}

void Rob::InsertEntity(int position, KEnt* entity)
{
    // Past the end would leave empty slots in the chain.
    if (position < 0 || position > GetEntityCount()) {
        delete entity;
        throw CInvalidArgException("robot entity position out of range");
    }
    m_entities.InsertAt(position, entity);
}

void Rob::RemoveEntity(int position)
{
    GetEntity(position);
    m_entities.DeleteAt(static_cast<unsigned long>(position));
}

void Rob::FindFirstLink()
{
    m_firstLink = 0;
    for (int i = 0; i < GetEntityCount(); ++i)
        if (GetEntity(i)->IsKindOf(RUNTIME_CLASS(KEntLink))) {
            m_firstLink = i;
            return;
        }
}

void Rob::CopyFrom(const Rob& other)
{
    if (this == &other)
        return;
    bool sameKinds = GetEntityCount() == other.GetEntityCount();
    for (int i = 0; sameKinds && i < GetEntityCount(); ++i)
        sameKinds = GetEntity(i)->GetRuntimeClass() == other.GetEntity(i)->GetRuntimeClass();
    if (!sameKinds) {
        // Rebuilt with the other's entity kinds, so that every position takes its values.
        DeleteEntities();
        for (int i = 0; i < other.GetEntityCount(); ++i)
            m_entities.Add(static_cast<KEnt*>(other.GetEntity(i)->GetRuntimeClass()->CreateObject()));
    }
    for (int i = 0; i < other.GetEntityCount(); ++i)
        GetEntity(i)->CopyFrom(*other.GetEntity(i));
    m_deflection->CopyFrom(*other.m_deflection);
    m_firstLink = other.m_firstLink;
    m_name = other.m_name;
    FindFirstLink();
}

void Rob::BuildDefault(double s)
{
    DeleteEntities();
    m_name = "Default";
    auto* base = new KEntBase;
    base->SetName("Base");
    Transform placement = base->GetTransform();
    placement.SetTranslation(0, 0, 0);
    base->SetTransform(placement);
    m_entities.Add(base);
    struct LinkRow {
        const char* name;
        double alpha, a, d;
    };
    const LinkRow rows[] = {{"Link 1: Waist", 0, 0, 0},    {"Link 2: Shoulder", 90, 7, 0},
                            {"Link 3: Elbow", 0, 37.5, 0}, {"Link 4: Roll", 90, 8.5, 75},
                            {"Link 5: Pitch", 90, 0, 0},   {"Link 6: Yaw", 90, 0, 0}};
    for (const LinkRow& row : rows) {
        auto* link = new KEntLink;
        link->SetName(row.name);
        link->m_alpha = row.alpha;
        link->m_a = row.a * s;
        link->m_d = row.d * s;
        const unsigned long position = m_entities.Add(link);
        if (row.name == rows[0].name)
            m_firstLink = LONG(position);
    }
    auto* tool = new KEntTool;
    tool->SetName("Tool");
    Transform toolPlacement;
    toolPlacement.SetTranslationRotation(Vector(0, 0, 8 * s), Vector(0, 0, 0));
    tool->SetTransform(toolPlacement);
    m_entities.Add(tool);
    m_deflection->SetDefaultParameters();
    FindFirstLink();
    JointSet pose(GenVec(6));
    const double values[6] = {0, 90, 0, 0, 180, 0};
    for (int i = 0; i < 6; ++i)
        pose.Set(i, values[i]);
    SetJoints(pose);
    ForwardKinematics();
}

void Rob::ScaleLengths(double factor)
{
    for (int i = 0; i < GetEntityCount(); ++i)
        GetEntity(i)->ScaleLengths(factor);
}

void Rob::SetJoints(const JointSet& joints)
{
    for (int i = 0; i < joints.GetSize(); ++i)
        GetLink(i)->m_theta = joints.Get(i);
}

void Rob::GetJoints(JointSet& joints) const
{
    for (int i = 0; i < kJointCount; ++i)
        joints.Set(i, GetLink(i)->m_theta);
}

void Rob::ForwardKinematics()
{
    Transform accumulated;
    for (int i = 0; i < GetEntityCount(); ++i) {
        KEnt& entity = *GetEntity(i);
        entity.UpdateTransform();
        accumulated = accumulated * entity.GetTransform();
        entity.SetChainTransform(accumulated);
    }
    m_deflection->Apply();
}

void Rob::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_deflection->Serialize(ar);
    if (ar.IsStoring())
        ar << m_name;
    else
        ar >> m_name;
    if (ar.IsLoading())
        DeleteEntities();
    m_entities.SerializeObArray(ar);
    if (ar.IsLoading())
        FindFirstLink();
}

void Rob::ExportSpreadsheet()
{
    CFileDialog chooser(FALSE, "xls", "kinematics.xls", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        "Parameters (*.xls)|*.xls|All files|*.*||");
    const CString title = BKWLang.Get("Kinematic Parameter Spreadsheet");
    chooser.m_ofn.lpstrTitle = title.GetString();
    if (chooser.DoModal() != IDOK)
        return;
    WriteSpreadsheet(chooser.GetPathName());
    platform::ShellOpen(static_cast<const char*>(chooser.GetPathName()));
}

bool Rob::WriteSpreadsheet(const CString& path) const
{
    // Every link is looked up before the file is made: a short chain leaves an earlier file as it was.
    const KEntLink* links[kJointCount];
    for (int i = 0; i < kJointCount; ++i)
        links[i] = GetLink(i);
    CStdioFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
        AfxMessageBox(BKWLang.Get("Unable to open file."));
        return false;
    }
    auto poseLine = [](const KEnt& entity) {
        Vector t, r;
        entity.GetTransform().GetTranslationRotation(t, r);
        CString line;
        line.Format("%s\t%f\t%f\t%f\t\t%f\t%f\t%f\n", entity.GetName().GetString(), t.x, t.y, t.z, r.x, r.y, r.z);
        return line;
    };
    CString line;
    line.Format("Calibration Name:  %s\n\n", m_name.GetString());
    file.WriteString(line);
    file.WriteString("\tX\tY\tZ\t\tRx\tRy\tRz\n");
    file.WriteString(poseLine(*GetBase()));
    file.WriteString("\n");
    file.WriteString("\tAlpha\tA\tD\tTheta Offset\t\tDeflect\tJoint Wt\tJoint Torsion\tLink Wt.\tLink Moment\n");
    for (const KEntLink* link : links) {
        const DeflectionElement& e = link->GetDeflection();
        line.Format("%s\t%f\t%f\t%f\t%f\t\t%d\t%f\t%f\t%f\t%f\n", link->GetName().GetString(), link->m_alpha, link->m_a,
                    link->m_d, link->m_thetaOffset, int(e.m_on ? 1 : 0), e.m_jointWeight, e.m_stiffness.z,
                    e.m_linkWeight, e.m_section.z);
        file.WriteString(line);
    }
    file.WriteString("\n");
    file.WriteString("\tX\tY\tZ\t\tRx\tRy\tRz\n");
    file.WriteString(poseLine(*GetTool()));
    file.Close();
    return true;
}

bool Rob::EditProperties()
{
    Rob saved(*this);
    DRobotProperties dialog(*this);
    DlgFontCode::PreModalWithFont(&dialog, DRobotProperties::IDD);
    if (dialog.DoModal() == IDOK)
        return true;
    CopyFrom(saved);
    return false;
}
