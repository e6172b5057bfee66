#include "server/client/ServerProcess.h"

#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace test {

ServerProcess::ServerProcess(const std::string& database)
    : m_process({FIVEBANNERS_BIN_DIR "/fivebanners-server", "--db", database, "--listen", "127.0.0.1:0"}) {
    if (std::sscanf(m_process.readLine().c_str(), "listening on http://127.0.0.1:%d/", &m_port) != 1)
        throw std::runtime_error("fivebanners-server did not start: " + m_process.errors());
}

ServerProcess::~ServerProcess() {
    kill(m_process.id(), SIGKILL);
    std::fputs(m_process.finish().errors.c_str(), stderr);
}

} // namespace test
