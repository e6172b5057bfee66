// What a monkey did, in a file that is written line by line, so that it outlives a crash. Each line begins
// with one of the words below.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace journey {

class Trail {
public:
    static constexpr std::string_view input = "input ", screen = "screen ", event = "event ";

    explicit Trail(const std::string& file) : m_file(std::fopen(file.c_str(), "w"), &std::fclose) {}

    /// Any thread may call it.
    void note(std::string_view kind, const std::string& what) {
        std::fputs((std::string(kind) + what + '\n').c_str(), m_file.get());
        std::fflush(m_file.get());
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file;
};

} // namespace journey
