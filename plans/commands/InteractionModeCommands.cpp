// Plan commands that set how a running plan meets the operator: the job's interaction mode, the plan's
// halt rule and whether plan dialogs block the application; and the special plan mode of the job.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "olmarek/StringHelper.h"
#include "olmarek/TTS_Client.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

#include <initializer_list>

namespace
{

// The position of the text among the choices (compared exactly), or -1.
int ChoiceIndex(const CString& text, std::initializer_list<const char*> choices)
{
    int index = 0;
    for (const char* choice : choices) {
        if (text == choice)
            return index;
        ++index;
    }
    return -1;
}

// Window placements of the "QOLA" special mode, written to the settings section "Windows" in this order.
struct WindowSetting {
    const char* key;
    int value;
};
constexpr WindowSetting kSpecialModeLayout[] = {
    {"DMeasPlan_X", 0},          {"DMeasPlan_Y", 612},       {"DMeasPlan_CX", 420},
    {"DMeasPlan_CY", 346},       {"DMeasPlan_SHOWCMD", 1},   {"PointAt_X", 432},
    {"PointAt_Y", 56},           {"PointAt_CX", 834},        {"PointAt_CY", 943},
    {"PointAt_SHOWCMD", 1},      {"HTMLInfo_X", 432},        {"HTMLInfo_Y", 56},
    {"HTMLInfo_CX", 834},        {"HTMLInfo_CY", 943},       {"HTMLInfo_SHOWCMD", 1},
    {"UserDecisionHTML_X", 432}, {"UserDecisionHTML_Y", 56}, {"UserDecisionHTML_CX", 834},
    {"UserDecisionHTML_CY", 943}, {"UserDecisionHTML_SHOWCMD", 1}, {"MeasSingle_X", 432},
    {"MeasSingle_Y", 56},        {"MeasSingle_CX", 834},     {"MeasSingle_CY", 943},
    {"MeasSingle_SHOWCMD", 1},   {"MPPointAt_X", 432},       {"MPPointAt_Y", 56},
    {"MPPointAt_CX", 834},       {"MPPointAt_CY", 943},      {"MPPointAt_SHOWCMD", 1},
    {"BuildPoint_X", 432},       {"BuildPoint_Y", 56},       {"BuildPoint_CX", 834},
    {"BuildPoint_CY", 943},      {"BuildPoint_SHOWCMD", 1},  {"DWatchTransformInAlt_X", 729},
    {"DWatchTransformInAlt_Y", 552}, {"DSlaveObjsToInstPoints_X", 160}, {"DSlaveObjsToInstPoints_Y", 517},
    {"AskUser_X", 691},          {"AskUser_Y", 453},         {"AskUser_CX", 315},
    {"AskUser_CY", 149},         {"AskUser_SHOWCMD", 1},
};

} // namespace

int CTDoc::MPSetInteractionMode(MPStep& step)
{
    auto* mode = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!mode)
        return 0;
    const int interaction = ChoiceIndex(mode->m_value, {"Manual", "Automatic", "Silent"});
    m_userInteractionMode.m_mode = interaction < 0 ? VXIPUserInteractionMode::manual : interaction;
    if (interaction < 0) {
        step.ReportFailure();
        return 0;
    }
    auto* halt = step.GetArgumentAs<MPArgReturnString>(1, 103);
    if (!halt)
        return 0;
    const int rule =
        ChoiceIndex(halt->m_value, {"Halt on Failure Only", "Halt on Failure or Partial Success", "Never Halt"});
    step.GetWrapper()->m_haltMode = rule < 0 ? MPWrapper::haltOnFailure : rule;
    if (rule < 0) {
        step.ReportFailure();
        return 0;
    }
    auto* dialogs = step.GetArgumentAs<MPArgReturnString>(2, 103);
    if (!dialogs)
        return 0;
    static_cast<CTApp*>(AfxGetApp())->SetEntireAppModalOverride(dialogs->m_value != "Block Application Interaction");
    step.ReportSuccess();
    return 1;
}

// "Set Special MP Mode": the keyword and flag are kept by the job; the "QOLA" mode lays out the plan
// windows each time it is enabled.
int CTDoc::MPSetSpecialMPMode(MPStep& step)
{
    auto* keyword = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!keyword)
        return 0;
    m_strPlanDialogText = keyword->m_value;
    auto* enabled = step.GetArgumentAs<MPArgReturnBool>(1, 104);
    if (!enabled)
        return 0;
    m_nPlanDialogOption = enabled->m_value ? 1 : 0;
    if (enabled->m_value && StringHelper::NameCompare(keyword->m_value, "QOLA")) {
        auto& app = *static_cast<CTApp*>(AfxGetApp());
        for (const WindowSetting& setting : kSpecialModeLayout)
            app.WriteProfileInt("Windows", setting.key, setting.value);
        app.GetSpeech().WriteRegistry();
    }
    step.ReportSuccess();
    return 1;
}

namespace
{

const MPCommandRegistration setInteractionMode(2740, &DocumentMember<&CTDoc::MPSetInteractionMode>);
const MPCommandRegistration setSpecialMPMode(2742, &DocumentMember<&CTDoc::MPSetSpecialMPMode>);

} // namespace
