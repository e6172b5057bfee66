// What a broken or ill-meaning peer might put into a line. The monkey and the fuzzers both draw on it.
#pragma once

#include <random>
#include <string>
#include <string_view>

namespace test {

/// A generator whose draws are the same with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_generator(seed) {}

    /// From 0 to `count` - 1.
    int below(std::size_t count) { return static_cast<int>(m_generator() % count); }
    bool oneIn(int times) { return below(times) == 0; }
    const auto& among(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937 m_generator;
};

/// A number at the edge of some range, or beyond it.
std::string extremeNumber(Dice& dice);
/// Empty, very long, broken UTF-8, a format, or full of separators.
std::string hostileText(Dice& dice);
/// Replaces, drops or repeats one piece of the text. The separators are listed from the outermost inwards,
/// and the piece may be of any depth, so that a short field is hit as often as a long list.
std::string spoil(std::string_view text, std::string_view separators, Dice& dice);

} // namespace test
