// The unit as a sprite: its animations, its scale and its sounds.
#include "model/RoleV2.h"

#include "core/Anchors.h"
#include "core/Format.h"
#include "core/Slots.h"
#include "core/Sound.h"
#include "core/Time.h"
#include "engine/Director.h"

using engine::Action;
using engine::Point;

namespace {

// A clip that does not repeat hands over to animationEnded() after its last frame.
struct Clip {
    std::vector<int> frames;
    float secondsPerFrame;
    bool repeats = false;
};

/// In the order of RoleV2::Animation.
const Clip clips[] = {
    {{1, 2}, 5.0f / 12, true}, // idle
    {{11, 12, 13, 14}, 0.25f}, // half attack
    {{15, 16, 17, 18}, 0.25f}, // attack
    {{5, 5, 5, 6}, 0.5f},      // defence
    {{3, 4}, 0.25f, true},     // kneel
    {{7, 8}, 0.5f},            // hit
    {{9, 10}, 0.5f},           // resist
};

/// From this level on, a role is drawn from another set of frames.
constexpr int veteranLevel = 299;
constexpr int plainVariant = 1;
constexpr int veteranVariant = 3;

struct PictureScale {
    std::vector<int> pictures;
    float normal;
    float team;
};
const PictureScale pictureScales[] = {
    {{101, 109, 111, 129}, 0.55f, 0.44f},
    {{102, 110, 112, 137, 138}, 0.5f, 0.4f},
    {{114}, 0.75f, 0.6f},
    {{115}, 0.7f, 0.56f},
    {{130, 131, 132, 133, 134, 135, 136}, 0.35f, 0.28f},
};
const PictureScale usualScale{{}, 0.45f, 0.36f};

// Each sound falls on the frame in which the blow lands.
constexpr int attackSoundDelayMs = 800;
// Falls in the third of the four half-second frames, which lasts from 1000 to 1500 ms.
constexpr int defenceSoundDelayMs = 1200;
constexpr int defenceSound = 7;

/// The six elements have a sound each, and the other kinds borrow one.
int attackSound(int kind) {
    if (kind >= 1 && kind <= 6)
        return kind;
    // Kind 9 borrows the sound of element 3; kinds 7 and 8, and any number out of range, borrow
    // that of element 2.
    return kind == 9 ? 3 : 2;
}

} // namespace

void RoleV2::init() {
    setTag(0);
    setAnchor(engine::Anchor::bottomLeft);
    initData();
}

void RoleV2::update() {
    doCombiAction();
    walking();
    playDelayedSounds();
}

// Must run again when the picture changes or the level crosses 299, since both are part of the
// frame names. Picture 101 at level 298 uses "10101_01.png" as its first idle frame, and at level
// 299 "10103_01.png".
void RoleV2::setSprite() {
    const int variant = level() < veteranLevel ? plainVariant : veteranVariant;
    m_animations.clear();
    for (const Animation animation : allOf<Animation>) {
        const Clip& clip = clips[static_cast<int>(animation)];
        std::vector<engine::Texture> frames;
        for (const int frame : clip.frames)
            frames.push_back(engine::director().frames().get(
                ZvFunc::format("%02d%02d_%02d.png", picture(), variant, frame)));
        const Action once = Action::animate(std::move(frames), clip.secondsPerFrame);
        // A repeating clip has no end to report, so only the others get the call that leads back
        // to idle().
        m_animations.push_back(clip.repeats ? Action::repeatForever(once)
                                            : Action::sequence({once, Action::call(guard([this, animation] {
                                                                    animationEnded(animation);
                                                                }))}));
    }
    // Whatever is playing shows the picture from before, so the next request must not be taken for a repeat.
    m_pose.reset();
    initScaleRateByBmpNo();
}

// Only stores the two factors; the sprite keeps its size until a scale is next set. Picture 110
// gets 0.5 and 0.4, while 103, which is in no list, gets 0.45 and 0.36.
void RoleV2::initScaleRateByBmpNo() {
    const PictureScale* scale = &usualScale;
    for (const PictureScale& each : pictureScales) {
        if (std::ranges::count(each.pictures, picture()) > 0)
            scale = &each;
    }
    m_fScaleNormal = scale->normal;
    m_fScaleTeam = scale->team;
}

