// The sprite that plays the effects of skills and of resting. It shows one of 19 short animations where it
// stands, sounds its noise a moment after the start, hides itself at the end and tells its owner. The effect
// sheet must be loaded.
#pragma once

#include "engine/Sprite.h"

class ZvEffect : public engine::Sprite {
public:
    static constexpr int kindCount = 19;

    ZvEffect();

    void setCallbackFunc(engine::TagHandler handler) { m_onEnd = std::move(handler); }
    /// A number for the owner's own use.
    void setID(int id) { m_nEffID = id; }
    int getID() const { return m_nEffID; }
    /// The tag to report at the end. A negative one is reported as 0.
    void setShowTag(int tag) { m_nShowTag = tag; }
    /// A kind that does not exist becomes the last one, which is a plain impact.
    void setKind(int kind);
    /// Plays the kind, or with 0 or less the one that is set. If none is, it reports at once.
    void ShowEff(int kind = -1);

private:
    void update() override;
    void actionFinished();

    engine::TagHandler m_onEnd;
    int m_nEffID = 0;
    int m_nShowTag = 0;
    int m_nEffKind = 0;
    std::optional<std::int64_t> m_lnStartMs; ///< while the sound is still to come
};
