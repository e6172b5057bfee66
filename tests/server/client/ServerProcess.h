// The real fivebanners-server program, started on a free port. Its destruction is a kill, with no warning.
#pragma once

#include "support/Process.h"

namespace test {

class ServerProcess {
public:
    /// Returns once the program says that it is listening, and throws if it does not.
    explicit ServerProcess(const std::string& database);
    ~ServerProcess();

    int port() const { return m_port; }

private:
    Process m_process;
    int m_port = 0;
};

} // namespace test
