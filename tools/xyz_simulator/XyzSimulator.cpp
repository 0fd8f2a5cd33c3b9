/*
 * Plays a measuring instrument towards a job program. The options are parsed into targets,
 * elements, noise and an optional placement and part; Start then listens, connects the heartbeat
 * and reports ready. Incoming batches go packet by packet through Handle, which turns each request
 * into a target, has Observe make a noisy reading of it and passes the result to Send. While a
 * batch is handled, Send only queues, and the queue leaves as one batch at the end. An MPResult
 * ahead of a request supplies the code, id and step that the request's answer carries.
 */
#include "tools/xyz_simulator/XyzSimulator.h"
#include "tools/xyz_simulator/SimulatedArm.h"

#include "olmarek/net/QuickSockListen.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/PacketClone.h"
#include "olmarek/packets/VXIPAutoMeasProximity.h"
#include "olmarek/packets/VXIPAlignmentProjector.h"
#include "olmarek/packets/VXIPCloudViewControl.h"
#include "olmarek/packets/VXIPCribSheet.h"
#include "olmarek/packets/VXIPFlags.h"
#include "olmarek/packets/VXIPGeomCircle.h"
#include "olmarek/packets/VXIPGroupTarget.h"
#include "olmarek/packets/VXIPKLXMeasure.h"
#include "olmarek/packets/VXIPHitMeasureButton.h"
#include "olmarek/packets/VXIPInstBaseAndWorking.h"
#include "olmarek/packets/VXIPInstConfigurationControl.h"
#include "olmarek/packets/VXIPJumpVXInstrument.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/packets/VXIPMeasDataCMM.h"
#include "olmarek/packets/VXIPMeasDataEDMTheo.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPMeasGroup.h"
#include "olmarek/packets/VXIPMeasureEdge.h"
#include "olmarek/packets/VXIPMeasureSinglePointHere.h"
#include "olmarek/packets/VXIPMeasureSinglePointThere.h"
#include "olmarek/packets/VXIPMeasureTrackTape.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "olmarek/packets/VXIPNetworkElementList.h"
#include "olmarek/packets/VXIPOnMeasDone.h"
#include "olmarek/packets/VXIPOpCheck.h"
#include "olmarek/packets/VXIPProjector.h"
#include "olmarek/ProjectorPoints.h"
#include "olmarek/packets/VXIPScanPerimeter.h"
#include "olmarek/packets/VXIPSetMeasMode.h"
#include "olmarek/packets/VXIPUserName.h"
#include "olmarek/packets/VXIPWeatherWrap.h"
#include "olmarek/packets/VXIPWindowState.h"
#include "olmarek/packets/VXPPMachineCommand.h"
#include "platform/core/CTime.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/CSocket.h"
#include "platform/net/SocketAddress.h"
#include "tools/xyz_simulator/KeywordLines.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace tools
{
namespace
{

// These codes go out in answers. kAim and kMeasureButton are also compared with the code of the
// MPResult that came before, to decide whether an aim or a button press is answered under its
// code.
enum RequestCode : LONG { kReady = 0, kAim = 8001, kMeasureHere = 8002, kMeasureThere = 8003, kWeather = 8004,
                        kMeasureButton = 8005 };

bool ParseNumber(const std::string& text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The whole text has to be used up: "5" passes, "5mm" and an empty text do not. The value is
    // written even when the text is refused, so callers must look at the result first.
    return !text.empty() && end && *end == '\0';
}

// "name,x,y,z"
bool ParseTarget(const std::string& text, SimulatedTarget& target)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ','))
        parts.push_back(part);
    // Exactly four fields are needed, so a name cannot contain a comma. The comma expression
    // assigns the name last, once all three numbers have been read, and makes the condition true.
    return parts.size() == 4 && !parts[0].empty() && ParseNumber(parts[1], target.position.x) &&
           ParseNumber(parts[2], target.position.y) && ParseNumber(parts[3], target.position.z) &&
           (target.name = parts[0], true);
}

// Numbers separated by commas, exactly as many as asked for.
bool ParseNumbers(const std::string& text, std::vector<double>& values, std::size_t count)
{
    values.clear();
    std::stringstream stream(text);
    std::string part;
    double value = 0;
    // An empty field between two commas reaches ParseNumber as an empty text and refuses the whole
    // list, so a missing number cannot shift the ones after it.
    while (std::getline(stream, part, ',')) {
        if (!ParseNumber(part, value))
            return false;
        values.push_back(value);
    }
    return values.size() == count;
}

// "rx,ry,rz,x,y,z": fixed XYZ angles in degrees, then the translation.
bool ParsePlacement(const std::string& text, Transform& placement)
{
    std::vector<double> values;
    if (!ParseNumbers(text, values, 6))
        return false;
    placement.SetRotation(values[0], values[1], values[2]);
    // The translation is stored in the unit the user typed. SimulatorOptions::Parse scales it to
    // inches after all arguments are known.
    placement.SetTranslation(values[3], values[4], values[5]);
    return true;
}

bool ParseUnit(const std::string& name, double& inchesPerUnit)
{
    // Each factor is the number of inches in one unit, so a length is multiplied by it: 254 mm
    // times 1/25.4 is 10 inches.
    static const std::pair<const char*, double> units[] = {
        {"in", 1.0}, {"ft", 12.0}, {"m", 1000.0 / 25.4}, {"cm", 10.0 / 25.4}, {"mm", 1.0 / 25.4}};
    for (const auto& [unit, inches] : units)
        if (name == unit) {
            inchesPerUnit = inches;
            return true;
        }
    return false;
}

bool ParseReadings(const std::string& name, SimulatorOptions::Readings& readings)
{
    // The arm readings have no word here. They are chosen by --arm alone, because they need the
    // joint values that the arm file supplies.
    if (name == "xyz")
        readings = SimulatorOptions::Readings::xyz;
    else if (name == "angles")
        readings = SimulatorOptions::Readings::angles;
    else if (name == "polar")
        readings = SimulatorOptions::Readings::polar;
    else
        return false;
    return true;
}