bool RoleV2::play(Animation animation) {
    // Kneeling is one pose whichever way the unit faces.
    const Pose pose{animation, animation == Animation::kneel ? Facing::front : m_nFacing};
    // m_pose must stay untouched when nothing is built, or the same request would be taken for a
    // repeat once setSprite() has run.
    if (m_pose == pose || m_animations.empty())
        return false;
    m_pose = pose;
    m_playingOnce = !clips[static_cast<int>(animation)].repeats;
    // Stopping also drops the closing call of a one-shot clip, so an interrupted attack cannot
    // later force the new animation back to idle.
    stopAllActions();
    setFlipX(m_nFacing == Facing::left);
    runAction(m_animations[static_cast<std::size_t>(animation)]);
    return true;
}

// After a half attack the pose stays set, so asking for another one does nothing until a different
// animation has played.
void RoleV2::animationEnded(Animation animation) {
    m_playingOnce = false;
    if (animation != Animation::halfAttack)
        idle();
}

// The scale is reset only when the animation really changes, so a unit that is already idle keeps
// the size that plusScaleN() gave it.
void RoleV2::idle() {
    if (play(Animation::idle))
        setScaleNormal();
}

// The clock starts only if the animation does, so a repeated call during the attack does not put
// off its sound.
void RoleV2::attack() {
    if (play(Animation::attack)) {
        setScaleBattle();
        m_lnAttackTime = ZvFunc::getMillisecondNow();
    }
}

void RoleV2::halfAttack() {
    if (play(Animation::halfAttack))
        setScaleBattle();
}

void RoleV2::defence() {
    if (play(Animation::defence))
        m_lnDefenceTime = ZvFunc::getMillisecondNow();
}

void RoleV2::hit() {
    play(Animation::hit);
}

void RoleV2::resist() {
    play(Animation::resist);
}

void RoleV2::knee() {
    play(Animation::kneel);
}

// The facing is part of the pose, so it has to be set before idle() is asked for: a turn then
// counts as a new pose and restarts the animation. A one-shot animation under way is cut short.
void RoleV2::setDirection(Facing facing) {
    m_nFacing = facing;
    idle();
}

// The column decides first, and the row counts only within the same column. From cell (3, 2), a
// target at (5, 9) makes the unit face right and one at (3, 9) back. The unit's own cell gives
// front.
void RoleV2::setDirection(Point cell) {
    const Point own = ZvFunc::pixelToCell(position()).truncated();
    if (cell.x != own.x)
        setDirection(cell.x > own.x ? Facing::right : Facing::left);
    else
        setDirection(cell.y > own.y ? Facing::back : Facing::front);
}

void RoleV2::setScaleNormal() {
    const bool inTeamBattle = ZvFunc::getGInt(Slot::battleKind) == BattleKind::team;
    setScale((inTeamBattle ? m_fScaleTeam : m_fScaleNormal) * m_fScaleExtra);
}

// Ignores both the team scale and the extra factor, so the unit fights at its picture's normal
// size until idle() starts anew.
void RoleV2::setScaleBattle() {
    setScale(m_fScaleNormal);
}

// Keeps the factor for later calls of setScaleNormal(), but applies it to the normal scale at
// once, even in a team battle.
float RoleV2::plusScaleN(float factor) {
    m_fScaleExtra = factor;
    setScale(factor * m_fScaleNormal);
    return scale().x;
}

Point RoleV2::getLeftBottomPos() const {
    const Point wholeAnchor = anchor().truncated();
    const engine::Size box = boundingBox().size;
    return position() - Point{wholeAnchor.x * std::trunc(box.width), wholeAnchor.y * std::trunc(box.height)};
}

int RoleV2::getLeftBottomPosX() const {
    return saturate(getLeftBottomPos().x);
}

int RoleV2::getLeftBottomPosY() const {
    return saturate(getLeftBottomPos().y);
}

void RoleV2::playDelayedSounds() {
    // A defence waits its turn while an attack's sound is pending.
    const bool attacking = m_lnAttackTime.has_value();
    // A reference, so that the reset below clears the member itself. If both sounds are due, the
    // attack's goes first and the defence's follows at a later update.
    auto& since = attacking ? m_lnAttackTime : m_lnDefenceTime;
    if (!since ||
        ZvFunc::getMillisecondNow() - *since <= (attacking ? attackSoundDelayMs : defenceSoundDelayMs))
        return;
    // Cleared before the step is looked at, so a sound that the step silences is dropped and not
    // put off.
    since.reset();
    if (const CombinAction* step = currentStep(); !step || step->m_nExtra <= 0)
        ZvFunc::playEff(attacking ? attackSound(kind()) : defenceSound);
}
