#include "server/client/ServerProcess.h"

#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

ServerProcess::ServerProcess(const std::string& database) {
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const char* arguments[] = {FIVEBANNERS_BIN_DIR "/fivebanners-server",
                               "--db",
                               database.c_str(),
                               "--listen",
                               "127.0.0.1:0",
                               nullptr};
    posix_spawn(&m_process, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    std::FILE* said = fdopen(output[0], "r");
    const bool listening = std::fscanf(said, "listening on http://127.0.0.1:%d/", &m_port) == 1;
    std::fclose(said);
    if (!listening)
        throw std::runtime_error("fivebanners-server did not start");
}

ServerProcess::~ServerProcess() {
    kill(m_process, SIGKILL);
    waitpid(m_process, nullptr, 0);
}

} // namespace test
