#pragma once
// A stand-in for the photogrammetry software's command socket: it accepts connections on the loopback
// address, reads NUL-ended commands and answers each with "OK" or "ERROR" (NUL-ended). It opens the
// project named by File.Open, "adjusts" it on Project.Bundle.Run (every object point gets a diagonal
// covariance of 0.01, 0.02 and 0.03 divided by the number of stations that imaged it, and its name in
// upper case, as the software writes names), and ExportProject writes it to the path given, with the
// working folder the software leaves beside it (named like the file, without extension).
#include "instruments/devices/photogrammetry/PhotogrammetryProject.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class VStarsSimulator
{
public:
    // Listens on the port (0: any free one, see Port). False when the socket cannot be opened.
    bool Listen(unsigned short port)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_listener < 0)
            return false;
        int yes = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 4) != 0)
            return false;
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        return true;
    }
    unsigned short Port() const { return m_port; }

    // Serves one connection after the other until Stop.
    void Serve()
    {
        while (!m_stop) {
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0)
                return;
            ServeConnection(connection);
            ::close(connection);
        }
    }
    void Stop()
    {
        m_stop = true;
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
    }

    // Called on the serving thread with each command, after it was carried out and before it is
    // answered (a long bundle, say).
    std::function<void(const std::string&)> beforeReply;

    std::vector<std::string> Commands() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_commands;
    }

private:
    void ServeConnection(int connection)
    {
        std::string command;
        char byte = 0;
        while (::recv(connection, &byte, 1, 0) == 1) {
            if (byte != '\0') {
                command.push_back(byte);
                continue;
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_commands.push_back(command);
            }
            const std::string reply = Execute(command) ? "OK" : "ERROR";
            if (beforeReply)
                beforeReply(command);
            ::send(connection, reply.c_str(), reply.size() + 1, MSG_NOSIGNAL);
            command.clear();
        }
    }

    static bool Argument(const std::string& command, const std::string& verb, std::string& path)
    {
        const std::string start = verb + "(filename=\"";
        if (command.rfind(start, 0) != 0 || command.size() < start.size() + 2 ||
            command.compare(command.size() - 2, 2, "\")") != 0)
            return false;
        path = command.substr(start.size(), command.size() - start.size() - 2);
        return true;
    }

    bool Execute(const std::string& command)
    {
        std::string path;
        if (Argument(command, "File.Open", path)) {
            m_open = m_project.Read(path.c_str());
            return m_open;
        }
        if (command == "MakeSimulationProject()")
            return m_open;
        if (command == "Project.Bundle.Run(Start,Accept)") {
            if (!m_open)
                return false;
            Adjust();
            return true;
        }
        if (Argument(command, "ExportProject", path)) {
            if (!m_open || !m_project.Write(path.c_str()))
                return false;
            const std::filesystem::path file(path);
            const std::filesystem::path folder = file.parent_path() / file.stem();
            std::error_code error;
            std::filesystem::create_directories(folder, error);
            std::ofstream(folder / "bundle.log") << "adjusted\n";
            return true;
        }
        if (command == "File.Close()") {
            m_open = false;
            m_project = GPhotogrammetryProject();
            return true;
        }
        return false;
    }

    void Adjust()
    {
        std::map<std::string, int> stations;
        for (const GCameraParameters& camera : m_project.cameras)
            for (const GStationParameters& station : camera.stations)
                for (const GImagePoint& image : station.imagePoints)
                    ++stations[image.name.GetString()];
        for (GObjectPoint& point : m_project.objectPoints) {
            const int seen = stations[point.name.GetString()];
            point.rows = point.columns = 3;
            point.matrix.assign(9, 0.0);
            for (int k = 0; k < 3; ++k)
                point.matrix[size_t(4 * k)] = seen ? 0.01 * (k + 1) / seen : 0.0;
            std::string upper = point.name.GetString();
            for (char& c : upper)
                c = char(std::toupper(static_cast<unsigned char>(c)));
            point.name = upper.c_str();
        }
    }

    int m_listener = -1;
    unsigned short m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_commands;
    GPhotogrammetryProject m_project;
    bool m_open = false;
};