// Whether the position lies inside the closed polygon of the points, seen along the instrument's Z axis.
bool WithinPerimeter(const VectorArray& points, const Vector& position)
{
    // Counts the edges that cross the line running from the position towards larger x; an odd
    // number means inside. For a square from 0 to 10, position (5,5) crosses only the edge at x =
    // 10 and is inside, while (12,5) crosses none. Starting j at the last point closes the
    // polygon.
    bool inside = false;
    for (INT_PTR i = 0, j = points.GetSize() - 1; i < points.GetSize(); j = i++) {
        const Vector& a = points.GetAt(i);
        const Vector& b = points.GetAt(j);
        // Only edges with one end above the position and one not above it pass this test, so b.y -
        // a.y cannot be zero in the division below.
        if ((a.y > position.y) != (b.y > position.y) &&
            position.x < (b.x - a.x) * (position.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Where an aim points in the instrument's frame (inches). Angles without a distance give only the
// direction (a unit vector, direction set).
bool AimedPoint(const VXIPMeasData* data, Vector& point, bool& direction)
{
    direction = false;
    if (auto* xyz = DYNAMIC_DOWNCAST(VXIPMeasDataXYZ, data)) {
        point = xyz->m_point;
        return true;
    }
    auto* angles = DYNAMIC_DOWNCAST(VXIPMeasDataTheo, data);
    if (!angles)
        return false;
    auto* polar = DYNAMIC_DOWNCAST(VXIPMeasDataEDMTheo, data);
    // A polar aim whose distance is zero or negative is treated like plain angles, so the point
    // becomes a unit direction instead of collapsing onto the instrument.
    direction = !polar || polar->m_distance <= 0.0;
    // The horizontal angle of a packet runs opposite to the one RTPtoXYZ takes, hence 360 minus
    // it: 330 in the packet becomes 30. Observe applies the same reversal on the way out, and the
    // two must be changed together.
    point = Vector::RTPtoXYZ(direction ? 1.0 : polar->m_distance, 360.0 - angles->m_horizontal, angles->m_vertical);
    return true;
}

} // namespace

bool SimulatorOptions::ReadPlacement(const std::string& path, std::string& error)
{
    // Values go straight into the options as the lines are read, so a failure part way leaves the
    // earlier lines applied. Noise and translation stay in the file's unit until Parse has
    // finished, which lets the "unit" line stand anywhere in the file.
    const bool read =
        ReadKeywordLines(path, "placement", error, [&](const std::string& key, std::istringstream& fields) {
            Vector v;
            std::string text;
            double numeric = 0;
            bool good = false;
            if (key == "rotation" && (fields >> v.x >> v.y >> v.z)) {
                placement.SetRotation(v);
                good = true;
            } else if (key == "translation" && (fields >> v.x >> v.y >> v.z)) {
                placement.SetTranslation(v);
                good = true;
            } else if (key == "noise") {
                good = (fields >> noise) && noise >= 0;
            } else if (key == "seed" && (fields >> numeric) && numeric >= 0) {
                // The seed is read as a floating-point number and cut to a whole one, so 42.7
                // gives 42.
                seed = static_cast<unsigned long long>(numeric);
                good = true;
            } else if (key == "readings") {
                good = (fields >> text) && ParseReadings(text, readings);
            } else if (key == "unit") {
                good = (fields >> text) && ParseUnit(text, inchesPerUnit);
            } else if (key == "part" && (fields >> text)) {
                // A relative part file lies beside the placement file.
                partFile = std::filesystem::path(text).is_absolute()
                               ? text
                               : (std::filesystem::path(path).parent_path() / text).string();
                good = true;
            }
            // Anything left on the line after the expected values refuses it, which catches a
            // fourth coordinate or a misplaced comment.
            return good && !(fields >> text);
        });
    // Any placement file that was read switches to placed mode, even one holding only a noise or
    // unit line; SurfaceAt then works through the placement.
    if (read)
        placed = true;
    return read;
}

bool SimulatorOptions::ReadTargets(const std::string& path, std::string& error)
{
    // The first word of a line is the target's name, so a name has no blanks in it. The positions
    // are taken as inches: Parse does not apply --unit to them. Targets read before a bad line
    // stay in the list.
    return ReadKeywordLines(path, "target", error, [&](const std::string& name, std::istringstream& fields) {
        SimulatedTarget target;
        target.name = name;
        if (!(fields >> target.position.x >> target.position.y >> target.position.z))
            return false;
        targets.push_back(target);
        return true;
    });
}

const char* SimulatorOptions::Usage()
{
    return "xyz_simulator host:port [/Init] [/IP:address] [--target name,x,y,z]... [--targets-file path]\n"
           "              [--element name,x,y,z]... [--noise sd] [--uncertainty inches] [--seed n]\n"
           "              [--live-interval ms] [--live-count n] [--live-step inches] [--group name]\n"
           "              [--placement rx,ry,rz,x,y,z] [--placement-file path] [--unit in|ft|m|cm|mm]\n"
           "              [--part path] [--fail point]... [--readings xyz|angles|polar] [--arm path]\n"
           "xyz_simulator --help\n"
           "With a placement (the instrument's true one in the job's frame: fixed XYZ angles in degrees, then the\n"
           "translation) the positions asked for are measured where it puts them. --unit is the unit of --noise,\n"
           "of the translation and of the part's lengths; inches by default.\n"
           "With --arm it is an arm: the file has 'link x y z rx ry rz axis' lines (inches, degrees; axis none,\n"
           "x, y, z, rx, ry or rz) and 'pose name j1 j2 ...' lines; each pose is a target at the probe tip that\n"
           "the chain gives for its joints, measured with those joint values.\n"
           "A part file describes the part in the job's frame, one feature a line ('#' starts a comment):\n"
           "  plane NAME px py pz nx ny nz [form F] [offset D]\n"
           "      the plane through p with normal n, made D along n away from it; its surface undulates with\n"
           "      peak-to-valley F (wavelength 2 inches across the plane)\n"
           "  cylinder NAME px py pz ax ay az radius R [form F] [size D] [position dx dy dz]\n"
           "      a bore or boss about the axis through p along a, made with radius R + D, its axis moved across\n"
           "      itself by (dx, dy, dz), with three lobes of peak-to-valley F\n"
           "  capture C\n"
           "      a position asked for is measured on the nearest feature whose nominal surface lies within C of\n"
           "      it (default 0.5 inch), at the point of the made feature nearest it; otherwise at the position\n"
           "A placement file holds lines 'rotation rx ry rz', 'translation x y z', 'noise sd', 'seed n', 'unit u' and\n"
           "'part path' (beside the placement file when relative); XYZ_SIMULATOR_PLACEMENT_FILE names one when no\n"
           "placement is given.\n"
           "A measurement asked for a point named by --fail, or one that cannot be measured, is answered with the\n"
           "report that the point was not measured.\n";
}

bool SimulatorOptions::AsksForHelp(const std::vector<std::string>& args)
{
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h")
            return true;
    return false;
}

void SimulatorOptions::AddPlacementFromEnvironment(std::vector<std::string>& args)
{
    // Must run before Parse, since it works by adding arguments. An empty variable counts as
    // unset, and any placement or part given on the command line keeps the variable out
    // altogether; the two are not merged.
    const char* file = std::getenv("XYZ_SIMULATOR_PLACEMENT_FILE");
    if (!file || !*file)
        return;
    for (const std::string& arg : args)
        if (arg == "--placement" || arg == "--placement-file" || arg == "--part")
            return;
    args.push_back("--placement-file");
    args.push_back(file);
}

void SimulatorOptions::AddReadingsFromEnvironment(std::vector<std::string>& args)
{
    // Works like the placement variable: an explicit --readings wins, and the word itself is only
    // checked later, when Parse reaches it.
    const char* readings = std::getenv("XYZ_SIMULATOR_READINGS");
    if (!readings || !*readings || std::find(args.begin(), args.end(), "--readings") != args.end())
        return;
    args.push_back("--readings");
    args.push_back(readings);
}

bool SimulatorOptions::Parse(const std::vector<std::string>& args, std::string& error)
{
    if (args.empty()) {
        error = "the address to connect to is missing";
        return false;
    }
    // The last colon separates the port, so everything before it, further colons included, belongs
    // to the host.
    std::size_t colon = args[0].rfind(':');
    double port = 0;
    if (colon == std::string::npos || !ParseNumber(args[0].substr(colon + 1), port) || port < 1 || port > 65535) {
        error = "not an address and port: " + args[0];
        return false;
    }
    host = args[0].substr(0, colon);
    this->port = unsigned(port);
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Taking a value moves i past it. If the value is then refused, the chain below falls
        // through to the final branch, and since arg still refers to the option, "--noise -1" is
        // reported as "bad argument: --noise".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        auto number = [&](double& out) {
            std::string text;
            return value(text) && ParseNumber(text, out);
        };
        std::string text;
        double numeric = 0;
        SimulatedTarget target;
        // Several branches have an empty body because their condition already stored the value in
        // the option. A new option that takes a value must compare arg before calling value or
        // number, or it would swallow the argument of another option.
        if (arg == "/Init") {
            initialise = true;
        } else if (arg.rfind("/IP:", 0) == 0) {
            deviceAddress = arg.substr(4);
        } else if (arg == "--target" && value(text) && ParseTarget(text, target)) {
            targets.push_back(target);
        } else if (arg == "--element" && value(text) && ParseTarget(text, target)) {
            elements.push_back(target);
        } else if (arg == "--targets-file" && value(text)) {
            if (!ReadTargets(text, error))
                return false;
        } else if (arg == "--noise" && number(noise) && noise >= 0) {
        } else if (arg == "--uncertainty" && number(uncertainty) && uncertainty >= 0) {
        } else if (arg == "--seed" && number(numeric) && numeric >= 0) {
            seed = static_cast<unsigned long long>(numeric);
        } else if (arg == "--live-interval" && number(numeric) && numeric >= 0 && numeric <= 3600000) {
            // The upper limits keep the conversion to int within range and hold the interval to at
            // most one hour in milliseconds.
            liveIntervalMs = int(numeric);
        } else if (arg == "--live-count" && number(numeric) && numeric >= 0 && numeric <= 1e9) {
            liveCount = int(numeric);
        } else if (arg == "--live-step" && number(liveStep)) {
        } else if (arg == "--group" && value(group)) {
        } else if (arg == "--fail" && value(text)) {
            failing.push_back(text);
        } else if (arg == "--placement" && value(text) && ParsePlacement(text, placement)) {
            placed = true;
        } else if (arg == "--placement-file" && value(text)) {
            if (!ReadPlacement(text, error))
                return false;
        } else if (arg == "--part" && value(partFile)) {
            // A part is described in the job's frame, so it only takes effect when SurfaceAt works
            // in that frame; naming one therefore turns on placed mode.
            placed = true;
        } else if (arg == "--arm" && value(armFile)) {
            readings = Readings::arm;
            // The arm object is needed only while reading. Each pose leaves its tip and joint
            // values in a target, and ObserveArm takes them from there. The poses are added to
            // targets given earlier.
            SimulatedArm arm;
            if (!arm.Read(armFile, targets, error))
                return false;
        } else if (arg == "--readings" && value(text) && ParseReadings(text, readings)) {
        } else if (arg == "--unit" && value(text) && ParseUnit(text, inchesPerUnit)) {
        } else {
            error = "bad argument: " + arg;
            return false;
        }
    }
    // Scaling waits until the loop is over so that --unit may come after the values it applies to:
    // --noise 0.1 with --unit mm ends as about 0.0039 inch. Uncertainty, live step, targets and
    // elements are not scaled.
    noise *= inchesPerUnit;
    placement.SetTranslation(placement.GetTranslation() * inchesPerUnit);
    // The part is read last because its lengths need the final unit, whichever argument or file
    // set it.
    return partFile.empty() || part.Read(partFile, inchesPerUnit, error);
}

// The first connection: its closing ends the simulation.
class XyzSimulator::Heartbeat : public CSocket
{
public:
    explicit Heartbeat(XyzSimulator& owner) : m_owner(owner) {}

protected:
    void OnReceive(int) override
    {
        char buffer[256];
        // The bytes are read and discarded; this connection only shows that the program is still
        // there.
        while (CAsyncSocket::Receive(buffer, sizeof buffer) > 0) {
        }
    }
    void OnClose(int) override
    {
        // The socket is closed first, then the owner is told, which stops the event loop.
        Close();
        m_owner.OnHeartbeatClosed();
    }

private:
    // The simulator holds its heartbeat in a unique_ptr, so the reference does not outlive the
    // object it names.
    XyzSimulator& m_owner;
};

// The generator is seeded from m_options, not from the parameter, which has been moved from by
// then. That needs m_options to be declared before m_random.
XyzSimulator::XyzSimulator(SimulatorOptions options)
    : QuickSock(1), m_options(std::move(options)), m_random(m_options.seed)
{
    // The cloud starts out as the positions of the targets, so a viewer command can send or save
    // points before any cloud has been loaded.
    for (const SimulatedTarget& target : m_options.targets)
        m_cloud.push_back(target.position);
}

XyzSimulator::~XyzSimulator()
{
    DeleteBatch(m_replies.release());
    // The timer's callback captures this object, so it must not fire once the object is gone. A
    // zero id means that no timer is running.
    if (m_liveTimer)
        platform::EventLoop::Get().KillTimer(nullptr, m_liveTimer);
}

bool XyzSimulator::Start(std::string& error)
{
    auto* listener = new QuickSockListen;
    // Batches may come only from the program this one serves.
    if (platform::net::IsDottedAddress(m_options.host.c_str()))
        listener->SetExpectedPeer(m_options.host.c_str());
    // Listening comes before connecting and reporting ready, so that whatever the program sends in
    // reply finds the listener already open.
    if (!ListenForPackets(listener)) {
        error = "cannot listen for packets";
        return false;
    }
    if (!ConnectHeartbeat(m_options.host, m_options.port, error))
        return false;
    // Ready, the elements it knows, and the operator's name, which the job answers with its sign-on and
    // with where it believes the instrument stands.
    CObArray first;
    // This packet and those below live on the stack and the batch holds only their addresses. They
    // must stay in scope until SendPackets returns, and this batch must not be handed to
    // DeleteBatch as the queued replies are.
    MPResult ready(kReady, MPResult::kSuccessful);
    first.Add(&ready);
    VXIPNetworkElementList elements;
    for (const SimulatedTarget& element : m_options.elements) {
        Transform pose;
        pose.SetTranslation(element.position);
        elements.Add(new VXIPNetworkElement(element.name.c_str(), pose));
    }
    if (!m_options.elements.empty())
        first.Add(&elements);
    VXIPUserName user;
    const char* login = std::getenv("USER");
    // An unset or empty USER falls back to "operator", so the sign-on carries a name in either
    // case.
    user.m_userName = login && *login ? login : "operator";
    first.Add(&user);
    if (!SendPackets(first)) {
        error = "cannot report ready";
        return false;
    }
    // Live readings start only after the ready report has gone out. An interval of 0 means none
    // are sent.
    if (m_options.liveIntervalMs > 0)
        m_liveTimer = platform::EventLoop::Get().SetTimer(nullptr, 0, UINT(m_options.liveIntervalMs),
                                                          [this] { SendLiveReading(); });
    return true;
}

bool XyzSimulator::ConnectHeartbeat(const std::string& host, unsigned port, std::string& error)
{
    // The new connection is made in a local object first. If it fails, the present heartbeat, the
    // destination and any queued replies are left as they were.
    auto heartbeat = std::make_unique<Heartbeat>(*this);
    heartbeat->SetTimeout(5000);
    if (!heartbeat->Create(0, SOCK_STREAM, FD_READ | FD_CLOSE) || !heartbeat->Connect(host.c_str(), port)) {
        error = "cannot connect to " + host + ":" + std::to_string(port);
        return false;
    }
    // The heartbeat it replaces closes without ending the simulation. The answers gathered so far go to
    // the program they answer, later ones to this one.
    const bool gathering = m_replies != nullptr;
    SendReplies();
    m_heartbeat = std::move(heartbeat);
    SetDestination(host.c_str(), port);
    // SendReplies leaves m_replies empty, which would make Send transmit packets one by one.
    // Inside a batch a fresh queue is therefore opened: for the packets measure, jump, measure,
    // the first answer goes to the old program, and the ready report and second answer go to the
    // new one.
    if (gathering)
        m_replies = std::make_unique<CObArray>();
    return true;
}

bool XyzSimulator::Jump(const VXIPJumpVXInstrument& jump)
{
    std::string error;
    // A port outside 1 to 65535 is refused before any connection is tried. After a refusal the
    // simulation carries on with the program it already serves.
    if (jump.m_port <= 0 || jump.m_port > 65535 ||
        !ConnectHeartbeat(jump.m_address.GetString(), unsigned(jump.m_port), error)) {
        std::fprintf(stderr, "xyz_simulator: jump refused: %s\n", error.c_str());
        return false;
    }
    // The program jumped to gets the same ready report as the first one, but no element list and
    // no user name.
    MPResult ready(kReady, MPResult::kSuccessful);
    return Send(ready);
}

void XyzSimulator::WalkProximity()
{
    // Requires m_proximity to be set, which Handle checks. Each target is offered in list order,
    // and those that CheckPoint accepts are measured under the name it returns, in the collection
    // and group of the proximity packet. Of the other results none is used here.
    for (const SimulatedTarget& target : m_options.targets) {
        CString name;
        double distance = 0.0, axisDistance = 0.0;
        Vector start, end, nominal, reading;
        int flag = 1;
        if (m_proximity->CheckPoint(target.position, 0.0, true, true, false, name, distance, axisDistance, start, end,
                                    flag, nominal, reading))
            SendMeasurement(&target, m_proximity->m_collection, m_proximity->m_group, name);
    }
}

bool XyzSimulator::Project(const VXIPProjector& projection) const
{
    std::ofstream file(kProjectionFile, std::ios::app);
    // The header gives the number of items in the list. Items that are neither points nor text
    // write nothing, so fewer records than that may follow. Repeated projections are appended to
    // the same file.
    file << "projection " << projection.m_items.GetSize() << "\n";
    for (unsigned long i = 0; i < projection.m_items.GetSize(); ++i) {
        if (auto* line = DYNAMIC_DOWNCAST(ProjectorPoints, projection.m_items.GetAt(i))) {
            file << "polyline " << line->m_points.GetSize() << "\n";
            for (unsigned long p = 0; p < line->m_points.GetSize(); ++p) {
                const Vector& point = line->m_points[p].m_point;
                file << point.x << " " << point.y << " " << point.z << "\n";
            }
        } else if (auto* text = DYNAMIC_DOWNCAST(ProjectorTextIdentifier, projection.m_items.GetAt(i))) {
            const Vector origin = text->m_placement.GetTranslation();
            file << "text " << origin.x << " " << origin.y << " " << origin.z << " " << text->m_dHeight << " "
                 << text->m_text.GetString() << "\n";
        }
    }
    // A file that could not be opened or written shows up here as false, since the stream keeps
    // its failed state; Handle then sends no acknowledgement.
    return bool(file.flush());
}

void XyzSimulator::OnHeartbeatClosed()
{
    platform::EventLoop::Get().PostQuit(0);
}

// What the handlers send goes back in one batch after the last packet, on one connection.
void XyzSimulator::ProcessPackets(CObArray* batch)
{
    // The existence of this array is what makes Send queue instead of transmit. It is created
    // before the first handler runs and sent after the last one.
    m_replies = std::make_unique<CObArray>();
    for (INT_PTR i = 0; i < batch->GetSize(); ++i)
        Handle(*batch->GetAt(i));
    // The received packets are gone after this, so a handler has to copy whatever it needs later,
    // as is done with the proximity packet.
    DeleteBatch(batch);
    SendReplies();
}

void XyzSimulator::SendReplies()
{
    // The queue is taken out of the member first, so the simulator is back to direct sending
    // whether or not this transmission succeeds. Without a queue the call does nothing, which lets
    // ConnectHeartbeat use it at start-up too.
    std::unique_ptr<CObArray> replies = std::move(m_replies);
    if (!replies)
        return;
    if (replies->GetSize() && !SendPackets(*replies))
        std::fprintf(stderr, "xyz_simulator: could not send %d answers\n", int(replies->GetSize()));
    DeleteBatch(replies.release());
}

void XyzSimulator::OnBatchDropped(const CString& peer, const CString& reason)
{
    std::fprintf(stderr, "xyz_simulator: batch from %s dropped: %s\n", peer.GetString(), reason.GetString());
}

void XyzSimulator::Handle(CObject& packet)
{
    // The details are kept for the packet that follows, so an MPResult has to come before the
    // request it belongs to. With step 7 followed by a VXIPWindowState, the answer is a success
    // for step 7. Packets matching no branch are ignored.
    if (auto* result = DYNAMIC_DOWNCAST(MPResult, &packet)) {
        m_pendingCode = result->GetCode();
        m_pendingId = result->GetRequestId();
        m_pendingStep = result->GetStepIndex();
    } else if (auto* here = DYNAMIC_DOWNCAST(VXIPMeasureSinglePointHere, &packet)) {
        // A name that is not among the targets does not fail the request: the next target in turn
        // is measured and reported under the requested name.
        const SimulatedTarget* target = TargetNamed(here->m_target);
        // Names given with --fail must match exactly in case, unlike target names. A failing
        // request stops before NextTarget is called, so it uses up no target.
        const bool failing = std::find(m_options.failing.begin(), m_options.failing.end(),
                                       std::string(here->m_target.GetString())) != m_options.failing.end();
        SendAnswer(kMeasureHere, !failing && SendMeasurement(target ? target : NextTarget(), here->m_collection,
                                                             here->m_group, here->m_target));
    } else if (auto* there = DYNAMIC_DOWNCAST(VXIPMeasureSinglePointThere, &packet)) {
        const VXIPMeasData* aim = there->m_data.GetSize() ? there->m_data.GetAt(0) : nullptr;
        // TargetAt may return the address of this local, so it has to live until SendMeasurement
        // has made its reading.
        SimulatedTarget nominal;
        SendAnswer(kMeasureThere, SendMeasurement(TargetAt(aim, nominal), there->m_collection, there->m_group,
                                                  there->m_target));
    } else if (auto* request = DYNAMIC_DOWNCAST(VXIPMeasurement, &packet)) {
        const VXIPMeasData* aim = request->m_data.GetSize() ? request->m_data.GetAt(0) : nullptr;
        SimulatedTarget nominal;
        const bool failing = std::find(m_options.failing.begin(), m_options.failing.end(),
                                       std::string(request->m_target.GetString())) != m_options.failing.end();
        // This request gets no coded answer: success is the measurement itself, and failure is the
        // flag packet below.
        if (failing ||
            !SendMeasurement(TargetAt(aim, nominal), request->m_collection, request->m_group, request->m_target)) {
            // The requested point was not measured.
            VXIPFlags notMeasured;
            notMeasured.m_code = 2;
            Send(notMeasured);
        }
    } else if (auto* mode = DYNAMIC_DOWNCAST(VXIPSetMeasMode, &packet)) {
        // The tracker's own measurement modes are taken; any other is refused.
        VXIPSetMeasMode answer;
        answer.m_mode = mode->m_mode;
        answer.m_request = 0;
        const bool known = IsKnownMode(mode->m_mode);
        answer.m_success = known ? 1 : 0;
        answer.m_answer = known ? CString("Measurement mode set.") : "Unknown measurement mode: " + mode->m_mode;
        Send(answer);
        // A refused mode leaves the current one in force.
        if (known)
            m_mode = mode->m_mode;
    } else if (auto* base = DYNAMIC_DOWNCAST(VXIPInstBaseAndWorking, &packet)) {
        // SurfaceAt reads both values, so they apply to requests handled from here on, including
        // later ones in the same batch.
        m_jobPlacement = base->m_placement;
        m_jobScale = base->m_scaleFactor;
    } else if (auto* proximity = DYNAMIC_DOWNCAST(VXIPAutoMeasProximity, &packet)) {
        // A copy is kept because the packet is deleted with its batch. It replaces the previous
        // one and serves later button presses.
        m_proximity.reset(olmarek::packets::Clone(*proximity));
    } else if (auto* button = DYNAMIC_DOWNCAST(VXIPHitMeasureButton, &packet)) {
        if (button->m_value != 1)
            return;
        // With proximity elements in force the press walks the targets and ends here: no point
        // number is used, the stored names stay, and neither a coded answer nor a step outcome is
        // sent.
        if (m_proximity && m_proximity->GetElementCount()) {
            WalkProximity();
            return;
        }
        CString point;
        // The number advances on each press that gets here, even if a stored name then replaces
        // it: presses without, with and without a stored name give P1, that name, and P3.
        point.Format("P%d", ++m_pointNumber);
        // Names set for the next measurement are used once.
        const CString collection = m_nextNames.m_collection;
        const CString group = m_nextNames.m_group.IsEmpty() ? CString(m_options.group.c_str()) : m_nextNames.m_group;
        if (!m_nextNames.m_target.IsEmpty())
            point = m_nextNames.m_target;
        m_nextNames = MeasurementNames();
        bool measured = SendMeasurement(NextTarget(), collection, group, point);
        // A press can be answered twice, once under its code and once for a plan step. SendAnswer
        // clears the code but leaves the step for SendStepOutcome.
        if (m_pendingCode == kMeasureButton)
            SendAnswer(kMeasureButton, measured);
        SendStepOutcome(measured);
    } else if (auto* tape = DYNAMIC_DOWNCAST(VXIPMeasureTrackTape, &packet)) {
        // The tape is followed from where it lies on the part; the scan's first point is measured there.
        SimulatedTarget start = SurfaceAt(tape->m_partPoint);
        SendStepOutcome(SendMeasurement(&start, tape->m_collection, tape->m_group, tape->m_initialTarget));
    } else if (auto* edge = DYNAMIC_DOWNCAST(VXIPMeasureEdge, &packet)) {
        // The edge is found where the scan starts.
        SimulatedTarget found = SurfaceAt(edge->m_edgePoint);
        SendStepOutcome(SendMeasurement(&found, edge->m_collection, edge->m_group, edge->m_target));
    } else if (DYNAMIC_DOWNCAST(VXIPWindowState, &packet)) {
        SendStepOutcome(true);
    } else if (auto* klx = DYNAMIC_DOWNCAST(VXIPKLXMeasure, &packet)) {
        // Measure here (0: the target of the next measurement's name) or at a position (1), under the
        // names set for the next measurement; the tracker's other commands only move it.
        if (klx->m_value != 0 && klx->m_value != 1)
            return;
        // Copied before the reset, because the names are still needed for the lookup and the
        // measurement below.
        const MeasurementNames names = m_nextNames;
        m_nextNames = MeasurementNames();
        const SimulatedTarget* named = TargetNamed(names.m_target);
        const SimulatedTarget at = SurfaceAt(klx->m_position);
        // Value 1 measures at the position. Value 0 takes the named target and turns to the next
        // one only if the name is unknown, so NextTarget advances in that case alone.
        const SimulatedTarget* target = klx->m_value == 1 ? &at : named ? named : NextTarget();
        if (!SendMeasurement(target, names.m_collection, names.m_group, names.m_target)) {
            VXIPFlags notMeasured;
            notMeasured.m_code = 2;
            Send(notMeasured);
        }
    } else if (auto* names = DYNAMIC_DOWNCAST(VXIPGroupTarget, &packet)) {
        // These names wait for the next button press, measure command or circle, which uses and
        // clears them. A later packet of this kind overwrites them.
        m_nextNames.m_collection = names->m_collection;
        m_nextNames.m_group = names->m_group;
        m_nextNames.m_target = names->m_target;
    } else if (auto* check = DYNAMIC_DOWNCAST(VXIPOpCheck, &packet)) {
        // "Set Targ <name> " chooses the targeting; other checks pass.
        const CString prefix = "Set Targ ";
        // "Set Targ Ball " gives "Ball", as the trailing blank is trimmed. The result is kept only
        // to be saved with the configuration.
        if (check->m_command.Left(prefix.GetLength()) == prefix)
            m_targeting = check->m_command.Mid(prefix.GetLength()).TrimRight();
        SendStepOutcome(true);
    } else if (auto* configuration = DYNAMIC_DOWNCAST(VXIPInstConfigurationControl, &packet)) {
        // Any action other than these two is reported as a failed step.
        SendStepOutcome(configuration->m_action == "SAVE_ENTIRE"   ? SaveConfiguration(configuration->m_path)
                        : configuration->m_action == "LOAD_ENTIRE" ? LoadConfiguration(configuration->m_path)
                                                                   : false);
    } else if (auto* scan = DYNAMIC_DOWNCAST(VXIPScanPerimeter, &packet)) {
        // A scan measures every target (within the perimeter, when one is given) into the group under the
        // target's name.
        bool measured = false;
        for (const SimulatedTarget& target : m_options.targets)
            if (scan->m_points.GetSize() == 0 || WithinPerimeter(scan->m_points, target.position))
                measured = SendMeasurement(&target, scan->m_collection, scan->m_group, target.name.c_str()) ||
                           measured;
        SendStepOutcome(measured);
    } else if (DYNAMIC_DOWNCAST(VXIPAlignmentProjector, &packet)) {
        // A tracker has no projector to align with.
        SendStepOutcome(false);
    } else if (auto* machine = DYNAMIC_DOWNCAST(VXPPMachineCommand, &packet)) {
        // The tracker's actuator takes "Home" and "Park".
        SendStepOutcome(machine->m_command == "Home" || machine->m_command == "Park");
    } else if (auto* step = DYNAMIC_DOWNCAST(VXIPCribSheet, &packet)) {
        // A crib sheet step: measured now (the target of its name, else the next one) in its mode, or made
        // the names of the next measurement.
        if (!step->m_measureNow) {
            // Nothing is measured yet, so the step counts as done as soon as the names are stored.
            m_nextNames = {step->m_collection, step->m_group, step->m_target};
            SendStepOutcome(true);
        } else {
            // An empty mode keeps the current one. An unknown mode fails the step before a
            // measurement is sent.
            const bool known = step->m_mode.IsEmpty() || IsKnownMode(step->m_mode);
            if (known && !step->m_mode.IsEmpty())
                m_mode = step->m_mode;
            const SimulatedTarget* target = TargetNamed(step->m_target);
            const bool measured = known && SendMeasurement(target ? target : NextTarget(), step->m_collection,
                                                           step->m_group, step->m_target);
            // The sheet hears how its step went (2 measured, 3 failed).
            VXIPOnMeasDone done;
            done.m_kind = measured ? 2 : 3;
            done.m_index = step->m_index;
            done.m_sheet = step->m_sheet;
            Send(done);
            // The sheet's own notice and the plan step's outcome are separate answers; the second
            // goes out only if a step is pending.
            SendStepOutcome(measured);
        }
    } else if (auto* viewer = DYNAMIC_DOWNCAST(VXIPCloudViewControl, &packet)) {
        SendStepOutcome(CloudViewer(*viewer));
    } else if (auto* circle = DYNAMIC_DOWNCAST(VXIPGeomCircle, &packet)) {
        // A nominal circle is measured at its centre under the names set for the next measurement.
        SimulatedTarget centre = SurfaceAt(circle->m_transform.GetTranslation());
        const MeasurementNames names = m_nextNames;
        m_nextNames = MeasurementNames();
        // The stored names are used up even when they hold no target name, in which case the step
        // fails without a measurement.
        SendStepOutcome(!names.m_target.IsEmpty() &&
                        SendMeasurement(&centre, names.m_collection, names.m_group, names.m_target));
    } else if (auto* jump = DYNAMIC_DOWNCAST(VXIPJumpVXInstrument, &packet)) {
        Jump(*jump);
    } else if (auto* projection = DYNAMIC_DOWNCAST(VXIPProjector, &packet)) {
        // The list taken is acknowledged with an empty one.
        if (Project(*projection)) {
            VXIPProjector taken;
            Send(taken);
        }
    } else if (auto* weather = DYNAMIC_DOWNCAST(VXIPWeatherWrap, &packet)) {
        SendAnswer(kWeather, Weather(*weather));
    } else if (auto* guided = DYNAMIC_DOWNCAST(VXIPMeasGroup, &packet)) {
        // A guided measurement of nominal points: each is measured where it is, under its names with the
        // suffixes appended.
        bool measured = guided->m_points.GetSize() > 0;
        for (unsigned long i = 0; i < guided->m_points.GetSize(); ++i) {
            const VXIPMeasGroupPt& nominal = *guided->m_points.GetAt(i);
            SimulatedTarget found = SurfaceAt(nominal.m_point);
            measured = SendMeasurement(&found, "", nominal.m_group + guided->m_groupSuffix,
                                       nominal.m_target + guided->m_targetSuffix) &&
                       measured;
        }
        SendStepOutcome(measured);
    } else if (DYNAMIC_DOWNCAST(VXIPMeasData, &packet) && m_pendingCode == kAim) {
        // Measurement data on its own is acknowledged only when the preceding MPResult carried
        // kAim. Nothing is moved or stored.
        SendAnswer(kAim, true);
    }
}

bool XyzSimulator::IsKnownMode(const CString& mode)
{
    // The comparison respects case, so "fine" is not a known mode.
    return mode == "Standard" || mode == "Fine" || mode == "Fast";
}

bool XyzSimulator::CloudViewer(const VXIPCloudViewControl& command)
{
    switch (command.m_command) {
    case VXIPCloudViewControl::kClear:
        m_cloud.clear();
        return true;
    case VXIPCloudViewControl::kSetFilter:
        // Written as a negated range so that a value that is not a number is refused as well. The
        // limit also keeps the conversion to int in range; 2.9 becomes 2.
        if (!(command.m_filter >= 0.0 && command.m_filter <= 1000000.0))
            return false;
        m_cloudFilter = int(command.m_filter);
        return true;
    case VXIPCloudViewControl::kSaveFile:
        return SaveCloud(command.m_text, command.m_ascii != 0);
    case VXIPCloudViewControl::kLoadFile:
        return LoadCloud(command.m_text);
    case VXIPCloudViewControl::kSendCloud: {
        // Every filter-th point (all of them for a filter of 0 or 1), as points C1, C2, ... of the group.
        bool sent = !m_cloud.empty();
        // At least 1, or the loop below would never advance. With 10 points and a filter of 3, the
        // points at 0, 3, 6 and 9 go out as C1 to C4.
        const std::size_t every = std::size_t(std::max(m_cloudFilter, 1));
        for (std::size_t i = 0; i < m_cloud.size(); i += every) {
            SimulatedTarget point{"", m_cloud[i], {}};
            CString name;
            name.Format("C%d", int(i / every) + 1);
            // Each selected point is sent even if an earlier one failed, while one failure makes
            // the result false. An empty cloud is a failure too. The command's text is the group
            // here, where for saving and loading it is the path.
            sent = SendMeasurement(&point, "", command.m_text, name) && sent;
        }
        return sent;
    }
    default:
        return false;
    }
}

bool XyzSimulator::SaveCloud(const CString& path, bool ascii) const
{
    std::ofstream file(path.GetString(), ascii ? std::ios::out : std::ios::out | std::ios::binary);
    // Only the binary form has a header, and LoadCloud tells the two forms apart by it. The word
    // and the count must stay in step with what is checked there.
    if (!ascii)
        file << "XYZCLOUD " << m_cloud.size() << "\n";
    for (const Vector& point : m_cloud) {
        if (ascii)
            file << point.x << " " << point.y << " " << point.z << "\n";
        else
            file.write(reinterpret_cast<const char*>(&point.x), 3 * sizeof(double));
    }
    return bool(file.flush());
}

bool XyzSimulator::LoadCloud(const CString& path)
{
    // Opened as binary for both forms so that the positions used for the size check count real
    // bytes.
    std::ifstream file(path.GetString(), std::ios::in | std::ios::binary);
    std::string first;
    if (!std::getline(file, first))
        return false;
    std::vector<Vector> loaded;
    std::istringstream header(first);
    std::string magic;
    std::size_t count = 0;
    if (header >> magic >> count && magic == "XYZCLOUD") {
        // The binary form: its count is checked against what the file holds before anything is read.
        const auto start = file.tellg();
        file.seekg(0, std::ios::end);
        const auto bytes = std::size_t(file.tellg() - start);
        file.seekg(start);
        // Three points must leave exactly 72 bytes after the header line. Checking this before
        // resize keeps a wrong count from reserving memory for points the file does not hold.
        if (bytes != count * 3 * sizeof(double))
            return false;
        loaded.resize(count);
        for (Vector& point : loaded)
            file.read(reinterpret_cast<char*>(&point.x), 3 * sizeof(double));
        if (!file)
            return false;
    } else {
        // The first line was already taken to look for the header, so the loop begins with it.
        // Blank lines are skipped, and a line with other text but no three numbers refuses the
        // file.
        for (std::string line = first;; ) {
            std::istringstream fields(line);
            Vector point;
            if (fields >> point.x >> point.y >> point.z)
                loaded.push_back(point);
            else if (line.find_first_not_of(" \t\r") != std::string::npos)
                return false;
            if (!std::getline(file, line))
                break;
        }
    }
    // The cloud is replaced only here, so a file that was refused leaves the old one in place.
    m_cloud = std::move(loaded);
    return true;
}

bool XyzSimulator::Weather(const VXIPWeatherWrap& request)
{
    // A request with 0 only asks: the current values go out as a weather packet and Handle then
    // adds its coded answer. A request with 1 sets them, and other values fail without changing
    // anything.
    if (request.m_set == 0) {
        VXIPWeatherWrap readings;
        readings.m_weather = m_weather;
        readings.m_automatic = m_weatherAutomatic ? 1 : 0;
        return Send(readings);
    }
    if (request.m_set != 1)
        return false;
    // Set automatically: the station's own readings stay; otherwise the values given replace them.
    m_weatherAutomatic = request.m_automatic != 0;
    if (!m_weatherAutomatic)
        m_weather = request.m_weather;
    else
        m_weather = StationWeather();
    return true;
}

WeatherMan XyzSimulator::StationWeather()
{
    WeatherMan station;
    station.SetTemperature(68.0);
    station.SetPressure(760.0);
    return station;
}

bool XyzSimulator::SaveConfiguration(const CString& path) const
{
    std::ofstream file(path.GetString());
    // One keyword line for each setting, in the order LoadConfiguration expects them.
    file << "mode " << m_mode.GetString() << "\ntargeting " << m_targeting.GetString() << "\n";
    return bool(file.flush());
}

bool XyzSimulator::LoadConfiguration(const CString& path)
{
    std::ifstream file(path.GetString());
    std::string keyword, mode, targeting;
    // Reading the rest of the line after skipping blanks lets a mode or targeting name contain
    // spaces.
    if (!(file >> keyword) || keyword != "mode" || !std::getline(file >> std::ws, mode) || !(file >> keyword) ||
        keyword != "targeting")
        return false;
    std::getline(file >> std::ws, targeting);
    // Both settings change together, after both keywords have been found; a file refused above
    // changes neither.
    m_mode = mode.c_str();
    m_targeting = targeting.c_str();
    return true;
}

bool XyzSimulator::SendMeasurement(const SimulatedTarget* target, const CString& collection, const CString& group,
                                   const CString& point)
{
    // Callers pass the result of a lookup straight in, so having no target is an ordinary failure
    // here and sends nothing.
    if (!target)
        return false;
    VXIPMeasurement measurement;
    measurement.m_collection = collection;
    measurement.m_group = group;
    measurement.m_target = point;
    measurement.m_data.Add(Observe(*target));
    // During a batch, true means that the measurement was queued, not that it has reached the
    // program.
    return Send(measurement);
}

void XyzSimulator::SendAnswer(LONG code, bool success)
{
    MPResult answer(code, success ? MPResult::kSuccessful : MPResult::kFailure);
    // The id is echoed and then cleared along with the code, so each remembered request is
    // answered under its id once. The pending step is left alone.
    answer.SetRequestId(m_pendingId);
    m_pendingCode = -1;
    m_pendingId = 0;
    Send(answer);
}

void XyzSimulator::SendStepOutcome(bool success)
{
    // Handlers call this whether or not a plan step is waiting; without one nothing is sent. Step
    // 0 is a real step, which is why -1 stands for none.
    if (m_pendingStep < 0)
        return;
    MPResult outcome(0, success ? MPResult::kSuccessful : MPResult::kFailure);
    outcome.SetStepIndex(m_pendingStep);
    m_pendingStep = -1;
    Send(outcome);
}

void XyzSimulator::SendLiveReading()
{
    if (m_options.targets.empty())
        return;
    // A count of 0 means no limit. With a count of 3 the first three ticks send readings and the
    // fourth stops the timer. Clearing the id keeps the destructor from stopping it again.
    if (m_options.liveCount > 0 && m_liveSent >= m_options.liveCount) {
        platform::EventLoop::Get().KillTimer(nullptr, m_liveTimer);
        m_liveTimer = 0;
        return;
    }
    // A copy, so that the drift added below does not move the target itself. The turn is only
    // looked at and not advanced: live readings follow the target that the next measurement will
    // take.
    SimulatedTarget seen = m_options.targets[m_nextTarget % m_options.targets.size()];
    // With a step of 0.1 the readings lie 0, 0.1, 0.2 and so on from the target along x.
    seen.position.x += m_liveSent * m_options.liveStep;
    ++m_liveSent;
    std::unique_ptr<VXIPMeasData> reading(Observe(seen));
    Send(*reading);
}

const SimulatedTarget* XyzSimulator::TargetNamed(const CString& name) const
{
    // Case is ignored, so "p1" finds "P1"; of several matches the first in the list is returned.
    for (const SimulatedTarget& target : m_options.targets)
        if (name.CompareNoCase(target.name.c_str()) == 0)
            return &target;
    return nullptr;
}

const SimulatedTarget* XyzSimulator::TargetNearest(const VXIPMeasData* data) const
{
    Vector aim;
    bool direction = false;
    if (!AimedPoint(data, aim, direction))
        return nullptr;
    const SimulatedTarget* nearest = nullptr;
    double best = std::numeric_limits<double>::max();
    for (const SimulatedTarget& target : m_options.targets) {
        // Angles alone: the target seen nearest to the direction.
        double distance = direction ? target.position.AngleBetween(aim) : target.position.Distance(aim);
        if (distance < best) {
            best = distance;
            nearest = &target;
        }
    }
    return nearest;
}

const SimulatedTarget* XyzSimulator::TargetAt(const VXIPMeasData* data, SimulatedTarget& nominal) const
{
    // Without a placement an aim can only select one of the known targets. With one, the aimed
    // position itself is measured, and the result points into the caller's nominal, so it lasts
    // only as long as that object.
    if (!m_options.placed)
        return TargetNearest(data);
    Vector aim;
    bool direction = false;
    // Angles alone name no position to measure.
    if (!AimedPoint(data, aim, direction) || direction)
        return nullptr;
    nominal = SurfaceAt(aim);
    return &nominal;
}

SimulatedTarget XyzSimulator::SurfaceAt(const Vector& aim) const
{
    SimulatedTarget seen;
    if (!m_options.placed) {
        // Without a placement the aim is already in the instrument's frame and is taken as it is.
        seen.position = aim;
        return seen;
    }
    // The position asked for, in the instrument's frame as the job believes it, back in the job's frame.
    const Vector asked = m_jobPlacement * (aim * m_jobScale);
    Vector truth = asked;
    // Truth starts as the position asked for and keeps that value when no feature is within the
    // capture distance.
    if (!m_options.part.Features().empty())
        m_options.part.Measure(asked, truth);
    // The way out uses the true placement where the way in used the believed one, so their
    // difference shows up in the reading. If the job believes x = 0 and the instrument stands at x
    // = 0.1, an aim at (10,0,0) is seen at (9.9,0,0), with scale 1 and no rotation.
    seen.position = m_options.placement.GetInverse() * truth;
    return seen;
}

const SimulatedTarget* XyzSimulator::NextTarget()
{
    if (m_options.targets.empty())
        return nullptr;
    // The remainder makes the targets repeat: with three of them, successive calls return the
    // first, second, third and then the first again.
    return &m_options.targets[m_nextTarget++ % m_options.targets.size()];
}

// Returns a new object that the caller has to take charge of: SendLiveReading holds it in a
// unique_ptr, and SendMeasurement adds it to its packet.
VXIPMeasData* XyzSimulator::Observe(const SimulatedTarget& target)
{
    if (m_options.readings == SimulatorOptions::Readings::xyz)
        return ObserveXYZ(target);
    if (m_options.readings == SimulatorOptions::Readings::arm)
        return ObserveArm(target);
    Vector seen = target.position;
    // Noise is added to the position before it is turned into angles, so its effect on them grows
    // as the target gets closer. The draws come in the order x, y, z.
    seen.x += m_random.GaussianRandom() * m_options.noise;
    seen.y += m_random.GaussianRandom() * m_options.noise;
    seen.z += m_random.GaussianRandom() * m_options.noise;
    Vector spherical;
    seen.XYZtoRTP(spherical);
    VXIPMeasDataTheo* angles = nullptr;
    if (m_options.readings == SimulatorOptions::Readings::polar) {
        auto* polar = new VXIPMeasDataEDMTheo;
        polar->m_distance = spherical.x;
        angles = polar;
    } else {
        angles = new VXIPMeasDataTheo;
    }
    angles->m_time = CTime::GetCurrentTime().GetTime();
    // Reverses the horizontal angle for the packet, so 30 becomes 330; AimedPoint turns it back.
    // In angles mode the distance in spherical.x is not sent.
    angles->m_horizontal = UnwrapAngle(360.0 - spherical.y);
    angles->m_vertical = UnwrapAngle(spherical.z);
    return angles;
}

VXIPMeasData* XyzSimulator::ObserveXYZ(const SimulatedTarget& target)
{
    auto* data = new VXIPMeasDataUncertXYZ;
    data->m_time = CTime::GetCurrentTime().GetTime();
    data->m_point = target.position;
    data->m_point.x += m_random.GaussianRandom() * m_options.noise;
    data->m_point.y += m_random.GaussianRandom() * m_options.noise;
    data->m_point.z += m_random.GaussianRandom() * m_options.noise;
    data->m_uncertainty.Set(m_options.uncertainty, m_options.uncertainty, m_options.uncertainty);
    // Elements are given by their index, which has to match the order in which Start listed them.
    for (std::size_t i = 0; i < m_options.elements.size(); ++i)
        data->m_elements.Add(WORD(i));
    return data;
}

VXIPMeasData* XyzSimulator::ObserveArm(const SimulatedTarget& target)
{
    auto* data = new VXIPMeasDataCMM;
    data->m_time = CTime::GetCurrentTime().GetTime();
    data->m_point = target.position;
    data->m_point.x += m_random.GaussianRandom() * m_options.noise;
    data->m_point.y += m_random.GaussianRandom() * m_options.noise;
    data->m_point.z += m_random.GaussianRandom() * m_options.noise;
    // The joint values are passed on without noise; only the point is disturbed. A target that did
    // not come from an arm pose has none, and the list is then empty.
    data->m_joints.Create(int(target.joints.size()));
    for (std::size_t i = 0; i < target.joints.size(); ++i)
        data->m_joints[int(i)] = target.joints[i];
    return data;
}

bool XyzSimulator::Send(VXPacket& packet)
{
    if (m_replies) {
        // Handlers build their packets on the stack, so the queue needs its own copies. Queuing
        // reports success at once; a failure to transmit the batch later appears only in the
        // message from SendReplies.
        m_replies->Add(olmarek::packets::Clone(packet));
        return true;
    }
    if (SendPacket(packet))
        return true;
    std::fprintf(stderr, "xyz_simulator: could not send a %s\n", packet.GetRuntimeClass()->m_lpszClassName);
    return false;
}

} // namespace tools
