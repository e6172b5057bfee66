/*
 * Builds actions as lists of steps, each a number of frames and a function that shows the node at
 * one of them, and plays them a frame at a time. begin() shows a timed step's frame 0, and
 * advance() counts on and crosses into the next step. Moves and scalings read their start from the
 * node at frame 0, not when the action is built.
 */
#include "engine/Action.h"

#include "engine/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

int toFrames(float seconds) {
    // Half a second is 30 frames. The least is 1, so the divisions by this count below do not
    // divide by zero.
    return std::max(1, static_cast<int>(std::lround(seconds * framesPerSecond)));
}

Point between(Point from, Point to, int frame, int frames) {
    const float part = static_cast<float>(frame) / frames;
    return {std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)};
}

} // namespace

Action Action::scaleTo(float seconds, Point scale) {
    const int frames = toFrames(seconds);
    return Action({frames, [=, from = Point()](Node& node, int frame) mutable {
                       if (frame == 0)
                           from = node.scale();
                       node.setScale(between(from, scale, frame, frames));
                   }});
}

Action Action::moveBy(float seconds, Point distance) {
    const int frames = toFrames(seconds);
    return Action({frames, [=, from = Point()](Node& node, int frame) mutable {
                       if (frame == 0)
                           from = node.position();
                       node.setPosition(between(from, from + distance, frame, frames));
                   }});
}

Action Action::blink(float seconds, int times) {
    const int frames = toFrames(seconds);
    // With 1 second and 2 times, the 60 frames fall into quarters of 15: shown, hidden, shown,
    // hidden. At frame 60 the quotient is 4, which is even, so the node ends visible.
    return Action(
        {frames, [=](Node& node, int frame) { node.setVisible(frame * times * 2 / frames % 2 == 0); }});
}

Action Action::animate(std::vector<Texture> frames, float secondsPerFrame) {
    const int each = toFrames(secondsPerFrame);
    const int total = each * static_cast<int>(frames.size());
    return Action({total, [=, frames = std::move(frames)](Node& node, int frame) {
                       // Three pictures of 6 frames change at 0, 6 and 12; frame 18 is the end and
                       // would ask for a fourth. The cast throws if the node is no Sprite.
                       if (frame < total && frame % each == 0)
                           dynamic_cast<Sprite&>(node).setTexture(frames[frame / each]);
                   }});
}

Action Action::call(std::function<void()> handler) {
    return Action({0, [handler = std::move(handler)](Node&, int) { handler(); }});
}

Action Action::sequence(std::initializer_list<Action> actions) {
    Action all;
    for (const Action& action : actions)
        all.m_steps.insert(all.m_steps.end(), action.m_steps.begin(), action.m_steps.end());
    return all;
}

Action Action::repeatForever(Action action) {
    action.m_forever = true;
    return action;
}

/// A timed step shows its start at once, so that a sprite has its first frame before it is next drawn.
void Action::begin(Node& node) {
    m_over = m_steps.empty();
    m_frame = 0;
    if (!m_over && m_steps[m_step].frames > 0)
        m_steps[m_step].show(node, 0);
}

void Action::advance(Node& node) {
    // A step that takes no time runs in the frame in which the one before it ends. The count keeps a
    // loop of such steps to one round a frame.
    for (std::size_t taken = 0; taken < m_steps.size(); ++taken) {
        Step& step = m_steps[m_step];
        // A timed step reached during this call has shown its frame 0 in begin() and waits for the
        // next call. After a move of 30 frames, a call step runs in the 30th advance().
        if (step.frames > 0 && taken > 0)
            return;
        step.show(node, step.frames > 0 ? ++m_frame : 0);
        if (m_over || m_frame < step.frames)
            return;
        m_step = (m_step + 1) % m_steps.size();
        m_over = m_step == 0 && !m_forever;
        if (m_over)
            return;
        begin(node);
        // The handler just run may have taken the node out of the scene; no further step then
        // runs.
        if (!node.isRunning())
            return;
    }
}

} // namespace engine
