// Another program, started by a test and never left running after it.
#pragma once

#include <string>
#include <vector>

namespace test {

class Process {
public:
    /// The program is looked up in PATH. Its standard error and output can be read from here.
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void writeLine(const std::string& line);
    /// The next line of standard output, without its break; empty at the end.
    std::string readLine();
    /// All that it has written to standard error so far.
    std::string errors() const;
    int id() const { return m_id; }

    struct Result {
        int status; ///< -1 if a signal ended it
        std::string output;
        std::string errors;
    };
    /// Closes its standard input and waits for it to end.
    Result finish();

private:
    int m_id = 0;
    int m_input = -1;
    int m_output = -1;
    int m_errors = -1;
};

} // namespace test
