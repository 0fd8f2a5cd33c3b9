#pragma once
// An interface program for an XYZ instrument that measures a set of target positions with noise. It
// connects back to the program that started it as an interface program does: a heartbeat connection,
// then packet batches both ways, the first announcing where it listens and reporting it ready. Answers
// carry the id of the request they answer. Given a placement, it measures the nominal positions it is asked to measure there: the
// placement (which the job does not know) takes them into the instrument's frame. Given a part, a position
// near one of its features is measured on the feature as made. It takes the measurement modes "Standard",
// "Fine" and "Fast" and refuses any other; it sets its targeting, saves and loads both in a configuration
// file, takes the names of its next measurement, scans its targets (within a perimeter when given) into a
// group, and carries out the actuator commands "Home" and "Park". Its weather station reads temperature
// and pressure but no humidity; it takes readings given to it. It measures guided batches of nominal
// points, and a nominal circle at its centre. Its cloud viewer starts with the targets' positions: it is
// cleared, filtered (every n-th point sent), saved and loaded as a file ("x y z" lines, or a binary form)
// and sent to the job as points of a group. A crib sheet step is measured at once in its mode (its sheet is
// told how it went) or named as the next measurement. Asked to jump, it moves its link to the instrument
// named. As a laser projector, it appends each projection list it is sent to a file and acknowledges it.
// Given a proximity request, the measure button measures the targets near its pending nominals under their
// names. The cluster tracker commands measure here or at a given position.
#include "olmarek/RandomDataGenerator.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "olmarek/WeatherMan.h"
#include "olmarek/net/QuickSock.h"
#include "tools/xyz_simulator/SimulatedPart.h"

#include <memory>
#include <string>
#include <vector>

class CSocket;
class VXIPMeasData;
class VXIPAutoMeasProximity;
class VXIPCloudViewControl;
class VXIPJumpVXInstrument;
class VXIPProjector;
class VXIPMeasurement;
class VXIPWeatherWrap;
class VXPacket;

namespace tools
{

struct SimulatedTarget {
    std::string name;
    Vector position; // instrument frame, inches
    std::vector<double> joints; // an arm's joint values at the target
};

struct SimulatorOptions {
    std::string host;
    unsigned port = 0;
    bool initialise = false;
    std::string deviceAddress;
    std::vector<SimulatedTarget> targets;
    std::vector<SimulatedTarget> elements; // network elements, when the device is a network
    double noise = 0.0;                    // standard deviation of each coordinate, inches
    double uncertainty = 0.001;            // reported standard uncertainty of each coordinate, inches
    unsigned long long seed = 1;
    int liveIntervalMs = 0; // live readings of the current target; 0: none
    int liveCount = 0;      // the stream ends after that many readings; 0: never
    double liveStep = 0.0;  // reading k lies k steps (inches) along X from the target
    std::string group = "Simulated";
    // Points (by name) whose measurement requests are answered as not measured.
    std::vector<std::string> failing;
    // The instrument's true placement in the job's frame. When set, the positions asked for are nominals in
    // the job's frame (inches) and each is measured where the placement puts it, instead of the nearest
    // target.
    bool placed = false;
    Transform placement;
    // Inches per unit of the noise, of the placement's translation and of the part's lengths.
    double inchesPerUnit = 1.0;
    // How readings are reported: Cartesian points, angles only (a theodolite) or angles and distance (an EDM
    // theodolite).
    enum class Readings { xyz, angles, polar, arm };
    Readings readings = Readings::xyz;
    // The part measured at the placement, when a part file is given.
    std::string partFile;
    SimulatedPart part;
    // An arm (--arm file): its poses are the targets, reported with their joint values.
    std::string armFile;

    // Reads the command line: "host:port" [/Init] [/IP:address] followed by the simulator's options.
    // False with the reason in error.
    bool Parse(const std::vector<std::string>& args, std::string& error);
    // Appends the targets of a file of lines "name x y z" (inches); blank lines and lines starting with
    // '#' are skipped.
    bool ReadTargets(const std::string& path, std::string& error);
    // Reads the placement file: lines "rotation rx ry rz" (fixed XYZ angles, degrees), "translation x y z",
    // "noise sd", "seed n", "unit in|ft|m|cm|mm" (of the translation and the noise, which Parse turns
    // into inches) and "readings xyz|angles|polar"; blank lines and lines starting with '#' are skipped.
    bool ReadPlacement(const std::string& path, std::string& error);
    static const char* Usage();
    // Whether the arguments ask for the usage text.
    static bool AsksForHelp(const std::vector<std::string>& args);
    // Started as an interface program, the simulator gets its placement file from the environment
    // (XYZ_SIMULATOR_PLACEMENT_FILE) unless its arguments place it.
    static void AddPlacementFromEnvironment(std::vector<std::string>& args);
    // ... and the kind of its readings (XYZ_SIMULATOR_READINGS: xyz, angles or polar), so that it can serve
    // theodolites and EDM theodolites.
    static void AddReadingsFromEnvironment(std::vector<std::string>& args);
    // Read when no target is given: the targets file in the working directory, when there is one.
    static constexpr const char* kDefaultTargetsFile = "xyz_simulator.txt";
};

// Where the projection lists go, in the working directory.
inline constexpr const char* kProjectionFile = "xyz_simulator_projection.txt";

class XyzSimulator : public QuickSock
{
public:
    explicit XyzSimulator(SimulatorOptions options);
    ~XyzSimulator() override;

