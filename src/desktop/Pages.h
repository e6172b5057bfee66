// Memory straight from the system, which lends each page only when it is written and takes them all back at
// the end. The heap would keep what a picture had used, separately for each thread that has ever decoded one.
#pragma once

#include <cstdint>
#include <sys/mman.h>

namespace desktop {

class Pages {
public:
    explicit Pages(std::size_t size)
        : m_size(size),
          m_start(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {}
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;
    ~Pages() {
        if (bytes())
            munmap(m_start, m_size);
    }

    /// Null if the system had none to give.
    std::uint8_t* bytes() const {
        return m_start == MAP_FAILED ? nullptr : static_cast<std::uint8_t*>(m_start);
    }
    /// Asks for the pages of the first so many bytes at once, which is quicker than one by one.
    void expectWrites(std::size_t size) { madvise(m_start, size, MADV_POPULATE_WRITE); }

private:
    std::size_t m_size;
    void* m_start;
};

} // namespace desktop
