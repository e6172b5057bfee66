#include "support/Process.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace test {
namespace {

std::string readUntil(int file, int end) {
    std::string text;
    for (unsigned char byte; read(file, &byte, 1) == 1 && byte != end;)
        text += static_cast<char>(byte);
    return text;
}

} // namespace

Process::Process(const std::vector<std::string>& command) {
    int input[2], output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("out of pipes");
    m_input = input[1];
    m_output = output[0];
    m_errors = memfd_create("errors", MFD_CLOEXEC); // unlike a pipe, it never fills up

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, m_errors, STDERR_FILENO);
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    const int error = posix_spawnp(&m_id, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(input[0]);
    close(output[1]);
    if (error != 0)
        throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    if (m_id != 0) {
        kill(m_id, SIGTERM);
        finish();
    }
    close(m_output);
    close(m_errors);
}

void Process::writeLine(const std::string& line) {
    if (write(m_input, (line + '\n').data(), line.size() + 1) < 0)
        throw std::runtime_error("cannot write " + line);
}

std::string Process::readLine() {
    return readUntil(m_output, '\n');
}

std::string Process::errors() const {
    // The file's position is the writer's too, and must stay where it is.
    std::string text;
    char block[4096];
    for (ssize_t count; (count = pread(m_errors, block, sizeof block, std::ssize(text))) > 0;)
        text.append(block, count);
    return text;
}

Process::Result Process::finish() {
    close(m_input);
    std::string output = readUntil(m_output, EOF);
    int status = 0;
    waitpid(std::exchange(m_id, 0), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::move(output), errors()};
}

} // namespace test
