// Something that a node does over time. An action is a plain value: build it once, and run a copy of it on
// a node as often as you like. Durations are given in seconds and counted in whole frames.
#pragma once

#include "engine/Texture.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace engine {

class Node;

inline constexpr int framesPerSecond = 60;

class Action {
public:
    /// An action that does nothing.
    Action() = default;

    static Action scaleTo(float seconds, Point scale);
    static Action moveBy(float seconds, Point distance);
    static Action blink(float seconds, int times);
    /// For sprites. The last frame stays.
    static Action animate(std::vector<Texture> frames, float secondsPerFrame);
    static Action call(std::function<void()> handler);
    static Action sequence(std::initializer_list<Action> actions);
    /// For a whole action only: inside a sequence it would run once.
    static Action repeatForever(Action action);

private:
    friend class Node;

    struct Step {
        int frames = 0;
        /// Told how many of its frames have passed: 0 when it begins, then 1 to `frames`.
        std::function<void(Node&, int frame)> show;
    };

    explicit Action(Step step) : m_steps{std::move(step)} {}
    void begin(Node& node);
    void advance(Node& node);

    std::vector<Step> m_steps;
    bool m_forever = false;
    std::size_t m_step = 0;
    int m_frame = 0;
    bool m_over = false;
};

} // namespace engine