    // Listens, connects the heartbeat and reports ready; false when the program it serves cannot be
    // reached.
    bool Start(std::string& error);
    // The program served went away: the simulation ends.
    void OnHeartbeatClosed();

protected:
    void ProcessPackets(CObArray* batch) override;
    void OnBatchDropped(const CString& peer, const CString& reason) override;

private:
    class Heartbeat;

    void Handle(CObject& packet);
    // Connects a heartbeat to the program served there and sends there from then on; false with the
    // reason in error.
    bool ConnectHeartbeat(const std::string& host, unsigned port, std::string& error);
    // Moves the link to the instrument the packet names and reports ready there; false when it could
    // not, keeping the link it had.
    bool Jump(const VXIPJumpVXInstrument& jump);
    // Appends the projection list to the projection file: "projection <items>", then "polyline n" and n
    // lines "x y z" per polyline, "text x y z height text" per text (inches); false when the file could not
    // be written.
    bool Project(const VXIPProjector& projection) const;
    // The measure button during a proximity request: the operator walks past every target; each that
    // comes near a pending nominal is measured under the nominal's name into the request's group.
    void WalkProximity();
    // Measures the target and sends it under the names; false when there is no target.
    bool SendMeasurement(const SimulatedTarget* target, const CString& collection, const CString& group,
                         const CString& point);
    void SendAnswer(LONG code, bool success);
    // The outcome of the plan step whose marker came before the command just done.
    void SendStepOutcome(bool success);
    void SendLiveReading();
    const SimulatedTarget* TargetNamed(const CString& name) const;
    const SimulatedTarget* TargetNearest(const VXIPMeasData* data) const;
    const SimulatedTarget* NextTarget();
    // What is measured when aimed at the position: with a placement, the nominal there (on the part, when a
    // feature is near) as the instrument sees it (kept in nominal), otherwise the nearest target; null when
    // there is none.
    const SimulatedTarget* TargetAt(const VXIPMeasData* data, SimulatedTarget& nominal) const;
    // What a scan finds at a position asked for (instrument frame as the job believes it, inches): with a
    // placement as TargetAt measures it, otherwise the position itself.
    SimulatedTarget SurfaceAt(const Vector& aim) const;
    // The reading of the target, noise added, in the kind the options ask for.
    VXIPMeasData* Observe(const SimulatedTarget& target);
    VXIPMeasData* ObserveXYZ(const SimulatedTarget& target);
    VXIPMeasData* ObserveArm(const SimulatedTarget& target);
    // The configuration file: the measurement mode and the targeting, one line each.
    bool SaveConfiguration(const CString& path) const;
    bool LoadConfiguration(const CString& path);
    // Sends the packet, or gathers it while a received batch is handled.
    bool Send(VXPacket& packet);
    // Sends the gathered answers as one batch and ends the gathering.
    void SendReplies();
    // The tracker's own measurement modes.
    static bool IsKnownMode(const CString& mode);
    // A cloud viewer command; false when it cannot be carried out.
    bool CloudViewer(const VXIPCloudViewControl& command);
    bool SaveCloud(const CString& path, bool ascii) const;
    bool LoadCloud(const CString& path);
    // A weather request: readings sent back (set flag 0) or taken (set flag 1); false for another flag.
    bool Weather(const VXIPWeatherWrap& request);
    // The readings of the station: 68 F, 760 mmHg, no humidity.
    static WeatherMan StationWeather();

    SimulatorOptions m_options;
    // Where the job believes the instrument stands (inches), as it last said: positions asked for arrive in
    // that frame.
    Transform m_jobPlacement;
    double m_jobScale = 1.0;
    RandomDataGenerator m_random;
    std::unique_ptr<Heartbeat> m_heartbeat;
    // The answers to the batch being handled (owned), none between batches.
    std::unique_ptr<CObArray> m_replies;
    std::size_t m_nextTarget = 0;
    int m_pointNumber = 0;
    LONG m_pendingCode = -1;
    DWORD m_pendingId = 0;
    LONG m_pendingStep = -1;
    UINT_PTR m_liveTimer = 0;
    int m_liveSent = 0;
    CString m_mode = "Standard";
    CString m_targeting;
    WeatherMan m_weather = StationWeather();
    bool m_weatherAutomatic = true;
    std::vector<Vector> m_cloud;
    // The last proximity request, its nominals marked as they are measured.
    std::unique_ptr<VXIPAutoMeasProximity> m_proximity;
    int m_cloudFilter = 0;
    // The names of the next measurement of the measure button, when set.
    struct MeasurementNames {
        CString m_collection, m_group, m_target;
    } m_nextNames;
};

} // namespace tools
